/*
 * Checks the dimension texts of a development sheet by measuring a one-segment profile revolved
 * about OZ, laying its single piece out on a sheet and comparing the resulting lines with the
 * expected ones.
 */
#include "ui/words/sheet_words.h"

#include "tests/case_table.h"
#include "tests/drawn_profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What a printed development writes beside its figure, with no translation installed.

namespace {

using zl::test::PrintTo;
using zl::test::profile;

struct SheetCase {
    const char* name;
    std::vector<zl::ProfilePoint> points;   // a profile of one segment, revolved about OZ
    // Compared as a whole vector, so order and count matter too.
    std::vector<std::string> texts;
};

class SheetDimensions : public testing::TestWithParam<SheetCase> {};

TEST_P(SheetDimensions, WriteTheMeasuresInCentimetres)
{
    const SheetCase& c = GetParam();
    const zl::BodyMeasures m = zl::measureBody(c.points, zl::SweepAxis::OZ);
    // Stops the test here, because front() on an empty vector is undefined.
    ASSERT_EQ(m.pieces.size(), 1u);
    std::vector<std::string> texts;
    for (const QString& t : zl::sheetDimensions(zl::developmentSheet(m.pieces.front(), 180, 267), ",")) {
        texts.push_back(t.toStdString());
    }
    EXPECT_EQ(texts, c.texts);
}

// Ten profile units make one centimetre: the cone has radius 3 and height 4, so l = √(9 + 16) = 5
// and the angle is 360° · 3 / 5 = 216°.
INSTANTIATE_TEST_SUITE_P(Pieces, SheetDimensions, testing::Values(
    SheetCase{"ConeIsASector", profile({{0, 40}, {30, 0}}), {"l = 5 см", "кут 216°"}},
    SheetCase{"CylinderIsARectangle", profile({{20, 50}, {20, 0}}), {"2πR = 4π ≈ 12,57 см", "H = 5 см"}},
    SheetCase{"FrustumIsARingSector", profile({{40, 30}, {20, 0}}), {"R = 7,21 см", "r = 3,61 см", "кут 199,69°"}},
    SheetCase{"RingIsItself", profile({{20, 10}, {50, 10}}), {"R = 5 см", "r = 2 см"}},
    SheetCase{"TooLargeForThePageSaysItsScale", profile({{100, 150}, {100, -150}}),
              {"2πR = 20π ≈ 62,83 см", "H = 30 см", "масштаб 1 : 4"}}),
    zl::test::CaseName{});

} // namespace
