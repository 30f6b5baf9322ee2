/*
 * Checks how clicks build up the profile: what a surface reset draws, what a click stores, draws
 * and shows, how a press snaps to a grid node, how the drawing colour is chosen and what Clear
 * keeps. The drawing tests compare recorded operations with exact strings, so order counts as much
 * as values. Two tests put a sweep between clicks, because clicks, sweeps and Clear share the
 * profile, the body tables and the pen position.
 */
#include "fixture.h"
#include "tests/case_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zl::Readout;

namespace {

using zl::test::PrintTo;

TEST(ResetSurface, DrawsGridAxesAndLabelsInOrder)
{
    Fixture f;
    // The colour and the count start away from their reset values, so the last two checks can tell
    // a reset from fields left alone.
    f.s.DrawColour = zl::kRed;
    f.s.PointCount = 7;
    zl::ResetSurface(f.s, f.surface);
    const auto& ops = f.surface.ops;

    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[0], "Brush(000000)");
    EXPECT_EQ(ops[1], "Rectangle(0,0,900,601)");

    // Vertical lines at 10..900, each with the grid pen set again; horizontal at
    // 10..610 with the pen left as it is.
    std::size_t i = 2;
    // The loop bounds are part of the expectation: the last vertical line at 900 and the last
    // horizontal one at 610 lie beyond the final pixels 899 and 600, yet both are issued. With 90
    // × 3 and 61 × 2 operations, i ends at 394.
    for (int x = 10; x <= 900; x += 10) {
        ASSERT_EQ(ops[i++], "Pen(313131)");
        ASSERT_EQ(ops[i++], "MoveTo(" + std::to_string(x) + ",0)");
        ASSERT_EQ(ops[i++], "LineTo(" + std::to_string(x) + ",601)");
    }
    for (int y = 10; y <= 610; y += 10) {
        ASSERT_EQ(ops[i++], "MoveTo(0," + std::to_string(y) + ")");
        ASSERT_EQ(ops[i++], "LineTo(900," + std::to_string(y) + ")");
    }
    // The rest is compared as one list, so an extra operation at the end fails too. The arrowheads
    // are slightly uneven: the vertical one starts 8 pixels below its tip and ends 9 below it.
    const std::vector<std::string> tail(ops.begin() + static_cast<long>(i), ops.end());
    const std::vector<std::string> expected = {
        "Pen(00FFFF)",
        "MoveTo(450,0)", "LineTo(450,601)", "MoveTo(0,300)", "LineTo(900,300)",
        "MoveTo(447,8)", "LineTo(450,0)", "LineTo(453,9)",
        "MoveTo(892,297)", "LineTo(900,300)", "LineTo(891,303)",
        "Font(00FFFF)", "TextOut(435,5) Z", "TextOut(890,307) Y",
    };
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(f.s.PointCount, 0);
    EXPECT_EQ(f.s.DrawColour, zl::kWhite);
}

struct ShapeNameCase {
    const char* name;
    int clicks;
    const char* expected;
};

class ShapeName : public testing::TestWithParam<ShapeNameCase> {};

// From the fourth click on the name runs one corner behind the count: four points read as a
// triangle, five as a quadrilateral. At 42 the name goes blank while the three counts go on.
TEST_P(ShapeName, FollowsThePointCount)
{
    const auto& c = GetParam();
    Fixture f;
    for (int i = 0; i < c.clicks; ++i) f.click(10 + i, 20);
    EXPECT_EQ(f[Readout::ProfileShape], c.expected);
    const std::string count = std::to_string(c.clicks);
    EXPECT_EQ(f[Readout::PointCount], count);
    EXPECT_EQ(f[Readout::LastPointNumberByY], count);
    EXPECT_EQ(f[Readout::LastPointNumberByZ], count);
}

INSTANTIATE_TEST_SUITE_P(Clicks, ShapeName, testing::Values(
    ShapeNameCase{"FirstIsAPoint", 1, "Точка"},
    ShapeNameCase{"SecondIsASegment", 2, "Відрізок"},
    ShapeNameCase{"ThirdIsAnAngle", 3, "Кут"},
    ShapeNameCase{"FourthIsATriangle", 4, "Трикутник"},
    ShapeNameCase{"FifthIsAQuadrilateral", 5, "Чотирикутник"},
    ShapeNameCase{"SixthIsAPentagon", 6, "П'ятикутник"},
    ShapeNameCase{"SeventhIsAPolygon", 7, "Многокутник"},
    ShapeNameCase{"FortyFirstIsStillAPolygon", 41, "Многокутник"},
    ShapeNameCase{"FortySecondIsUnnamed", 42, ""}),
    zl::test::CaseName());

