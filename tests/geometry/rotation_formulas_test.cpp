#include "geometry/rotation_formulas.h"
#include "tests/case_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

// Every path of the turns and the tests' plain drawing share these formulas, so comparing
// them with each other cannot catch a fault in a formula. These numbers are worked out by
// hand, with the angle of the 3-4-5 triangle (C = 0.6, S = 0.8) and the angle 0.
namespace {

using zl::Axis;
using zl::Vertex;
using zl::test::PrintTo;

struct Angle {
    double C;
    double S;
};
constexpr Angle kZero{1.0, 0.0};
constexpr Angle kThreeFourFive{0.6, 0.8};

// Which formula a case applies: a sweep takes the profile point (x, y) of `from`.
enum class Map { RevolveAboutDepth, RevolveAboutVertical, RevolveAboutHorizontal, TurnX, TurnY, TurnZ };

struct FormulaCase {
    const char* name;
    Map map;
    Vertex from;
    std::vector<Angle> angles; // the turns, one after the other; a sweep takes the first
    Vertex to;
};

Vertex apply(const FormulaCase& c)
{
    const Angle a = c.angles.front();
    switch (c.map) {
    case Map::RevolveAboutDepth: return zl::revolveAboutDepth(c.from.x, c.from.y, a.C, a.S);
    case Map::RevolveAboutVertical: return zl::revolveAboutVertical(c.from.x, c.from.y, a.C, a.S);
    case Map::RevolveAboutHorizontal: return zl::revolveAboutHorizontal(c.from.x, c.from.y, a.C, a.S);
    case Map::TurnX:
    case Map::TurnY:
    case Map::TurnZ: break;
    }
    const Axis axis = c.map == Map::TurnX ? Axis::Horizontal : c.map == Map::TurnY ? Axis::Vertical : Axis::Depth;
    Vertex v = c.from;
    for (const Angle& t : c.angles) zl::turnVertex(axis, v.x, v.y, v.z, t.C, t.S);
    return v;
}

class RotationFormulas : public testing::TestWithParam<FormulaCase> {};

TEST_P(RotationFormulas, GiveTheNumbersWorkedOutByHand)
{
    const FormulaCase& c = GetParam();
    const Vertex v = apply(c);
    EXPECT_NEAR(v.x, c.to.x, 1e-12);
    EXPECT_NEAR(v.y, c.to.y, 1e-12);
    EXPECT_NEAR(v.z, c.to.z, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotationFormulas, testing::Values(
    // The sweeps: the depth axis turns the plane; the other two send the point into depth,
    // towards -z for a positive angle.
    FormulaCase{"RevolveOXTurnsInThePlane", Map::RevolveAboutDepth, {5, 0, 0}, {kThreeFourFive}, {3, 4, 0}},
    FormulaCase{"RevolveOXTurnsUpToTheLeft", Map::RevolveAboutDepth, {0, 5, 0}, {kThreeFourFive}, {-4, 3, 0}},
    FormulaCase{"RevolveOZKeepsTheHeight", Map::RevolveAboutVertical, {5, 7, 0}, {kThreeFourFive}, {3, 7, -4}},
    FormulaCase{"RevolveOYKeepsTheAbscissa", Map::RevolveAboutHorizontal, {7, 5, 0}, {kThreeFourFive}, {7, 3, -4}},
    // One turn: TurnX and TurnY mirror, TurnZ rotates.
    FormulaCase{"TurnXAtZeroFlipsTheDepth", Map::TurnX, {9, 5, 2}, {kZero}, {9, 5, -2}},
    FormulaCase{"TurnXMirrorsHeight", Map::TurnX, {9, 5, 0}, {kThreeFourFive}, {9, 3, -4}},
    FormulaCase{"TurnXMirrorsDepth", Map::TurnX, {9, 0, 5}, {kThreeFourFive}, {9, -4, -3}},
    FormulaCase{"TurnYMirrorsAbscissa", Map::TurnY, {5, 9, 0}, {kThreeFourFive}, {3, 9, 4}},
    FormulaCase{"TurnYMirrorsDepth", Map::TurnY, {0, 9, 5}, {kThreeFourFive}, {4, 9, -3}},
    FormulaCase{"TurnZRotatesAbscissa", Map::TurnZ, {5, 0, 9}, {kThreeFourFive}, {3, 4, 9}},
    FormulaCase{"TurnZRotatesHeight", Map::TurnZ, {0, 5, 9}, {kThreeFourFive}, {-4, 3, 9}},
    // Two turns, with T = 0 and then T + d (cos d = 0.6, sin d = 0.8): a rotation by d,
    // the depth sign restored, for the mirrors; a rotation by 2T + d about the depth axis.
    FormulaCase{"TwoTurnsXRotateByTheirDifference", Map::TurnX, {9, 5, 0}, {kZero, kThreeFourFive}, {9, 3, -4}},
    FormulaCase{"TwoTurnsXRotateDepthBack", Map::TurnX, {9, 0, 5}, {kZero, kThreeFourFive}, {9, 4, 3}},
    FormulaCase{"TwoTurnsYRotateByTheirDifference", Map::TurnY, {5, 9, 0}, {kZero, kThreeFourFive}, {3, 9, 4}},
    FormulaCase{"TwoTurnsYRotateDepthBack", Map::TurnY, {0, 9, 5}, {kZero, kThreeFourFive}, {-4, 9, 3}},
    FormulaCase{"TwoTurnsZAddUp", Map::TurnZ, {5, 0, 9}, {kThreeFourFive, kThreeFourFive}, {-1.4, 4.8, 9}}),
    zl::test::CaseName());

} // namespace
