#include "geometry/body_measures.h"
#include "geometry/measures_summary.h"
#include "tests/case_table.h"
#include "tests/drawn_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using zl::test::PrintTo;
using zl::test::profile;
using zl::BodyMeasures;
using zl::BodyName;
using Note = zl::MeasuresNote;
using Notes = std::vector<zl::MeasuresNote>;
using zl::PieceKind;
using zl::ProfilePoint;
using zl::SweepAxis;

// The decimal comma matches the expected texts of the table, such as "30π ≈ 94,25".
std::string pi(const zl::PiValue& v) { return zl::formatPiValue(v, ","); }

struct BodyCase {
    const char* name;
    std::vector<ProfilePoint> points;
    SweepAxis axis;
    BodyName body;
    std::vector<PieceKind> pieces;
    const char* lateral;
    const char* bases;
    const char* total;
    const char* volume;    // "" where none is given
    // Compared only where a volume is expected, so the cases with an empty volume carry 0 here.
    double axialSection;
};

class TextbookBody : public testing::TestWithParam<BodyCase> {};

TEST_P(TextbookBody, HasTheTextbookMeasures)
{
    const BodyCase& c = GetParam();
    const BodyMeasures m = zl::measureBody(c.points, c.axis);
    EXPECT_EQ(zl::bodyName(m), c.body);
    std::vector<PieceKind> kinds;
    for (const auto& p : m.pieces) kinds.push_back(p.kind);
    EXPECT_EQ(kinds, c.pieces);
    EXPECT_EQ(pi(m.lateralArea), c.lateral);
    EXPECT_EQ(pi(m.baseArea), c.bases);
    EXPECT_EQ(pi(m.totalArea), c.total);
    if (*c.volume == '\0') {
        EXPECT_NE(m.noVolume, zl::NoVolumeReason::None);
        EXPECT_FALSE(zl::hasVolume(m));
        EXPECT_FALSE(zl::measuresNotes(m).empty()) << "no volume needs its reason";
    } else {
        ASSERT_EQ(m.noVolume, zl::NoVolumeReason::None);
        EXPECT_TRUE(zl::hasVolume(m));
        EXPECT_EQ(pi(m.volume), c.volume);
        EXPECT_NEAR(m.axialSectionArea, c.axialSection, 1e-9);
        // Pappus and Guldin, worked out apart from the pieces, agree with them.
        EXPECT_NEAR(m.pappusVolume, m.volume.value, 1e-9);
    }
    EXPECT_NEAR(m.pappusArea, (m.lateralArea + m.flatPieceArea).value, 1e-9);
}

using K = PieceKind;

