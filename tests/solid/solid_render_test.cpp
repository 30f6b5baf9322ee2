#include "tests/case_table.h"
#include "tests/drawn_profile.h"
#include "tests/solid/solid_picture.h"

#include "solid/frame_triangles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using zl::test::work;

using zl::test::brightness;
using zl::test::covered;
using zl::test::pixelAt;
using zl::test::PrintTo;
using zl::test::renderPicture;
using zl::test::Seen;
using zl::test::seenAt;

zl::PupilWork cylinder() { return work({{0, 50, zl::kRed}, {40, 50, zl::kRed}, {40, -50, zl::kRed}, {0, -50, zl::kRed}}, zl::SweepAxis::OZ); }
zl::PupilWork cone() { return work({{0, 80, zl::kRed}, {60, -60, zl::kRed}}, zl::SweepAxis::OZ); }

// A half circle of radius 100 in twenty chords, from the top of the axis to its bottom.
zl::PupilWork sphere()
{
    std::vector<zl::ProfilePoint> points;
    for (int k = 0; k <= 20; ++k) {
        const double t = std::numbers::pi * k / 20;
        points.push_back({static_cast<int>(std::lround(100 * std::sin(t))), static_cast<int>(std::lround(100 * std::cos(t))), zl::kRed});
    }
    return work(points, zl::SweepAxis::OZ);
}

// About OX the segment turns in its own plane: a ring from its nearest point, 30 from the
// centre, to its farthest, √(100² + 20²).
zl::PupilWork ring() { return work({{30, 0, zl::kRed}, {100, 20, zl::kRed}}, zl::SweepAxis::OX); }

// Across the horizontal axis: two cones tip to tip where it crosses, at x = −20.
zl::PupilWork acrossTheAxis() { return work({{-100, 40, zl::kRed}, {100, -60, zl::kRed}}, zl::SweepAxis::OY); }

struct Place {
    double h = 0.0;
    double v = 0.0;
};

// A line across the picture through the centre's row (v = at) or column (h = at), and the
// stretches of it the body covers, in surface pixels from the centre.
struct Scan {
    bool alongRow = true;
    double at = 0.0;
    std::vector<std::pair<double, double>> stretches;
};

struct BodyCase {
    const char* name;
    zl::PupilWork work;
    Scan silhouette;
    Place lit;            // brighter than `dark`, the light coming from the viewer's upper left
    Place dark;
    bool flat;            // lit as a plane: `lit` and `dark` alike
    std::vector<Place> section; // where the cut shows the axial section
};

class Bodies : public testing::TestWithParam<BodyCase> {};

TEST_P(Bodies, SilhouetteSpansTheRadii)
{
    const BodyCase& c = GetParam();
    const zl::SolidImage image = renderPicture(c.work);
    // Within a pixel and a half of each end: the sixteenths of a pixel and the chords of the
    // turn move an edge by less.
    constexpr double kSlack = 1.5;
    const Scan& s = c.silhouette;
    const auto at = [&](double t) { return s.alongRow ? covered(image, t, s.at) : covered(image, s.at, t); };
    double previousEnd = -image.width;
    for (const auto& [from, to] : s.stretches) {
        for (double t = from + kSlack; t <= to - kSlack; t += 1.0) EXPECT_TRUE(at(t)) << "at " << t;
        for (double t = previousEnd + kSlack; t <= from - kSlack; t += 1.0) {
            if (std::abs(t) < image.height / 2 - 1) {
                EXPECT_FALSE(at(t)) << "at " << t;
            }
        }
        previousEnd = to;
    }
    for (double t = previousEnd + kSlack; t < image.height / 2 - 1; t += 1.0) EXPECT_FALSE(at(t)) << "at " << t;
}

TEST_P(Bodies, LitFromTheUpperLeft)
{
    const BodyCase& c = GetParam();
    const zl::SolidImage image = renderPicture(c.work);
    const std::uint32_t lit = pixelAt(image, c.lit.h, c.lit.v);
    const std::uint32_t dark = pixelAt(image, c.dark.h, c.dark.v);
    ASSERT_EQ(seenAt(image, c.lit.h, c.lit.v), Seen::Body);
    ASSERT_EQ(seenAt(image, c.dark.h, c.dark.v), Seen::Body);
    if (c.flat) {
        EXPECT_EQ(lit, dark);
    } else {
        EXPECT_GT(brightness(lit), brightness(dark) + 30);
    }
}