struct CoordinateCase { int X, Y, x, y; };

TEST(AddProfilePoint, StoresPixelsAsCentreCoordinates)
{
    // The centre is pixel (450, 300) and y grows upwards, so x = X - 450 and y = 300 - Y: (899,
    // 600) becomes (449, -300).
    const CoordinateCase cases[] = {{450, 300, 0, 0}, {0, 0, -450, 300}, {899, 600, 449, -300}};
    for (const auto& c : cases) {
        // A new fixture for each case keeps the point under test at index 0.
        Fixture f;
        f.s.DrawColour = zl::kLime;
        f.click(c.X, c.Y);
        EXPECT_EQ(f.s.Profile[0].x, c.x);
        EXPECT_EQ(f.s.Profile[0].y, c.y);
        EXPECT_EQ(f.s.Profile[0].colour, zl::kLime);
        EXPECT_EQ(f[Readout::LastPointY], std::to_string(c.x));
        EXPECT_EQ(f[Readout::LastPointZ], std::to_string(c.y));
    }
}

TEST(AddProfilePoint, FirstClickDrawsOnlyItsCircleAndSecondTheSegment)
{
    Fixture f;
    f.click(100, 100);
    // The circle reaches 2 pixels each way from the point. With no earlier point to join, the pen
    // is moved here and a LineTo of no length follows, leaving the pen where the next segment has
    // to start.
    EXPECT_EQ(f.surface.ops, (std::vector<std::string>{
        "Pen(FFFFFF)", "Ellipse(98,98,102,102)", "MoveTo(100,100)", "LineTo(100,100)"}));
    f.surface.ops.clear();
    zl::chooseGridColour(f.s, 9);
    f.click(120, 110);
    // The segment takes the new point's colour and starts where the pen stopped.
    EXPECT_EQ(f.surface.ops, (std::vector<std::string>{
        "Pen(0000FF)", "Ellipse(118,108,122,112)", "LineTo(120,110)"}));
    EXPECT_EQ(f.s.BodyPointCount, 2);
}

TEST(AddProfilePoint, HundredFirstClickChangesNothing)
{
    Fixture f;
    for (int i = 0; i < 100; ++i) f.click(i, 5);
    f.surface.ops.clear();
    const auto before = f.out.shown;
    // An accepted click clears BodyReady, so these values are set to show that the refused one
    // leaves the view state alone.
    f.s.TurnAngle = 1.5;
    f.s.BodyReady = true;
    f.click(700, 500);
    EXPECT_EQ(f.s.PointCount, 100);
    EXPECT_EQ(f.s.BodyPointCount, 100);
    // The last slot still holds the hundredth click, 99 - 450 = -351, and not 700 - 450 = 250.
    EXPECT_EQ(f.s.Profile[99].x, 99 - 450);
    EXPECT_TRUE(f.surface.ops.empty());
    EXPECT_EQ(f.out.shown, before);
    EXPECT_EQ(f.s.TurnAngle, 1.5);
    EXPECT_TRUE(f.s.BodyReady);
}

TEST(AddProfilePoint, ClickAfterSweepContinuesTheProfile)
{
    Fixture f;
    f.clickFive();
    zl::RevolveOZ(f.s, f.surface, f.out);
    const zl::Pixel lastVertex = f.surface.pos;
    f.surface.ops.clear();
    f.click(600, 50);
    EXPECT_EQ(f.s.PointCount, 6);
    EXPECT_EQ(f[Readout::ProfileShape], "П'ятикутник");
    EXPECT_FALSE(f.s.BodyReady);
    EXPECT_EQ(f.s.StepCount, 63); // the body tables are not touched
    // The segment runs from the last body vertex drawn: no MoveTo before the line.
    EXPECT_EQ(f.surface.count("MoveTo"), 0);
    // The new segment must have some length, or the missing MoveTo would prove little about where
    // it starts.
    EXPECT_NE(lastVertex, (zl::Pixel{600, 50}));
}

struct GridCase { int cell; zl::Colour colour; };

// A press near a node and one far from every node (halfway between two) on the surface of
// 900 × 601 pixels, whose last nodes are 890 and 600.
struct SnapCase {
    const char* name;
    int x, y;
    int nodeX, nodeY;
};

