#include "tests/case_table.h"
#include "tests/drawn_profile.h"

#include "solid/solid_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using zl::test::work;

using zl::test::PrintTo;

TEST(DiscSum, CylinderIsExactAtAnyCount)
{
    // Radius 4, height 10, about the vertical axis: 160π, whatever the number of discs.
    const zl::PupilWork cylinder = work({{0, 50}, {40, 50}, {40, -50}, {0, -50}}, zl::SweepAxis::OZ);
    for (const int n : {1, 7, 200}) {
        const zl::DiscSum s = zl::discSum(cylinder, n);
        ASSERT_TRUE(s.defined) << n;
        EXPECT_NEAR(s.exactVolume, 160 * std::numbers::pi, 1e-9) << n;
        EXPECT_NEAR(s.discsVolume, s.exactVolume, 1e-9 * s.exactVolume) << n;
        EXPECT_NEAR(s.differencePercent, 0.0, 1e-9) << n;
    }
}

struct ConvergingCase {
    const char* name;
    zl::PupilWork work;
};

class Converging : public testing::TestWithParam<ConvergingCase> {};

TEST_P(Converging, ErrorShrinksTowardsTheIntegral)
{
    const ConvergingCase& c = GetParam();
    double previous = 1e300;
    for (const int n : {1, 2, 5, 10, 50, 200}) {
        const zl::DiscSum s = zl::discSum(c.work, n);
        ASSERT_TRUE(s.defined) << n;
        EXPECT_NEAR(s.differencePercent, (s.discsVolume - s.exactVolume) / s.exactVolume * 100, 1e-9) << n;
        EXPECT_LT(std::abs(s.differencePercent), previous) << n;
        previous = std::abs(s.differencePercent);
    }
    EXPECT_LT(previous, 0.1);
}

std::vector<zl::ProfilePoint> halfCircle()
{
    std::vector<zl::ProfilePoint> points;
    for (int k = 0; k <= 20; ++k) {
        const double t = std::numbers::pi * k / 20;
        points.push_back({static_cast<int>(std::lround(100 * std::sin(t))), static_cast<int>(std::lround(100 * std::cos(t)))});
    }
    return points;
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, Converging,
    testing::Values(ConvergingCase{"Cone", work({{0, 80}, {60, -60}}, zl::SweepAxis::OZ)},
                    // Each disc's radius at its middle is then the exact one of its piece: the
                    // error falls as 1/n² on every piece, not only on the cone's.
                    ConvergingCase{"SphereLike", work(halfCircle(), zl::SweepAxis::OZ)},
                    // Folded onto one side, the two cones meet tip to tip where it crosses.
                    ConvergingCase{"AcrossTheAxis", work({{-100, 40}, {100, -60}}, zl::SweepAxis::OY)},
                    // A cavity: each disc a ring at its middle.
                    ConvergingCase{"Hollow", work({{20, 50}, {60, 50}, {40, -50}, {10, -50}, {20, 50}}, zl::SweepAxis::OZ)}),
    zl::test::CaseName{});

TEST(DiscSum, UndefinedWithoutAVolume)
{
    const zl::PupilWork cone = work({{0, 80}, {60, -60}}, zl::SweepAxis::OZ);
    EXPECT_FALSE(zl::discSum(cone, 0).defined);
    EXPECT_FALSE(zl::discSum(work(cone.points, zl::SweepAxis::None), 10).defined);
    EXPECT_FALSE(zl::discSum(work({{30, 0}, {100, 20}}, zl::SweepAxis::OX), 10).defined);
    EXPECT_FALSE(zl::discSum(work({{0, 50}, {0, -50}}, zl::SweepAxis::OZ), 10).defined);
}

} // namespace