TEST_P(Bodies, CutShowsTheAxialSection)
{
    const BodyCase& c = GetParam();
    if (c.section.empty()) GTEST_SKIP() << "a flat ring has no axial section to show";
    zl::SolidOptions cut;
    cut.cut = true;
    const zl::SolidImage whole = renderPicture(c.work);
    const zl::SolidImage image = renderPicture(c.work, cut);
    for (const Place& p : c.section) {
        EXPECT_EQ(seenAt(whole, p.h, p.v), Seen::Body) << p.h << ", " << p.v;
        EXPECT_EQ(seenAt(image, p.h, p.v), Seen::Section) << p.h << ", " << p.v;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Bodies,
    testing::Values(BodyCase{"Cylinder", cylinder(), {true, 0, {{-40, 40}}}, {-25, 0}, {25, 0}, false, {{20, 0}, {-20, 30}}},
                    BodyCase{"Cone", cone(), {true, 0, {{-60.0 * 80 / 140, 60.0 * 80 / 140}}}, {-20, 0}, {20, 0}, false,
                             {{10, 0}, {-30, -40}}},
                    BodyCase{"SphereLike", sphere(), {true, 0, {{-100, 100}}}, {-50, 50}, {50, -50}, false,
                             {{50, 0}, {-60, 60}}},
                    BodyCase{"RingAboutOX", ring(), {true, 0, {{-std::hypot(100, 20), -30}, {30, std::hypot(100, 20)}}},
                             {-60, 0}, {60, 0}, true, {}},
                    // At 60 right of the centre the profile lies 40 below the axis, at 50 left of it
                    // 15 above.
                    BodyCase{"AcrossTheAxis", acrossTheAxis(), {false, -50, {{-15, 15}}}, {-80, 20}, {-80, -20}, false,
                             {{-80, 10}, {60, -30}, {60, 30}}}),
    zl::test::CaseName{});

// A small cylinder and a big one on one axis, the small one drawn first: turned one way the
// small one comes in front of the big one, turned the other way it goes behind it.
struct DepthCase {
    const char* name;
    double degreesAboutY;
    bool smallInFront;
};

class Depth : public testing::TestWithParam<DepthCase> {};

TEST_P(Depth, NearerFaceCoversTheFartherOne)
{
    const DepthCase& c = GetParam();
    const zl::PupilWork twoBodies = work({{-100, 0, zl::kRed}, {-100, 20, zl::kBlue}, {-50, 20, zl::kBlue}, {-50, 0, zl::kBlue},
                                          {50, 0, zl::kRed}, {50, 80, zl::kRed}, {100, 80, zl::kRed}, {100, 0, zl::kRed}},
                                         zl::SweepAxis::OY);
    zl::SolidCamera camera;
    camera.turn = zl::turnAbout(0, 1, 0, c.degreesAboutY);
    const zl::SolidImage image = renderPicture(twoBodies, {}, camera);
    // Both project onto the middle of the small one's side.
    const std::uint32_t p = pixelAt(image, -30, 5);
    if (c.smallInFront) {
        EXPECT_GT(zl::test::blue(p), 2 * zl::test::red(p));
    } else {
        EXPECT_GT(zl::test::red(p), 2 * zl::test::blue(p));
    }
}

INSTANTIATE_TEST_SUITE_P(Turns, Depth,
                         testing::Values(DepthCase{"SmallComesForward", 60, true}, DepthCase{"SmallGoesBack", -60, false}),
                         zl::test::CaseName{});

// The cylinder swept part of the way. Its sweep turns the profile's right half from the
// drawing plane backwards (the wire sweep's sense): seen from the front a partial sweep hides
// behind its first cut face; turned 90° about y the last cut face of a quarter faces the
// viewer on the left; seen from above the quarter lies upper right.
struct SweepCase {
    const char* name;
    double degrees;
    zl::SolidTurn turn;
    std::vector<std::pair<Place, Seen>> seen;
};

class Sweep : public testing::TestWithParam<SweepCase> {};

TEST_P(Sweep, ShowsTheBodySweptThatFar)
{
    const SweepCase& c = GetParam();
    zl::SolidOptions options;
    options.sweepDegrees = c.degrees;
    zl::SolidCamera camera;
    camera.turn = c.turn;
    const zl::SolidImage image = renderPicture(cylinder(), options, camera);
    for (const auto& [place, expected] : c.seen) {
        EXPECT_EQ(seenAt(image, place.h, place.v), expected) << place.h << ", " << place.v;
    }
}

const zl::SolidTurn kFront{};
const zl::SolidTurn kFromTheRight = zl::turnAbout(0, 1, 0, 90);
const zl::SolidTurn kFromAbove = zl::turnAbout(1, 0, 0, 90);

INSTANTIATE_TEST_SUITE_P(
    Angles, Sweep,
    testing::Values(
        SweepCase{"NoneIsTheHalfSection", 0, kFront, {{{20, 0}, Seen::Section}, {{-20, 0}, Seen::Background}}},
        SweepCase{"NoneSeenEdgeOn", 0, kFromTheRight, {{{20, 0}, Seen::Background}, {{-20, 0}, Seen::Background}}},
        SweepCase{"QuarterBehindItsFirstFace", 90, kFront, {{{20, 0}, Seen::Section}, {{-20, 0}, Seen::Background}}},
        SweepCase{"QuarterShowsItsLastFace", 90, kFromTheRight, {{{-20, 0}, Seen::Section}, {{20, 0}, Seen::Background}}},
        SweepCase{"QuarterFromAbove", 90, kFromAbove,
                  {{{15, 15}, Seen::Body}, {{-15, 15}, Seen::Background}, {{-15, -15}, Seen::Background}, {{15, -15}, Seen::Background}}},
        SweepCase{"WholeTurn", 360, kFront, {{{20, 0}, Seen::Body}, {{-20, 0}, Seen::Body}}},
        SweepCase{"WholeTurnFromTheRight", 360, kFromTheRight, {{{20, 0}, Seen::Body}, {{-20, 0}, Seen::Body}}}),
    zl::test::CaseName{});

TEST(Discs, EachAtTheRadiusAtItsMiddle)
{
    // Two discs of the cone, over −60 … 10 and 10 … 80: radii 45 and 15 at their middles.
    zl::SolidOptions options;
    options.discs = 2;
    const zl::SolidImage image = renderPicture(cone(), options);
    for (const auto& [v, radius] : {std::pair{0.0, 45.0}, std::pair{40.0, 15.0}}) {
        EXPECT_TRUE(covered(image, radius - 1.5, v)) << v;
        EXPECT_TRUE(covered(image, -(radius - 1.5), v)) << v;
        EXPECT_FALSE(covered(image, radius + 1.5, v)) << v;
        EXPECT_FALSE(covered(image, -(radius + 1.5), v)) << v;
    }
}

TEST(Empty, NoSweepIsTheBackgroundAlone)
{
    const zl::SolidImage image = renderPicture(work({{0, 50, zl::kRed}, {40, 50, zl::kRed}}, zl::SweepAxis::None));
    ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width * image.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            ASSERT_EQ(image.pixels[static_cast<std::size_t>(y * image.width + x)], zl::solid::backgroundRow(y, image.height));
        }
    }
}