INSTANTIATE_TEST_SUITE_P(Bodies, TextbookBody, testing::Values(
    BodyCase{"Cylinder", profile({{0, 0}, {30, 0}, {30, 50}, {0, 50}}), SweepAxis::OZ, BodyName::Cylinder,
             {K::Disc, K::Cylinder, K::Disc}, "30π ≈ 94,25", "18π ≈ 56,55", "48π ≈ 150,80", "45π ≈ 141,37", 30},
    BodyCase{"CylinderFromItsSideAloneIsClosedByDiscs", profile({{30, 0}, {30, 20}, {30, 50}}), SweepAxis::OZ,
             BodyName::Cylinder, {K::Cylinder, K::Cylinder}, "30π ≈ 94,25", "18π ≈ 56,55", "48π ≈ 150,80", "45π ≈ 141,37", 30},
    BodyCase{"Cone345", profile({{0, 0}, {30, 0}, {0, 40}}), SweepAxis::OZ, BodyName::Cone,
             {K::Disc, K::Cone}, "15π ≈ 47,12", "9π ≈ 28,27", "24π ≈ 75,40", "12π ≈ 37,70", 12},
    BodyCase{"FrustumAboutOY", profile({{0, 0}, {0, 40}, {40, 10}, {40, 0}}), SweepAxis::OY, BodyName::Frustum,
             {K::Disc, K::Frustum, K::Disc}, "25π ≈ 78,54", "17π ≈ 53,41", "42π ≈ 131,95", "28π ≈ 87,96", 20},
    BodyCase{"ConeOfThirdsBelowTheAxis", profile({{0, 0}, {0, -20}, {40, 0}}), SweepAxis::OY, BodyName::Cone,
             {K::Disc, K::Cone}, "≈ 28,10", "4π ≈ 12,57", "≈ 40,67", "16/3π ≈ 16,76", 8},
    BodyCase{"Disc", profile({{0, 0}, {30, 0}}), SweepAxis::OZ, BodyName::Disc,
             {K::Disc}, "0", "9π ≈ 28,27", "9π ≈ 28,27", "0", 0},
    BodyCase{"Ring", profile({{20, 10}, {50, 10}}), SweepAxis::OZ, BodyName::Ring,
             {K::Ring}, "0", "21π ≈ 65,97", "21π ≈ 65,97", "0", 0},
    BodyCase{"CupBackAlongTheAxis",
             profile({{0, 0}, {30, 0}, {30, 50}, {20, 50}, {20, 10}, {0, 10}, {0, 0}}), SweepAxis::OZ,
             BodyName::Composite, {K::Disc, K::Cylinder, K::Ring, K::Cylinder, K::Disc},
             "46π ≈ 144,51", "18π ≈ 56,55", "64π ≈ 201,06", "29π ≈ 91,11", 14},
    BodyCase{"ClosedSquareOffTheAxis", profile({{20, 0}, {40, 0}, {40, 20}, {20, 20}, {20, 0}}), SweepAxis::OZ,
             BodyName::Composite, {K::Ring, K::Cylinder, K::Ring, K::Cylinder},
             "24π ≈ 75,40", "24π ≈ 75,40", "48π ≈ 150,80", "24π ≈ 75,40", 8},
    BodyCase{"TwoConesTipToTip", profile({{0, 0}, {30, 0}, {0, 20}, {30, 40}, {0, 40}}), SweepAxis::OZ,
             BodyName::Composite, {K::Disc, K::Cone, K::Cone, K::Disc},
             "≈ 67,96", "18π ≈ 56,55", "≈ 124,51", "12π ≈ 37,70", 12},
    BodyCase{"CrossingTheAxisSplitsIntoTwoCones", profile({{-30, 0}, {30, 80}}), SweepAxis::OZ,
             BodyName::Composite, {K::Cone, K::Cone}, "30π ≈ 94,25", "18π ≈ 56,55", "48π ≈ 150,80",
             "24π ≈ 75,40", 24},
    BodyCase{"OutlineCrossingItself", profile({{10, 0}, {30, 40}, {30, 0}, {10, 40}}), SweepAxis::OZ,
             BodyName::Composite, {K::Frustum, K::Cylinder, K::Frustum},
             "≈ 187,80", "2π ≈ 6,28", "≈ 194,08", "", 0}),
    zl::test::CaseName{});

TEST(FlatRing, OXSweepsTheRingBetweenTheNearestAndFarthestPoints)
{
    // The nearest point of the segment is the foot of the perpendicular at (0, 40).
    const BodyMeasures m = zl::measureBody(profile({{30, 40}, {-30, 40}}), SweepAxis::OX);
    ASSERT_EQ(m.status, zl::BodyStatus::FlatRing);
    EXPECT_DOUBLE_EQ(m.outerRadius, 5.0);
    EXPECT_DOUBLE_EQ(m.innerRadius, 4.0);
    EXPECT_EQ(pi(m.ringArea), "9π ≈ 28,27");
    EXPECT_EQ(zl::bodyName(m), BodyName::FlatRing);
    EXPECT_FALSE(zl::hasVolume(m));
    EXPECT_EQ(zl::measuresNotes(m), (Notes{Note::SweepsFlatRing}));
    EXPECT_EQ(zl::sectionPicture(m), zl::SectionPicture::SweptRing);

    // Through the origin, the ring is a whole disc.
    const BodyMeasures disc = zl::measureBody(profile({{0, 0}, {30, 40}}), SweepAxis::OX);
    EXPECT_EQ(zl::bodyName(disc), BodyName::FlatDisc);
    EXPECT_EQ(pi(disc.ringArea), "25π ≈ 78,54");
    EXPECT_EQ(zl::measuresNotes(disc), (Notes{Note::SweepsFlatDisc}));
    EXPECT_EQ(zl::sectionPicture(disc), zl::SectionPicture::SweptDisc);
}

