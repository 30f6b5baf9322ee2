#include "geometry/development_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using zl::SweepAxis;
using Kind = zl::SheetMeasure::Kind;
using Measures = std::vector<std::pair<Kind, double>>;

zl::Piece onlyPiece(std::vector<zl::ProfilePoint> points)
{
    const zl::BodyMeasures m = zl::measureBody(points, SweepAxis::OZ);
    EXPECT_EQ(m.pieces.size(), 1u);
    return m.pieces.front();
}

Measures measuresOf(const zl::DevelopmentSheet& sheet)
{
    Measures measures;
    for (const zl::SheetMeasure& m : sheet.measures) measures.emplace_back(m.kind, m.value.value);
    return measures;
}

double angleFromVertical(zl::SheetPoint p, zl::SheetPoint centre)
{
    return std::atan2(p.x - centre.x, centre.y - p.y) * 180 / std::numbers::pi;
}

// A cone of radius 3 and height 4 cells: a sector of radius 5 cm and 216°, at 1 cell = 1 cm.
TEST(DevelopmentSheet, AConeIsItsSectorAtACentimetreACell)
{
    const zl::DevelopmentSheet sheet = zl::developmentSheet(onlyPiece({{0, 40}, {30, 0}}), 180, 267);
    EXPECT_EQ(sheet.reduction, 1);
    const zl::SheetPoint centre = sheet.outline.front();
    double least = 360, most = -360;
    for (std::size_t i = 1; i < sheet.outline.size(); ++i) {
        const zl::SheetPoint p = sheet.outline[i];
        EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), 50.0, 1e-9);
        least = std::min(least, angleFromVertical(p, centre));
        most = std::max(most, angleFromVertical(p, centre));
    }
    EXPECT_NEAR(most - least, 216.0, 1e-9);
    EXPECT_EQ(measuresOf(sheet), (Measures{{Kind::Slant, 5.0}, {Kind::Angle, 216.0}}));
    // The glue tab lies outside the sector, beyond its first edge.
    ASSERT_EQ(sheet.glueTabs.size(), 1u);
    for (const zl::SheetPoint& p : sheet.glueTabs[0]) {
        if (std::hypot(p.x - centre.x, p.y - centre.y) < 1) continue;
        EXPECT_LE(angleFromVertical(p, centre), least + 1e-9);
    }
}

// A cylinder of radius 2 and height 5: a rectangle 4π × 5 cm with its tab along a side.
TEST(DevelopmentSheet, ACylinderIsItsRectangle)
{
    const zl::DevelopmentSheet sheet = zl::developmentSheet(onlyPiece({{20, 50}, {20, 0}}), 180, 267);
    EXPECT_EQ(sheet.reduction, 1);
    EXPECT_NEAR(sheet.width, 40 * std::numbers::pi + zl::kGlueTabWidth, 1e-9);
    EXPECT_NEAR(sheet.height, 50, 1e-9);
    ASSERT_EQ(sheet.measures.size(), 2u);
    EXPECT_EQ(sheet.measures[0].kind, Kind::Circumference);
    EXPECT_EQ(zl::formatPiShort(sheet.measures[0].value, ","), "4π");
    EXPECT_EQ(sheet.measures[1].kind, Kind::Height);
    EXPECT_DOUBLE_EQ(sheet.measures[1].value.value, 5.0);
}

// A frustum of radii 4 and 2 and slant √13: a ring sector of radii 2√13 and √13 cm about one
// centre, whose angle is 360° · (4 − 2) / √13.
TEST(DevelopmentSheet, AFrustumIsARingSector)
{
    const zl::DevelopmentSheet sheet = zl::developmentSheet(onlyPiece({{40, 30}, {20, 0}}), 180, 267);
    const double slant = std::sqrt(13.0);
    const double angle = 360 * 2 / slant;
    // The outer arc, then the inner one back: as many points each, the outer's middle
    // straight above the centre.
    const std::size_t half = sheet.outline.size() / 2;
    const zl::SheetPoint top = sheet.outline[half / 2];
    const zl::SheetPoint centre{top.x, top.y + 2 * slant * 10};
    for (std::size_t i = 0; i < sheet.outline.size(); ++i) {
        const zl::SheetPoint p = sheet.outline[i];
        EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), (i < half ? 2 : 1) * slant * 10, 1e-6) << i;
    }
    EXPECT_NEAR(angleFromVertical(sheet.outline[half - 1], centre) - angleFromVertical(sheet.outline[0], centre),
                angle, 1e-6);
}

// A piece larger than the page is drawn smaller by the least whole factor that fits, and
// the sheet says by how much.
TEST(DevelopmentSheet, APieceTooLargeForThePageIsScaledDownAndSaysSo)
{
    const zl::DevelopmentSheet sheet = zl::developmentSheet(onlyPiece({{100, 150}, {100, -150}}), 180, 267);
    EXPECT_EQ(sheet.reduction, 4);
    EXPECT_LE(sheet.width, 180);
    EXPECT_LE(sheet.height, 267);
}

} // namespace
