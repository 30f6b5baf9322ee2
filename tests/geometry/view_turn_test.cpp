#include "fixture.h"
#include "tests/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

using zl::Readout;
using zl::Axis;

namespace {

using zl::test::PrintTo;

struct Snapshot {
    std::vector<double> x, y, z;
};

Snapshot snapshot(const zl::GeometryState& s)
{
    Snapshot out;
    for (int r = 1; r <= s.StepCount; ++r) {
        for (int c = 1; c <= s.BodyPointCount; ++c) {
            out.x.push_back(s.BodyX.at(r, c));
            out.y.push_back(s.BodyY.at(r, c));
            out.z.push_back(s.BodyZ.at(r, c));
        }
    }
    return out;
}

double maxDifference(const Snapshot& a, const Snapshot& b)
{
    double worst = 0;
    for (std::size_t i = 0; i < a.x.size(); ++i) {
        worst = std::max({worst, std::fabs(a.x[i] - b.x[i]), std::fabs(a.y[i] - b.y[i]),
                          std::fabs(a.z[i] - b.z[i])});
    }
    return worst;
}

// A body with depth: five points revolved about the vertical axis.
struct BodyFixture : Fixture {
    BodyFixture()
    {
        clickFive();
        zl::RevolveOZ(s, surface, out);
        surface.ops.clear();
    }
};

struct IdentityCase {
    const char* name;
    Axis axis;
    double startAngle;
};

class TurnStepIdentity : public testing::TestWithParam<IdentityCase> {};

TEST_P(TurnStepIdentity, ForwardThenBackwardRestoresTheBody)
{
    const auto& c = GetParam();
    BodyFixture f;
    f.s.TurnAngle = c.startAngle;
    const Snapshot before = snapshot(f.s);
    EXPECT_TRUE(zl::scrollStep(f.s, f.surface, c.axis, zl::kScrollStepXY, 1, f.path));
    EXPECT_GT(maxDifference(before, snapshot(f.s)), 1.0);
    EXPECT_TRUE(zl::scrollStep(f.s, f.surface, c.axis, zl::kScrollStepXY, 0, f.path));
    EXPECT_LT(maxDifference(before, snapshot(f.s)), 1e-9);
    // The same position again, as the end of a scroll reports it: nothing drawn.
    EXPECT_FALSE(zl::scrollStep(f.s, f.surface, c.axis, zl::kScrollStepXY, 0, f.path));
    EXPECT_DOUBLE_EQ(f.s.TurnAngle, c.startAngle);
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnStepIdentity, testing::Values(
    IdentityCase{"AboutXFromZero", Axis::Horizontal, 0.0},
    IdentityCase{"AboutXFromAnyAngle", Axis::Horizontal, 2.3},
    IdentityCase{"AboutYFromZero", Axis::Vertical, 0.0},
    IdentityCase{"AboutYFromNegative", Axis::Vertical, -4.0}),
    zl::test::CaseName());

TEST(TurnStep, AboutXIsAPlainRotationByTheStep)
{
    BodyFixture f;
    f.s.TurnAngle = 1.7;
    const double Y = f.s.BodyY.at(5, 3), Z = f.s.BodyZ.at(5, 3), X = f.s.BodyX.at(5, 3);
    zl::scrollStep(f.s, f.surface, Axis::Horizontal, zl::kScrollStepXY, 1, f.path);
    const double d = zl::kScrollStepXY;
    EXPECT_NEAR(f.s.BodyY.at(5, 3), std::cos(d) * Y + std::sin(d) * Z, 1e-9);
    EXPECT_NEAR(f.s.BodyZ.at(5, 3), -std::sin(d) * Y + std::cos(d) * Z, 1e-9);
    EXPECT_EQ(f.s.BodyX.at(5, 3), X);
}

TEST(TurnStep, AboutZGrowsWithTheAngle)
{
    BodyFixture f;
    const double radius = std::hypot(f.s.BodyX.at(1, 5), f.s.BodyY.at(1, 5));
    double angle = std::atan2(f.s.BodyY.at(1, 5), f.s.BodyX.at(1, 5));
    for (int i = 0, pos = 1; i < 3; ++i, ++pos) {
        zl::scrollStep(f.s, f.surface, Axis::Depth, zl::kScrollStepZ, pos, f.path);
        const double now = std::atan2(f.s.BodyY.at(1, 5), f.s.BodyX.at(1, 5));
        EXPECT_NEAR(now - angle, 0.01 + 0.04 * i, 1e-9) << "step " << i + 1;
        EXPECT_NEAR(std::hypot(f.s.BodyX.at(1, 5), f.s.BodyY.at(1, 5)), radius, 1e-9);
        angle = now;
    }
}

TEST(TurnStep, DepthSignReversesOnEachSingleTurn)
{
    BodyFixture f;
    const double Z = f.s.BodyZ.at(2, 4), Y = f.s.BodyY.at(2, 4);
    zl::TurnX(f.s, f.surface, f.path); // angle 0: Y stays, Z flips
    EXPECT_EQ(f.s.BodyY.at(2, 4), Y);
    EXPECT_EQ(f.s.BodyZ.at(2, 4), -Z);
    const double X = f.s.BodyX.at(2, 4);
    zl::TurnZ(f.s, f.surface, f.path); // angle 0 about depth changes nothing
    EXPECT_EQ(f.s.BodyX.at(2, 4), X);
    EXPECT_EQ(f.s.BodyZ.at(2, 4), -Z);
}

// The segments a recorded drawing drew, as pairs of pixels.
std::set<std::pair<zl::Pixel, zl::Pixel>> drawnSegments(const std::vector<std::string>& ops)
{
    std::set<std::pair<zl::Pixel, zl::Pixel>> segments;
    zl::Pixel pos{0, 0};
    for (const auto& op : ops) {
        zl::Pixel to{};
        if (std::sscanf(op.c_str(), "MoveTo(%d,%d)", &to.x, &to.y) == 2) {
            pos = to;
        } else if (std::sscanf(op.c_str(), "LineTo(%d,%d)", &to.x, &to.y) == 2) {
            if (to != pos) segments.insert({pos, to});
            pos = to;
        }
    }
    return segments;
}

// The segments of the stored body, as pairs of pixels, that a drawing must show.
std::set<std::pair<zl::Pixel, zl::Pixel>> bodySegments(const zl::GeometryState& s)
{
    std::set<std::pair<zl::Pixel, zl::Pixel>> segments;
    for (int r = 1; r <= s.StepCount; ++r) {
        for (int c = 2; c <= s.BodyPointCount; ++c) {
            const zl::Pixel a = zl::project(900, 601, s.BodyX.at(r, c - 1), s.BodyY.at(r, c - 1));
            const zl::Pixel b = zl::project(900, 601, s.BodyX.at(r, c), s.BodyY.at(r, c));
            if (a != b) segments.insert({a, b});
        }
    }
    return segments;
}

TEST(Turn, BlanksAndRedrawsTheWholeBody)
{
    Fixture f;
    for (int i = 0; i < 5; ++i) {
        zl::chooseGridColour(f.s, 9 + i); // a colour per point
        f.click(460 + 20 * i, 100 + 60 * i);
    }
    zl::RevolveOZ(f.s, f.surface, f.out);
    f.surface.ops.clear();
    zl::TurnY(f.s, f.surface, f.path);
    ASSERT_GE(f.surface.ops.size(), 3u);
    EXPECT_EQ(f.surface.ops[0], "Brush(000000)");
    EXPECT_EQ(f.surface.ops[1], "Rectangle(0,0,900,601)");
    EXPECT_EQ(f.surface.ops[2], "Pen(FFFFFF)");
    // Every segment of the turned body is on the picture; a row of five points has four.
    EXPECT_EQ(drawnSegments(f.surface.ops), bodySegments(f.s));
    EXPECT_EQ(f.surface.pen, zl::gridColour(13));
}

// A body of one colour is the union of its segments: a dense body repeats most of them
// from row to row, and none may be missing from the picture.
TEST(Turn, OneColourBodyDrawsEverySegmentItHas)
{
    BodyFixture f;
    f.s.StepAngle = 0.002; // dense: most segments repeat from row to row
    zl::RevolveOZ(f.s, f.surface, f.out);
    f.surface.ops.clear();
    zl::scrollStep(f.s, f.surface, Axis::Horizontal, zl::kScrollStepXY, 1, f.path);

    EXPECT_EQ(drawnSegments(f.surface.ops), bodySegments(f.s));
    // The pen ends at the last vertex, as if every one had been drawn.
    EXPECT_EQ(f.surface.pos, zl::project(900, 601, f.s.BodyX.at(f.s.StepCount, 5), f.s.BodyY.at(f.s.StepCount, 5)));
}

TEST(Turn, WithoutABodyOnlyBlanks)
{
    Fixture f;
    f.clickFive();
    zl::Clear(f.s, f.surface, f.out);
    f.surface.ops.clear();
    zl::scrollStep(f.s, f.surface, Axis::Horizontal, zl::kScrollStepXY, 3, f.path);
    EXPECT_EQ(f.surface.count("Rectangle"), 1);
    EXPECT_EQ(f.surface.count("LineTo"), 0);
    EXPECT_FALSE(f.s.PenPlaced);
    EXPECT_EQ(f.surface.pen, zl::kWhite);
}

// A scroll step draws only its second picture, but must leave the surface exactly as
// two drawn turns would.
TEST(TurnStep, LeavesTheSurfaceAsTwoDrawnTurnsWould)
{
    for (Axis axis : {Axis::Horizontal, Axis::Vertical, Axis::Depth}) {
        BodyFixture a;
        BodyFixture b;
        zl::scrollStep(a.s, a.surface, axis, 0.05, 1, a.path);

        auto turn = axis == Axis::Horizontal ? &zl::TurnX : axis == Axis::Vertical ? &zl::TurnY : &zl::TurnZ;
        turn(b.s, b.surface, b.path);
        b.s.TurnAngle += 0.05;
        b.surface.ops.clear();
        turn(b.s, b.surface, b.path);
        b.s.TurnAngle += 0.05;

        // The visible picture: everything from the last blanking on.
        const auto lastBlank = [](const std::vector<std::string>& ops) {
            for (std::size_t i = ops.size(); i-- > 0;) {
                if (ops[i].rfind("Rectangle", 0) == 0) return std::vector<std::string>(ops.begin() + static_cast<long>(i), ops.end());
            }
            return std::vector<std::string>{};
        };
        EXPECT_EQ(lastBlank(a.surface.ops), lastBlank(b.surface.ops));
        EXPECT_EQ(a.surface.pos, b.surface.pos);
        EXPECT_EQ(a.surface.pen, b.surface.pen);
        EXPECT_EQ(a.surface.brush, b.surface.brush);
        EXPECT_EQ(maxDifference(snapshot(a.s), snapshot(b.s)), 0.0);
        EXPECT_EQ(a.s.TurnAngle, b.s.TurnAngle);
    }
}

TEST(ScrollSteps, SharesOnePositionAcrossTheBars)
{
    BodyFixture f;
    zl::scrollStep(f.s, f.surface, Axis::Vertical, 0.05, 50, f.path);
    EXPECT_NEAR(f.s.TurnAngle, 0.1, 1e-15);
    EXPECT_EQ(f.s.LastScrollPos, 50);
    // ScrollBar2 from 0 to 1 is compared with 50: a backward step.
    zl::scrollStep(f.s, f.surface, Axis::Horizontal, 0.05, 1, f.path);
    EXPECT_NEAR(f.s.TurnAngle, 0.0, 1e-15);
    // The same position again turns nothing, however the bar got there.
    const Snapshot before = snapshot(f.s);
    f.surface.ops.clear();
    zl::scrollStep(f.s, f.surface, Axis::Horizontal, 0.05, 1, f.path);
    EXPECT_TRUE(f.surface.ops.empty());
    EXPECT_EQ(maxDifference(before, snapshot(f.s)), 0.0);
    // One step however far the position moved.
    zl::scrollStep(f.s, f.surface, Axis::Horizontal, 0.05, 100, f.path);
    EXPECT_NEAR(f.s.TurnAngle, 0.1, 1e-15);
}

TEST(ScrollSteps, IgnoresBodyReadyAndRunsBelowMinusFullTurn)
{
    BodyFixture f;
    f.click(10, 10); // BodyReady false, the tables untouched
    for (int pos = -1; pos > -70; --pos) zl::scrollStep(f.s, f.surface, Axis::Vertical, 0.05, pos, f.path);
    f.surface.ops.clear();
    zl::scrollStep(f.s, f.surface, Axis::Vertical, 0.05, -70, f.path);
    EXPECT_NEAR(f.s.TurnAngle, -7.0, 1e-9);
    // The extra column of the new point still holds 0.0: every row runs on to the centre.
    EXPECT_GT(f.surface.count("LineTo(450,300)"), 0);
    EXPECT_EQ(f.s.BodyPointCount, 6);
}

TEST(ScrollSteps, TurnSetsTheAngleBackPastAFullTurn)
{
    BodyFixture f;
    f.s.TurnAngle = 6.3;
    zl::scrollStep(f.s, f.surface, Axis::Depth, 0.01, 1, f.path);
    // The first turn finds 6.3 > 2π and starts again from 0.
    EXPECT_NEAR(f.s.TurnAngle, 0.02, 1e-15);
}

// The path is the caller's choice: in one run, each path the processor has, asked for by
// name, leaves the same tables and makes the same drawing as the plain one.
TEST(TurnPaths, EveryPathThisProcessorHasTurnsAlike)
{
    const auto turnAbout = [](BodyFixture& f) {
        f.s.StepAngle = 0.02;
        zl::RevolveOY(f.s, f.surface, f.out);
        f.surface.ops.clear();
        f.s.TurnAngle = 2.5;
        zl::TurnX(f.s, f.surface, f.path);
        zl::scrollStep(f.s, f.surface, Axis::Vertical, zl::kScrollStepXY, 1, f.path);
        zl::scrollStep(f.s, f.surface, Axis::Depth, zl::kScrollStepZ, 2, f.path);
        f.s.LastMouseX = f.s.LastMouseY = 100;
        zl::mouseMoveOverSurface(f.s, f.surface, f.out, 103, 97, f.path);
    };
    BodyFixture plain;
    plain.path = zl::TurnPath::Plain;
    turnAbout(plain);
    for (const std::string_view name : {"two-lanes", "four-lanes"}) {
        const std::optional<zl::TurnPath> path = zl::turnPathNamed(name);
        ASSERT_TRUE(path.has_value()) << name;
        if (!zl::hasTurnPath(*path)) continue;
        BodyFixture f;
        f.path = *path;
        turnAbout(f);
        EXPECT_EQ(maxDifference(snapshot(plain.s), snapshot(f.s)), 0.0) << name;
        EXPECT_EQ(plain.surface.ops, f.surface.ops) << name;
    }
}

TEST(TurnPaths, OnlyTheirOwnNamesNameThem)
{
    for (const zl::TurnPath path : zl::kTurnPaths) EXPECT_EQ(zl::turnPathNamed(zl::turnPathName(path)), path);
    for (const char* wrong : {"", "Plain", "four_lanes", "fourlanes", "two-lanes ", "avx2"}) {
        EXPECT_EQ(zl::turnPathNamed(wrong), std::nullopt) << '"' << wrong << '"';
    }
}

struct MouseCase {
    const char* name;
    int lx, ly, x, y;
    double turnAngle; // after the movement, from 0
    int turns;        // 0, 1 or 2 steps
};

class MouseRules : public testing::TestWithParam<MouseCase> {};

TEST_P(MouseRules, TurnByDirectionInsideStrictCorridors)
{
    const auto& c = GetParam();
    BodyFixture f;
    f.s.LastMouseX = c.lx;
    f.s.LastMouseY = c.ly;
    const Snapshot before = snapshot(f.s);
    const bool drawn = zl::mouseMoveOverSurface(f.s, f.surface, f.out, c.x, c.y, f.path);
    EXPECT_NEAR(f.s.TurnAngle, c.turnAngle, 1e-15);
    // One picture per event, however many steps it takes: a picture that the event's next
    // step replaces is not drawn. The steps show in TurnAngle.
    EXPECT_EQ(f.surface.count("Rectangle"), c.turns > 0 ? 1 : 0);
    EXPECT_EQ(drawn, c.turns > 0);   // the window repaints only a changed picture
    if (c.turns == 0) {
        EXPECT_EQ(maxDifference(before, snapshot(f.s)), 0.0);
    }
    EXPECT_EQ(f.s.LastMouseX, c.x);
    EXPECT_EQ(f.s.LastMouseY, c.y);
}

INSTANTIATE_TEST_SUITE_P(Moves, MouseRules, testing::Values(
    MouseCase{"Down", 100, 100, 100, 130, 0.1, 1},
    MouseCase{"Up", 100, 100, 104, 20, -0.1, 1},
    MouseCase{"Right", 100, 100, 300, 96, -0.1, 1},
    MouseCase{"Left", 100, 100, 2, 104, 0.1, 1},
    MouseCase{"SmallDiagonalMakesBoth", 100, 100, 103, 103, 0.0, 2},
    MouseCase{"FivePixelsSidewaysIsOutsideTheCorridor", 100, 100, 105, 140, 0.0, 0},
    MouseCase{"FivePixelsUpIsOutsideTheCorridor", 100, 100, 160, 95, 0.0, 0},
    MouseCase{"FirstMoveAfterSweepNearOrigin", 0, 0, 2, 100, 0.1, 1},
    MouseCase{"FirstMoveAfterSweepFarAway", 0, 0, 200, 100, 0.0, 0},
    MouseCase{"NoMovement", 100, 100, 100, 100, 0.0, 0}),
    zl::test::CaseName());

TEST(MouseMove, DiagonalTurnsAboutBothAxes)
{
    BodyFixture a;
    a.s.LastMouseX = a.s.LastMouseY = 100;
    zl::mouseMoveOverSurface(a.s, a.surface, a.out, 103, 103, a.path);

    BodyFixture b; // the same two steps one after the other
    b.s.LastMouseX = b.s.LastMouseY = 100;
    zl::mouseMoveOverSurface(b.s, b.surface, b.out, 100, 103, b.path);
    b.s.LastMouseX = b.s.LastMouseY = 100;
    zl::mouseMoveOverSurface(b.s, b.surface, b.out, 103, 100, b.path);
    EXPECT_LT(maxDifference(snapshot(a.s), snapshot(b.s)), 1e-9);
}

TEST(MouseMove, ShowsTheCursorAndWaitsForABody)
{
    struct Case { int X, Y; const char* x; const char* y; };
    const Case cases[] = {{450, 300, "0", "0"}, {0, 0, "-450", "300"}, {899, 600, "449", "-300"}};
    Fixture f;
    f.s.LastMouseX = 7;
    f.s.LastMouseY = 9;
    for (const auto& c : cases) {
        EXPECT_FALSE(zl::mouseMoveOverSurface(f.s, f.surface, f.out, c.X, c.Y, f.path));
        EXPECT_EQ(f[Readout::CursorY], c.x);
        EXPECT_EQ(f[Readout::CursorZ], c.y);
    }
    EXPECT_TRUE(f.surface.ops.empty());
    EXPECT_EQ(f.s.LastMouseX, 7);
    EXPECT_EQ(f.s.LastMouseY, 9);
}

// The angles next to 2π and -2π, compared as in extended precision, where this processor's
// long double has it.
TEST(FullTurn, ComparesAsInExtendedPrecision)
{
    if (sizeof(long double) == sizeof(double)) GTEST_SKIP() << "long double is double here";
    constexpr long double kFullTurn = 6.283185307179586477L;
    double t = 6.28318530717958;
    for (int i = 0; i < 40; ++i, t = std::nextafter(t, 7.0)) {
        EXPECT_EQ(zl::isPastFullTurn(t), static_cast<long double>(t) >= kFullTurn) << t;
        EXPECT_EQ(zl::isPastFullTurn(t), static_cast<long double>(t) > kFullTurn) << t;
        EXPECT_EQ(zl::isPastMinusFullTurn(-t), static_cast<long double>(-t) < -kFullTurn) << t;
    }
}

TEST(MouseMove, SetsTheAngleBackOutsideAFullTurnEitherWay)
{
    struct Case { double start; double after; };
    const Case cases[] = {
        {6.283185307179586, 0.05}, // below 2π in extended precision: the second turn resets it
        {6.3, 0.1},
        {-6.3, 0.1},
        {-6.2, -6.1},
    };
    for (const auto& c : cases) {
        BodyFixture f;
        f.s.TurnAngle = c.start;
        f.s.LastMouseX = f.s.LastMouseY = 100;
        zl::mouseMoveOverSurface(f.s, f.surface, f.out, 100, 101, f.path); // down
        EXPECT_NEAR(f.s.TurnAngle, c.after, 1e-12) << c.start;
    }
}

} // namespace
