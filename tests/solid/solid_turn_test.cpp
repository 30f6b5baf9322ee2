#include "tests/case_table.h"
#include "tests/solid/solid_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

namespace {

using zl::test::covered;
using zl::test::PrintTo;

// Two turns are one where their quaternions agree up to the sign, which turns alike.
void expectSameTurn(const zl::SolidTurn& a, const zl::SolidTurn& b)
{
    const double sign = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z < 0 ? -1.0 : 1.0;
    EXPECT_NEAR(a.w, sign * b.w, 1e-12);
    EXPECT_NEAR(a.x, sign * b.x, 1e-12);
    EXPECT_NEAR(a.y, sign * b.y, 1e-12);
    EXPECT_NEAR(a.z, sign * b.z, 1e-12);
}

struct DragCase {
    const char* name;
    double x0;
    double y0;
    double x1;
    double y1;
};

class Drag : public testing::TestWithParam<DragCase> {};

TEST_P(Drag, ThereAndBackReturnsToTheStart)
{
    const DragCase& c = GetParam();
    const zl::SolidTurn start = zl::composeTurns(zl::turnAbout(1, 2, 3, 40), zl::turnAbout(0, 1, 0, -75));
    // The drag in ten moves and back in ten, as the mouse reports it.
    zl::SolidTurn turn = start;
    const auto at = [&](int k) { return std::pair{c.x0 + (c.x1 - c.x0) * k / 10, c.y0 + (c.y1 - c.y0) * k / 10}; };
    for (int k = 0; k < 10; ++k) {
        turn = zl::composeTurns(turn, zl::trackballTurn(at(k).first, at(k).second, at(k + 1).first, at(k + 1).second));
    }
    for (int k = 10; k > 0; --k) {
        turn = zl::composeTurns(turn, zl::trackballTurn(at(k).first, at(k).second, at(k - 1).first, at(k - 1).second));
    }
    expectSameTurn(turn, start);
}

INSTANTIATE_TEST_SUITE_P(Drags, Drag,
                         testing::Values(DragCase{"AcrossTheMiddle", -0.5, 0.0, 0.5, 0.1},
                                         DragCase{"OffTheBall", 0.9, 0.8, -0.2, -1.4},
                                         DragCase{"RoundTheEdge", 0.7, -0.7, -0.7, 0.7}),
                         zl::test::CaseName{});

TEST(Turn, ThenItsInverseIsTheIdentity)
{
    for (const auto& [x, y, z, degrees] : {std::tuple{0.0, 1.0, 0.0, 5.0}, std::tuple{1.0, -2.0, 0.5, 137.0},
                                           std::tuple{0.0, 0.0, 3.0, -270.0}}) {
        const zl::SolidTurn t = zl::turnAbout(x, y, z, degrees);
        expectSameTurn(zl::composeTurns(t, zl::turnAbout(x, y, z, -degrees)), zl::SolidTurn{});
        expectSameTurn(zl::composeTurns(t, zl::SolidTurn{t.w, -t.x, -t.y, -t.z}), zl::SolidTurn{});
    }
}

TEST(Turn, ComposesInOrder)
{
    // 90° about z carries x to y, then 90° about x carries y to z: x to z, y to −x, z to −y,
    // the turn of 120° about (1, −1, 1). The other order would carry x to y.
    const zl::SolidTurn t = zl::composeTurns(zl::turnAbout(0, 0, 1, 90), zl::turnAbout(1, 0, 0, 90));
    expectSameTurn(t, zl::turnAbout(1, -1, 1, 120));
}

TEST(Trackball, DragToTheRightTurnsTheFrontToTheRight)
{
    // The ball's point under the pointer follows it: about +y, by the angle it moved.
    const zl::SolidTurn t = zl::trackballTurn(0.0, 0.0, 0.1, 0.0);
    expectSameTurn(t, zl::turnAbout(0, 1, 0, std::asin(0.1) * 180 / std::numbers::pi));
}

TEST(Trackball, NoMoveIsNoTurn) { expectSameTurn(zl::trackballTurn(0.3, -0.2, 0.3, -0.2), zl::SolidTurn{}); }

TEST(KeyTurn, FiveDegreesAboutYMovesTheSilhouette)
{
    // A cylinder of radius 30 along the horizontal axis from 50 to 150. Turned by 5° about y
    // its section 10 above the axis (where its half-width is √(30² − 10²)) spans
    // a·cos 5° ± that·sin 5°: the near edge of each flat end moves right.
    zl::PupilWork work;
    work.points = {{50, 0, zl::kRed}, {50, 30, zl::kRed}, {150, 30, zl::kRed}, {150, 0, zl::kRed}};
    work.axis = zl::SweepAxis::OY;
    zl::SolidCamera camera;
    camera.turn = zl::turnAbout(0, 1, 0, 5);
    const double c = std::cos(5 * std::numbers::pi / 180);
    const double s = std::sin(5 * std::numbers::pi / 180);
    const double half = std::sqrt(30.0 * 30.0 - 10.0 * 10.0);
    for (const auto& [picture, from, to] :
         {std::tuple{zl::test::renderPicture(work), 50.0, 150.0},
          std::tuple{zl::test::renderPicture(work, {}, camera), 50 * c - half * s, 150 * c + half * s}}) {
        EXPECT_TRUE(covered(picture, from + 1.5, 10)) << from;
        EXPECT_FALSE(covered(picture, from - 1.5, 10)) << from;
        EXPECT_TRUE(covered(picture, to - 1.5, 10)) << to;
        EXPECT_FALSE(covered(picture, to + 1.5, 10)) << to;
    }
}

} // namespace