TEST(BodyStatus, SaysWhatIsMissing)
{
    const auto two = profile({{0, 0}, {30, 0}});
    EXPECT_EQ(zl::measureBody(two, SweepAxis::None).status, zl::BodyStatus::NoSweep);
    EXPECT_EQ(zl::measuresNotes(zl::measureBody(two, SweepAxis::None)), (Notes{Note::DrawAndRevolve}));
    EXPECT_EQ(zl::measureBody(profile({{30, 0}}), SweepAxis::OZ).status, zl::BodyStatus::TooFewPoints);
    const BodyMeasures onAxis = zl::measureBody(profile({{0, 0}, {0, 50}}), SweepAxis::OZ);
    EXPECT_EQ(onAxis.status, zl::BodyStatus::NoSurface);
    EXPECT_EQ(zl::measuresNotes(onAxis), (Notes{Note::ProfileOnAxis}));
}

// A vertex clicked a pixel beside a node is counted; the window tells of it once there is a
// body.
TEST(OffGridVertices, AreCountedOnceThereIsABody)
{
    struct Case {
        std::vector<ProfilePoint> points;
        int offGrid;
    };
    const Case cases[] = {
        {profile({{0, 50}, {40, 50}, {40, -50}, {0, -50}}), 0},
        {profile({{0, 51}, {40, 50}, {40, -50}, {0, -50}}), 1},
        {profile({{1, 51}, {41, 50}, {40, -52}, {0, -50}}), 3},
        {profile({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {60, 60}}), 5},
    };
    for (const Case& c : cases) {
        const BodyMeasures m = zl::measureBody(c.points, SweepAxis::OZ);
        EXPECT_EQ(m.verticesOffGrid, c.offGrid);
        EXPECT_EQ(zl::offGridVertices(m), c.offGrid);
    }
    // Before any sweep the window has nothing to say about the body.
    const BodyMeasures unswept = zl::measureBody(profile({{1, 1}, {2, 2}}), SweepAxis::None);
    EXPECT_EQ(unswept.verticesOffGrid, 2);
    EXPECT_EQ(zl::offGridVertices(unswept), 0);
}

// A piece's share of the volume is signed against the whole: the same cylinder drawn top
// down and bottom up has the share + 160π, and a hollow's share is negative either way.
TEST(VolumeShares, FollowTheBodyNotTheDrawingDirection)
{
    const auto multipleOfPi = [](const std::optional<zl::PiValue>& v) {
        EXPECT_TRUE(v && v->exact && v->denominator == 1);
        return v ? v->numerator : 0;
    };
    for (const auto& points : {profile({{0, 50}, {40, 50}, {40, -50}, {0, -50}}),
                               profile({{0, -50}, {40, -50}, {40, 50}, {0, 50}})}) {
        const auto shares = zl::volumeShares(zl::measureBody(points, SweepAxis::OZ));
        ASSERT_EQ(shares.size(), 3u);   // the top, the side, the bottom
        EXPECT_EQ(multipleOfPi(shares[1]), 160);
    }
    // A cup: the outer cylinder adds, the inner one takes away.
    for (const auto& points : {profile({{0, 0}, {40, 0}, {40, 50}, {20, 50}, {20, 10}, {0, 10}}),
                               profile({{0, 10}, {20, 10}, {20, 50}, {40, 50}, {40, 0}, {0, 0}})}) {
        const BodyMeasures m = zl::measureBody(points, SweepAxis::OZ);
        const auto shares = zl::volumeShares(m);
        ASSERT_EQ(shares.size(), 5u);
        EXPECT_EQ(m.pieces[1].kind, PieceKind::Cylinder);
        EXPECT_EQ(m.pieces[3].kind, PieceKind::Cylinder);
        const bool forwards = points.front().y == 0;
        EXPECT_EQ(multipleOfPi(shares[forwards ? 1 : 3]), 80);
        EXPECT_EQ(multipleOfPi(shares[forwards ? 3 : 1]), -16);
    }
}

// A turn takes a point and its mirror image in the axis to one circle: the body is what both
// sides of the profile sweep, each place of its surface counted once and nothing inside it.
struct OverlapCase {
    const char* name;
    std::vector<ProfilePoint> points;
    SweepAxis axis;
    BodyName body;
    std::size_t composedOf;   // the pieces of a composite body
    const char* lateral;
    const char* bases;
    const char* volume;
};

class OverlappingProfile : public testing::TestWithParam<OverlapCase> {};