TEST(Empty, ProfileOnTheAxisShowsTheAxisAlone)
{
    const zl::SolidImage image = renderPicture(work({{0, 50, zl::kRed}, {0, -50, zl::kRed}}, zl::SweepAxis::OZ));
    for (int v = -140; v <= 140; v += 20) EXPECT_EQ(seenAt(image, 0, v), Seen::Axis) << v;
    EXPECT_EQ(seenAt(image, 20, 0), Seen::Background);
}

TEST(TriangleList, HoldsTheFramesTriangles)
{
    // The cylinder's front seen from the front: triangles all over its silhouette, none
    // beyond it, each in a shade of its red.
    std::vector<zl::SolidTriangle> triangles;
    zl::solidTriangles(cylinder(), {}, {}, zl::test::kPictureWidth, zl::test::kPictureHeight, triangles);
    ASSERT_GT(triangles.size(), 300u);
    float left = 1e9f;
    float right = -1e9f;
    for (const zl::SolidTriangle& t : triangles) {
        for (const float x : t.x) {
            left = std::min(left, x - zl::test::kPictureWidth / 2);
            right = std::max(right, x - zl::test::kPictureWidth / 2);
        }
        EXPECT_GT(zl::test::red(t.colour), 2 * zl::test::green(t.colour));
    }
    EXPECT_NEAR(left, -40, 0.5);
    EXPECT_NEAR(right, 40, 0.5);
}

TEST(Cache, FollowsTheWork)
{
    // One image drawn again for another body: nothing of the first is left.
    zl::SolidImage image;
    image.width = zl::test::kPictureWidth;
    image.height = zl::test::kPictureHeight;
    zl::renderSolid(sphere(), {}, {}, image);
    ASSERT_TRUE(covered(image, 90, 0));
    zl::renderSolid(cylinder(), {}, {}, image);
    EXPECT_FALSE(covered(image, 90, 0));
    EXPECT_TRUE(covered(image, 30, 0));
}

} // namespace
