#include "ui/window_placement.h"

#include "tests/case_table.h"

#include <gtest/gtest.h>

namespace {

using zl::test::PrintTo;

// The measures window (1000 × 660) and smaller ones opened beside the main window's
// surface (900 × 601) on a screen's work area.
struct PlacementCase {
    const char* name;
    QRect area;
    QRect surface;
    QSize window;
    QPoint expected;
};

const PlacementCase kPlacements[] = {
    // Wider than the room on either side: at the right and the bottom, where the least of
    // the surface lies under it.
    {"MeasuresWindowOnA1366By768Screen", QRect(0, 0, 1366, 768), QRect(117, 72, 900, 601), QSize(1000, 660),
     QPoint(366, 108)},
    // Room to the right: none of the surface is covered.
    {"ASmallWindowBesideTheSurface", QRect(0, 0, 1366, 768), QRect(117, 72, 900, 601), QSize(300, 200),
     QPoint(1066, 0)},
    // A work area below a top panel, on a screen to the right of another: room below the
    // surface too, so the bottom right corner covers least.
    {"AnotherScreenWithAPanel", QRect(1366, 27, 1920, 1053), QRect(1483, 99, 900, 601), QSize(1000, 660),
     QPoint(2286, 420)},
    // Larger than the area: at its top left, as much of it as fits.
    {"LargerThanTheArea", QRect(0, 0, 800, 600), QRect(117, 72, 900, 601), QSize(1000, 660), QPoint(0, 0)},
};

class WindowPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacement, CoversAsLittleOfTheSurfaceAsTheAreaAllows)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(zl::placeCoveringLeast(c.area, c.window, c.surface), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowPlacement, testing::ValuesIn(kPlacements), zl::test::CaseName());

} // namespace