TEST_P(OverlappingProfile, CountsEachPlaceOnce)
{
    const OverlapCase& c = GetParam();
    const BodyMeasures m = zl::measureBody(c.points, c.axis);
    EXPECT_EQ(zl::bodyName(m), c.body);
    if (c.body == BodyName::Composite) {
        EXPECT_EQ(m.pieces.size(), c.composedOf);
    }
    EXPECT_EQ(pi(m.lateralArea), c.lateral);
    EXPECT_EQ(pi(m.baseArea), c.bases);
    ASSERT_EQ(m.noVolume, zl::NoVolumeReason::None);
    EXPECT_EQ(pi(m.volume), c.volume);
    EXPECT_NEAR(m.pappusVolume, m.volume.value, 1e-9);
    // The notes say only how the body was counted.
    for (const Note note : zl::measuresNotes(m)) {
        EXPECT_TRUE(note == Note::CrossesAxis || note == Note::OverlapsCounted) << static_cast<int>(note);
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, OverlappingProfile, testing::Values(
    OverlapCase{"FlatSegmentAcrossTheAxisIsOneDisc", profile({{-30, 20}, {30, 20}}), SweepAxis::OZ,
                BodyName::Disc, 0, "0", "9π ≈ 28,27", "0"},
    OverlapCase{"SegmentDrawnBackOverItselfIsOneSurface", profile({{0, 30}, {30, 0}, {0, 30}}), SweepAxis::OY,
                BodyName::ConeSide, 0, "≈ 39,99", "0", "0"},
    // Two cylinders, R = 3 above the floor and R = 2 below it: the floor's middle is inside.
    OverlapCase{"CylindersOnEitherSideAtDifferentHeights", profile({{30, 40}, {30, 0}, {-20, 0}, {-20, -30}}),
                SweepAxis::OZ, BodyName::Composite, 3, "36π ≈ 113,10", "18π ≈ 56,55", "48π ≈ 150,80"},
    // R = 2 from 0 to 6 through R = 3 from 0 to 4: the thin one's side up to 4 is inside.
    OverlapCase{"ThinCylinderThroughAThickOne", profile({{30, 40}, {30, 0}, {-20, 0}, {-20, 60}}), SweepAxis::OZ,
                BodyName::Composite, 3, "32π ≈ 100,53", "18π ≈ 56,55", "≈ 138,23"},
    OverlapCase{"SquareAroundTheAxisIsACylinder", profile({{-20, 0}, {20, 0}, {20, 30}, {-20, 30}, {-20, 0}}),
                SweepAxis::OZ, BodyName::Cylinder, 0, "12π ≈ 37,70", "8π ≈ 25,13", "12π ≈ 37,70"}),
    zl::test::CaseName{});

TEST(OverlappingProfile, NotesHowTheBodyWasCounted)
{
    const auto notes = [](const BodyMeasures& m) { return zl::measuresNotes(m); };
    const BodyMeasures crossing = zl::measureBody(profile({{-30, 40}, {30, -40}}), SweepAxis::OZ);
    EXPECT_EQ(notes(crossing).front(), Note::CrossesAxis);
    const BodyMeasures folded = zl::measureBody(profile({{30, 40}, {30, 0}, {-20, 0}, {-20, -30}}), SweepAxis::OZ);
    EXPECT_EQ(notes(folded), (Notes{Note::CrossesAxis, Note::OverlapsCounted}));
    for (const auto& share : zl::volumeShares(folded)) EXPECT_FALSE(share.has_value());
}

TEST(BodyStatus, APointPressedTwiceIsOnePoint)
{
    for (const SweepAxis axis : {SweepAxis::OZ, SweepAxis::OX}) {
        const BodyMeasures m = zl::measureBody(profile({{30, 10}, {30, 10}}), axis);
        EXPECT_EQ(m.status, zl::BodyStatus::TooFewPoints);
        EXPECT_EQ(zl::measuresNotes(m), (Notes{Note::TwoDistinctPoints}));
    }
}

// The axial section's outline in the drawing plane (h across, v up): the half-section, the
// profile closed by the perpendiculars from its ends and the axis, and its mirror image in
// the axis. About OZ the mirror turns h; about OY it turns v.
TEST(AxialSection, LiesInTheDrawingPlaneAndIsMirroredInTheAxis)
{
    const auto corners = [](const std::vector<zl::PlanePoint>& points) {
        std::vector<std::pair<double, double>> c;
        for (const zl::PlanePoint& p : points) c.emplace_back(p.h, p.v);
        return c;
    };
    using Corners = std::vector<std::pair<double, double>>;
    // A cone: apex 4 cells up the axis OZ, base radius 3 cells to the right.
    const BodyMeasures oz = zl::measureBody(profile({{0, 40}, {30, 0}}), SweepAxis::OZ);
    EXPECT_EQ(corners(oz.halfSection), (Corners{{0, 4}, {3, 0}, {0, 0}}));
    EXPECT_EQ(corners(oz.mirroredSection), (Corners{{0, 4}, {-3, 0}, {0, 0}}));
    // The same drawing about OY: a cone lying along the horizontal axis.
    const BodyMeasures oy = zl::measureBody(profile({{0, 40}, {30, 0}}), SweepAxis::OY);
    EXPECT_EQ(corners(oy.halfSection), (Corners{{0, 4}, {3, 0}, {0, 0}}));
    EXPECT_EQ(corners(oy.mirroredSection), (Corners{{0, -4}, {3, 0}, {0, 0}}));
}

// A segment across the axis split where it crosses can leave a piece far shorter than a
// pixel, which the table's two places would round to a degenerate "H = 0".
TEST(PieceDimensions, KeepAPieceShorterThanTheirPrecision)
{
    const BodyMeasures m = zl::measureBody(profile({{-1, 50}, {200, 51}}), SweepAxis::OZ);
    ASSERT_EQ(m.pieces.size(), 2u);
    EXPECT_EQ(m.pieces[0].kind, PieceKind::Cone);
    const std::vector<zl::Measure> cone = zl::pieceDimensions(m.pieces[0]);
    ASSERT_EQ(cone.size(), 3u);   // R, H, l
    EXPECT_EQ(cone[1].dimension, zl::Dimension::Height);
    EXPECT_GT(cone[1].value, 0.0);
    EXPECT_LT(cone[1].value, 0.005);
    EXPECT_EQ(zl::pieceDimensions(m.pieces[1]).size(), 3u);
}

// The volume as π∫ r²(a) da: along each curved piece r is the linear function it is.
TEST(RadiusFunction, IsLinearAlongEachCurvedPiece)
{
    struct Case {
        std::vector<ProfilePoint> points;
        SweepAxis axis;
        std::size_t piece;
        double constant, slope, from, to;
    };
    for (const Case& c : std::vector<Case>{
             {profile({{0, 0}, {30, 0}, {0, 40}}), SweepAxis::OZ, 1, 3, -0.75, 0, 4},
             {profile({{30, 0}, {30, 50}}), SweepAxis::OZ, 0, 3, 0, 0, 5},
             {profile({{0, 0}, {0, 40}, {40, 10}, {40, 0}}), SweepAxis::OY, 1, 4, -0.75, 0, 4},
             {profile({{10, 0}, {20, 30}}), SweepAxis::OZ, 0, 1, 1.0 / 3, 0, 3},
             {profile({{30, -20}, {0, 10}}), SweepAxis::OZ, 0, 1, -1, -2, 1},
             {profile({{10, 10}, {30, 40}}), SweepAxis::OZ, 0, 1.0 / 3, 2.0 / 3, 1, 4},
         }) {
        const BodyMeasures m = zl::measureBody(c.points, c.axis);
        ASSERT_LT(c.piece, m.pieces.size());
        const std::optional<zl::RadiusFunction> f = zl::radiusFunction(m.pieces[c.piece]);
        ASSERT_TRUE(f.has_value());
        EXPECT_NEAR(f->constant, c.constant, 1e-12);
        EXPECT_NEAR(f->slope, c.slope, 1e-12);
        EXPECT_NEAR(f->from, c.from, 1e-12);
        EXPECT_NEAR(f->to, c.to, 1e-12);
    }
    const BodyMeasures cone = zl::measureBody(profile({{0, 0}, {30, 0}, {0, 40}}), SweepAxis::OZ);
    EXPECT_FALSE(zl::radiusFunction(cone.pieces[0]).has_value()) << "the base is flat";
    EXPECT_TRUE(zl::volumeAsIntegral(cone));
}

TEST(Development, OfEachPieceIsToScale)
{
    const BodyMeasures cylinder = zl::measureBody(profile({{0, 0}, {30, 0}, {30, 50}, {0, 50}}), SweepAxis::OZ);
    const zl::Development& rectangle = cylinder.pieces[1].development;
    EXPECT_EQ(rectangle.shape, zl::Development::Shape::Rectangle);
    EXPECT_EQ(zl::formatPiShort(rectangle.width, ","), "6π");
    EXPECT_DOUBLE_EQ(rectangle.height, 5.0);

    const BodyMeasures cone = zl::measureBody(profile({{0, 0}, {30, 0}, {0, 40}}), SweepAxis::OZ);
    const zl::Development& sector = cone.pieces[1].development;
    EXPECT_EQ(sector.shape, zl::Development::Shape::Sector);
    EXPECT_DOUBLE_EQ(sector.outerRadius, 5.0);
    EXPECT_DOUBLE_EQ(sector.angle, 216.0);

    // R = 4, r = 1, l = 5: the whole cone's slant is 20/3, the cut-off one's 5/3.
    const BodyMeasures frustum = zl::measureBody(profile({{0, 0}, {0, 40}, {40, 10}, {40, 0}}), SweepAxis::OY);
    const zl::Development& ringSector = frustum.pieces[1].development;
    EXPECT_EQ(ringSector.shape, zl::Development::Shape::RingSector);
    EXPECT_NEAR(ringSector.outerRadius, 20.0 / 3, 1e-12);
    EXPECT_NEAR(ringSector.innerRadius, 5.0 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(ringSector.angle, 216.0);
    // Its arcs are the circumferences of the two bases.
    EXPECT_NEAR(ringSector.outerRadius * ringSector.angle * std::numbers::pi / 180, 2 * std::numbers::pi * 4, 1e-9);
    EXPECT_NEAR(ringSector.innerRadius * ringSector.angle * std::numbers::pi / 180, 2 * std::numbers::pi * 1, 1e-9);

    const BodyMeasures ring = zl::measureBody(profile({{20, 10}, {50, 10}}), SweepAxis::OZ);
    EXPECT_EQ(ring.pieces[0].development.shape, zl::Development::Shape::Ring);
    EXPECT_DOUBLE_EQ(ring.pieces[0].development.innerRadius, 2.0);
}

// The disc method, apart from the measuring code: at each a the solid's cross-section is
// the annuli between the outline's crossings of the line, paired from below, on both sides
// of the axis. Two-point
// Gauss on a fine grid between the outline's vertices, where the cross-section jumps or
// bends, is exact for the quadratic pieces between them.
double discMethodVolume(const std::vector<ProfilePoint>& closedOutline, int cells = 200)
{
    std::vector<std::pair<double, double>> ar; // (a, r) in units, OZ
    std::vector<double> breaks;
    for (const auto& p : closedOutline) {
        ar.push_back({p.y / 10.0, p.x / 10.0});
        breaks.push_back(p.y / 10.0);
    }
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    double sum = 0.0;
    std::vector<double> rs;
    for (std::size_t b = 0; b + 1 < breaks.size(); ++b) {
        const double h = (breaks[b + 1] - breaks[b]) / cells;
        const double g = h / (2 * std::sqrt(3.0));
        for (int i = 0; i < cells; ++i) {
            const double mid = breaks[b] + (i + 0.5) * h;
            for (const double a : {mid - g, mid + g}) {
                rs.clear();
                for (std::size_t k = 0; k + 1 < ar.size(); ++k) {
                    const auto [a1, r1] = ar[k];
                    const auto [a2, r2] = ar[k + 1];
                    if ((a1 <= a) == (a2 <= a)) continue;
                    rs.push_back(r1 + (a - a1) * (r2 - r1) / (a2 - a1));
                }
                std::sort(rs.begin(), rs.end());
                // A turn takes r and −r to one circle: the annuli folded onto r ≥ 0 and joined.
                std::vector<std::pair<double, double>> folded;
                for (std::size_t k = 0; k + 1 < rs.size(); k += 2) {
                    const double lo = rs[k];
                    const double hi = rs[k + 1];
                    if (lo >= 0) folded.push_back({lo, hi});
                    else if (hi <= 0) folded.push_back({-hi, -lo});
                    else folded.insert(folded.end(), {{0.0, -lo}, {0.0, hi}});
                }
                std::sort(folded.begin(), folded.end());
                double top = 0.0;
                for (auto [lo, hi] : folded) {
                    lo = std::max(lo, top);
                    if (hi <= lo) continue;
                    sum += (hi * hi - lo * lo) * h / 2;
                    top = hi;
                }
            }
        }
    }
    return std::numbers::pi * sum;
}

// Random simple outlines: points around a centre off the axis, in order of their angle.
std::vector<ProfilePoint> randomStarProfile(std::mt19937& random, int centre = 100)
{
    std::uniform_int_distribution<int> count(3, 12);
    std::uniform_real_distribution<double> turn(0.0, 2 * std::numbers::pi);
    std::uniform_int_distribution<int> reach(5, 60);
    const int n = count(random);
    std::vector<double> angles;
    for (int i = 0; i < n; ++i) angles.push_back(turn(random));
    std::sort(angles.begin(), angles.end());
    std::vector<ProfilePoint> points;
    for (double angle : angles) {
        const int d = reach(random);
        const ProfilePoint p{static_cast<int>(std::lround(centre + d * std::cos(angle))),
                             static_cast<int>(std::lround(d * std::sin(angle)))};
        if (points.empty() || points.back().x != p.x || points.back().y != p.y) points.push_back(p);
    }
    points.push_back(points.front());
    return points;
}

TEST(RandomProfiles, VolumeAgreesWithTheDiscMethod)
{
    // The fixed seed makes repeated runs of one build draw the same outlines. Another standard
    // library may turn the same generator output into different ones.
    std::mt19937 random(19);
    int measured = 0;
    for (int i = 0; i < 40; ++i) {
        const auto points = randomStarProfile(random);
        const BodyMeasures m = zl::measureBody(points, SweepAxis::OZ);
        // Outlines for which measureBody gives no volume are passed over; the count checked after
        // the loop keeps the test from succeeding with few or no comparisons.
        if (m.status != zl::BodyStatus::Measured || m.noVolume != zl::NoVolumeReason::None) continue;
        ++measured;
        const double expected = discMethodVolume(points);
        // The tolerance is relative, one millionth of the expected volume, because the random
        // bodies differ widely in size.
        EXPECT_NEAR(m.volume.value, expected, 1e-6 * expected) << "case " << i;
        EXPECT_NEAR(m.pappusVolume, expected, 1e-6 * expected) << "case " << i;
    }
    EXPECT_GT(measured, 30);
}

// Outlines around a centre near the axis, so that most of them cross it and their two sides
// sweep into each other. Where the folded sides meet, the cross-section bends between the
// vertices: the grid is finer there.
TEST(RandomProfiles, OutlinesAcrossTheAxisAgreeWithTheDiscMethod)
{
    std::mt19937 random(23);
    int measured = 0;
    for (int i = 0; i < 40; ++i) {
        const auto points = randomStarProfile(random, 15);
        const BodyMeasures m = zl::measureBody(points, SweepAxis::OZ);
        if (m.noVolume != zl::NoVolumeReason::None) continue;
        ++measured;
        const double expected = discMethodVolume(points, 2000);
        EXPECT_NEAR(m.volume.value, expected, 1e-6 * expected) << "case " << i;
        // The surface holds nothing twice: never more than the profile sweeps.
        EXPECT_LE((m.lateralArea + m.flatPieceArea).value, m.pappusArea + 1e-9) << "case " << i;
    }
    EXPECT_GT(measured, 25);
}

// An open profile whose heights only rise: the disc method on the region under it, closed
// by the perpendiculars from its ends and the axis.
TEST(RandomProfiles, OpenGraphsAgreeWithTheDiscMethod)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> step(1, 40);
    std::uniform_int_distribution<int> radius(0, 60);
    for (int i = 0; i < 30; ++i) {
        std::vector<ProfilePoint> points;
        int z = -step(random);
        // Each step is at least 1, so the heights rise strictly and the profile has no horizontal
        // segment and cannot cross itself. The radius may be 0, which puts a point on the axis.
        // Braces evaluate from left to right, so the radius is drawn before the step.
        for (int k = 0; k < 8; ++k) points.push_back({radius(random), z += step(random)});
        const BodyMeasures m = zl::measureBody(points, SweepAxis::OZ);
        // Every profile of this kind must have a volume, so a missing one fails the test here
        // instead of being passed over.
        ASSERT_EQ(m.noVolume, zl::NoVolumeReason::None) << "case " << i;
        std::vector<ProfilePoint> outline = points;
        // measureBody received the open profile and closes it itself; the disc method needs the
        // closing edges spelled out. If an end already lies on the axis, its added point repeats
        // it, and the disc method skips that edge.
        outline.push_back({0, points.back().y});
        outline.push_back({0, points.front().y});
        outline.push_back(points.front());
        const double expected = discMethodVolume(outline);
        EXPECT_NEAR(m.volume.value, expected, 1e-6 * expected) << "case " << i;
    }
}

// Open profiles whose heights only rise, now on both sides of the axis: at each height the
// body is the disc of the radius the profile has there, whichever side it is on.
TEST(RandomProfiles, OpenGraphsAcrossTheAxisAgreeWithTheDiscMethod)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> step(1, 40);
    std::uniform_int_distribution<int> radius(-60, 60);
    for (int i = 0; i < 30; ++i) {
        std::vector<ProfilePoint> points;
        int z = -step(random);
        for (int k = 0; k < 8; ++k) points.push_back({radius(random), z += step(random)});
        const BodyMeasures m = zl::measureBody(points, SweepAxis::OZ);
        ASSERT_EQ(m.noVolume, zl::NoVolumeReason::None) << "case " << i;
        std::vector<ProfilePoint> outline = points;
        outline.push_back({0, points.back().y});
        outline.push_back({0, points.front().y});
        outline.push_back(points.front());
        const double expected = discMethodVolume(outline);
        EXPECT_NEAR(m.volume.value, expected, 1e-6 * expected) << "case " << i;
        EXPECT_NEAR(m.pappusVolume, expected, 1e-6 * expected) << "case " << i;
    }
}

