#include "geometry/grid_cursor.h"
#include "tests/case_table.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using zl::test::PrintTo;

struct CursorCase {
    const char* name;
    int width;
    int height;
    std::vector<std::pair<int, int>> moves;   // across, down: node steps
    zl::SurfacePixel expected;
};

class GridCursorMoves : public testing::TestWithParam<CursorCase> {};

TEST_P(GridCursorMoves, EndsOnTheNode)
{
    const CursorCase& c = GetParam();
    zl::GridCursor cursor(c.width, c.height);
    for (const auto& [across, down] : c.moves) cursor.move(across, down);
    EXPECT_EQ(cursor.pixel().x, c.expected.x);
    EXPECT_EQ(cursor.pixel().y, c.expected.y);
}

// The main window's surface is 900 × 601: nodes at x 0..890 and y 0..600, the axes crossing
// at (450, 300).
INSTANTIATE_TEST_SUITE_P(
    Steps, GridCursorMoves,
    testing::Values(CursorCase{"StartsWhereTheAxesCross", 900, 601, {}, {450, 300}},
                    CursorCase{"StepsOneNodeEachWay", 900, 601, {{1, 0}, {0, 1}, {0, 1}, {-1, 0}, {-1, 0}}, {440, 320}},
                    CursorCase{"ReachesTheLeftAndTopEdges", 900, 601, {{-45, -30}}, {0, 0}},
                    CursorCase{"StopsAtTheLeftAndTopEdges", 900, 601, {{-45, -30}, {-1, -1}, {-3, 0}}, {0, 0}},
                    // The last column of pixels, 899, has no node: the last node is 890.
                    CursorCase{"StopsAtTheLastNodeOnTheRight", 900, 601, {{44, 0}, {1, 0}, {5, 0}}, {890, 300}},
                    CursorCase{"ReachesTheBottomRow", 900, 601, {{0, 30}, {0, 1}}, {450, 600}},
                    CursorCase{"LeavesTheEdgeAtOnce", 900, 601, {{-50, 0}, {1, 0}}, {10, 300}},
                    // An odd size: the centre pixel (47, 20) is nearest the node (50, 20).
                    CursorCase{"OddSurfaceStartsOnTheNearestNode", 95, 41, {}, {50, 20}},
                    CursorCase{"OddSurfaceStopsInsideIt", 95, 41, {{9, 9}}, {90, 40}}),
    zl::test::CaseName());

} // namespace