// Halfway presses round to the even count of tens: 345 is 34.5 tens and goes down to 340, while
// 255 is 25.5 and goes up to 260. Limiting to the surface matters for 899, whose nearest ten, 900,
// has no node.
const SnapCase kSnaps[] = {
    {"OnANode", 450, 300, 450, 300},
    {"APixelBesideANode", 451, 299, 450, 300},
    {"FourPixelsOff", 336, 214, 340, 210},
    {"HalfwayGoesToTheEvenTen", 345, 255, 340, 260},
    {"NearTheTopLeftCorner", 3, 2, 0, 0},
    {"PastTheLastNodes", 899, 600, 890, 600},
    {"OutsideTheSurface", -7, 640, 0, 600},
};

class GridSnap : public testing::TestWithParam<SnapCase> {};

TEST_P(GridSnap, APressGoesToTheNearestNodeOnTheSurface)
{
    const zl::SurfacePixel node = zl::nearestGridNode(GetParam().x, GetParam().y, 900, 601);
    EXPECT_EQ(node.x, GetParam().nodeX);
    EXPECT_EQ(node.y, GetParam().nodeY);
}

INSTANTIATE_TEST_SUITE_P(Presses, GridSnap, testing::ValuesIn(kSnaps), zl::test::CaseName());

TEST(ColourChoice, GridCellsAndDialog)
{
    const GridCase cases[] = {{0, 0x000000}, {7, 0xC0C0C0}, {8, 0x808080}, {9, 0x0000FF},
                              {14, 0xFFFF00}, {15, 0xF0FBFF}};
    for (const auto& c : cases) {
        Fixture f;
        zl::chooseGridColour(f.s, c.cell);
        EXPECT_EQ(f.s.DrawColour, c.colour) << c.cell;
    }
    Fixture f;
    // Cell 10 selects lime. Cells 16 and -1 lie outside 0 to 15 and must leave it in place, as
    // must a dialog result without a colour.
    zl::chooseGridColour(f.s, 10);
    zl::chooseGridColour(f.s, 16);
    zl::chooseGridColour(f.s, -1);
    EXPECT_EQ(f.s.DrawColour, zl::kLime);
    zl::chooseDialogColour(f.s, std::nullopt);
    EXPECT_EQ(f.s.DrawColour, zl::kLime);
    zl::chooseDialogColour(f.s, zl::Colour{0x123456});
    EXPECT_EQ(f.s.DrawColour, 0x123456u);
}

TEST(Clear, ResetsTheSurfaceAndCountsButKeepsProfileAndBody)
{
    Fixture f;
    f.clickFive();
    zl::RevolveOX(f.s, f.surface, f.out);
    // One swept cell is remembered to show that Clear leaves the table contents alone, although it
    // sets StepCount to 0.
    const double cell = f.s.BodyX.at(10, 3);
    f.s.LastScrollPos = 40;
    zl::chooseGridColour(f.s, 9);
    zl::Clear(f.s, f.surface, f.out);

    EXPECT_EQ(f.s.PointCount, 0);
    EXPECT_EQ(f.s.StepCount, 0);
    EXPECT_FALSE(f.s.PenPlaced);
    EXPECT_FALSE(f.s.BodyReady);
    EXPECT_EQ(f.s.TurnAngle, 0.0);
    EXPECT_EQ(f.s.DrawColour, zl::kWhite);
    EXPECT_EQ(f[Readout::ProfileShape], "");
    EXPECT_EQ(f[Readout::BodyVertexCount], "");
    // Kept: the profile, the body, the density, the scroll position and the last-point
    // read-outs.
    EXPECT_EQ(f.s.BodyPointCount, 5);
    // The fifth click was at (540, 400), hence 540 - 450 = 90 here and 300 - 400 = -100 in the
    // read-out below.
    EXPECT_EQ(f.s.Profile[4].x, 90);
    EXPECT_EQ(f.s.BodyX.at(10, 3), cell);
    EXPECT_EQ(f.s.StepAngle, 0.1);
    EXPECT_EQ(f.s.LastScrollPos, 40);
    EXPECT_EQ(f[Readout::PointCount], "5");
    EXPECT_EQ(f[Readout::LastPointY], "90");
    EXPECT_EQ(f[Readout::LastPointZ], "-100");

    // A sweep right after Clear revolves the profile clicked before it.
    zl::RevolveOX(f.s, f.surface, f.out);
    // 63 rows × (5 - 1) = 252: the sweep counts its points by BodyPointCount, which Clear kept,
    // and not by PointCount, which is 0 and would give -63.
    EXPECT_EQ(f[Readout::BodyVertexCount], "252");
    // And the next click starts counting at 1, drawing on from the last vertex.
    f.surface.ops.clear();
    f.click(10, 10);
    EXPECT_EQ(f[Readout::PointCount], "1");
    EXPECT_EQ(f.surface.count("MoveTo"), 0);
}

} // namespace