struct ValueCase {
    const char* name;
    zl::PiValue value;
    const char* separator;
    const char* expected;
};

class PiValueText : public testing::TestWithParam<ValueCase> {};

TEST_P(PiValueText, ShowsTheExactMultipleAndTheDecimal)
{
    EXPECT_EQ(zl::formatPiValue(GetParam().value, GetParam().separator), GetParam().expected);
}

// A fraction is a multiple of π, while an approximate value is the finished number: 112.444 is
// shown as it is, without another π. 4500/100 reduces to 45, and a multiple of 1 is written as π
// alone. Thirds keep their exact form, but 245/4 shows only its decimal, 61.25π ≈ 192,42.
INSTANTIATE_TEST_SUITE_P(Values, PiValueText, testing::Values(
    ValueCase{"Whole", zl::PiValue::fraction(45, 1), ",", "45π ≈ 141,37"},
    ValueCase{"Thirds", zl::PiValue::fraction(16, 3), ",", "16/3π ≈ 16,76"},
    ValueCase{"ReducedToWhole", zl::PiValue::fraction(4500, 100), ".", "45π ≈ 141.37"},
    ValueCase{"One", zl::PiValue::fraction(3, 3), ",", "π ≈ 3,14"},
    ValueCase{"QuartersOnlyDecimal", zl::PiValue::fraction(245, 4), ",", "≈ 192,42"},
    ValueCase{"Approximate", zl::PiValue::approximate(112.444), ",", "≈ 112,44"},
    ValueCase{"Zero", zl::PiValue::fraction(0, 7), ",", "0"}),
    zl::test::CaseName{});

TEST(PiValueSum, StaysExactAndFallsBackWhereItCannot)
{
    // The sum 3/3 has to come out reduced to 1/1, and a single approximate term makes the whole
    // sum inexact.
    const zl::PiValue sum = zl::PiValue::fraction(1, 3) + zl::PiValue::fraction(2, 3);
    EXPECT_TRUE(sum.exact);
    EXPECT_EQ(sum.numerator, 1);
    EXPECT_EQ(sum.denominator, 1);
    EXPECT_FALSE((sum + zl::PiValue::approximate(1.0)).exact);
    // A small negative number that rounds to zero must lose its sign and not appear as "-0,00".
    EXPECT_EQ(zl::formatFixed(-0.001, 2, ","), "0,00");
}

} // namespace
