/*
 * Checks the three sweeps that revolve the clicked profile into the body tables, and the step
 * angle that decides how many rows they fill. A sweep writes and draws row r at angle r ×
 * StepAngle, and ends with the first row past 2π or at the last table row. StepAngle therefore has
 * to be set before the sweep runs.
 */
#include "fixture.h"
#include "tests/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using zl::Readout;

namespace {

using zl::test::PrintTo;

using SweepFn = void (*)(zl::GeometryState&, zl::DrawingSurface&, zl::ReadoutSink&);

// label9 is the expected vertex read-out, rows × (points - 1): 63 × 4 = 252 for five points, 0 for
// one and -63 for none.
struct RowCase {
    const char* name;
    int points;
    double stepAngle;
    int rows;
    const char* label9;
};

class SweepRows : public testing::TestWithParam<RowCase> {};

TEST_P(SweepRows, EndAtTheFirstRowPastAFullTurn)
{
    const auto& c = GetParam();
    for (SweepFn sweep : {&zl::RevolveOX, &zl::RevolveOZ, &zl::RevolveOY}) {
        Fixture f;
        for (int i = 0; i < c.points; ++i) f.click(460 + 10 * i, 250 - 20 * i);
        f.s.StepAngle = c.stepAngle;
        // These start away from 0 to make the sweep's reset of them visible.
        f.s.TurnAngle = 3.0;
        f.s.LastMouseX = 77;
        f.s.LastMouseY = 88;
        f.surface.ops.clear();
        sweep(f.s, f.surface, f.out);
        EXPECT_EQ(f.s.StepCount, c.rows);
        EXPECT_EQ(f[Readout::BodyVertexCount], c.label9);
        EXPECT_EQ(f[Readout::ProfileShape], "");
        EXPECT_TRUE(f.s.BodyReady);
        EXPECT_EQ(f.s.TurnAngle, 0.0);
        EXPECT_EQ(f.s.LastMouseX, 0);
        EXPECT_EQ(f.s.LastMouseY, 0);
        // One MoveTo per row, one LineTo per vertex.
        EXPECT_EQ(f.surface.count("MoveTo"), c.points > 0 ? c.rows : 0);
        // A row's first point gets a LineTo as well as the MoveTo, so five points in 63 rows make
        // 315 lines.
        EXPECT_EQ(f.surface.count("LineTo"), c.points * c.rows);
    }
}

// Row 62 at step 0.1 reaches 6.2, short of 2π, and row 63 reaches 6.3. At 0.00062832 it is row
// 10000 that passes, at 6.2832, so the turn is completed exactly on the last table row.
INSTANTIATE_TEST_SUITE_P(Bodies, SweepRows, testing::Values(
    RowCase{"FivePointsAtStartStep", 5, 0.1, 63, "252"},
    RowCase{"NoPointsShowsMinusRows", 0, 0.1, 63, "-63"},
    RowCase{"OnePointShowsZero", 1, 0.1, 63, "0"},
    RowCase{"FinerStep", 2, 0.05, 126, "126"},
    RowCase{"FinestCommonStep", 2, 0.01, 629, "629"},
    RowCase{"LargestBodyFillsTheTable", 2, 0.00062832, 10000, "10000"}),
    zl::test::CaseName());

TEST(Sweep, RowsLieAtMultiplesOfTheStepWithExactDepthSigns)
{
    Fixture f;
    f.click(450 + 100, 300 - 40); // px = 100, py = 40
    f.click(450 + 30, 300 - 70);
    const double a = 0.1 * 3; // row 3
    // The angle is added up step by step here; the assertion below ties it to the product 0.1 × 3.
    const double C = std::cos(0.1 + 0.1 + 0.1);
    const double S = std::sin(0.1 + 0.1 + 0.1);
    ASSERT_NEAR(C, std::cos(a), 1e-15);

    zl::RevolveOX(f.s, f.surface, f.out);
    EXPECT_DOUBLE_EQ(f.s.BodyX.at(3, 1), C * 100 - S * 40);
    EXPECT_DOUBLE_EQ(f.s.BodyY.at(3, 1), S * 100 + C * 40);
    EXPECT_EQ(f.s.BodyZ.at(3, 1), 0.0);

    // Each sweep starts from the profile and not from the body before it, so 100 and 40 are still
    // the inputs.
    zl::RevolveOZ(f.s, f.surface, f.out);
    EXPECT_DOUBLE_EQ(f.s.BodyX.at(3, 1), C * 100);
    EXPECT_EQ(f.s.BodyY.at(3, 1), 40.0);
    EXPECT_DOUBLE_EQ(f.s.BodyZ.at(3, 1), -S * 100);

    zl::RevolveOY(f.s, f.surface, f.out);
    EXPECT_EQ(f.s.BodyX.at(3, 1), 100.0);
    EXPECT_DOUBLE_EQ(f.s.BodyY.at(3, 1), C * 40);
    EXPECT_DOUBLE_EQ(f.s.BodyZ.at(3, 1), -S * 40);

    // About OX after the others leaves no depth behind.
    zl::RevolveOX(f.s, f.surface, f.out);
    // The sweep about OY left -S * 40 in the first column, so the depth has to be written as 0 in
    // each row, not just skipped.
    for (int r = 1; r <= f.s.StepCount; ++r) {
        ASSERT_EQ(f.s.BodyZ.at(r, 1), 0.0);
        ASSERT_EQ(f.s.BodyZ.at(r, 2), 0.0);
    }
}

TEST(Sweep, DrawsEachRowAsAPolylineInThePointColours)
{
    Fixture f;
    f.click(500, 300);
    zl::chooseGridColour(f.s, 9);
    f.click(550, 200);
    f.surface.ops.clear();
    f.s.StepAngle = 4.0; // two rows: 4 and 8 rad
    zl::RevolveOY(f.s, f.surface, f.out);
    // Row 1 at angle 4: the first point lies on the horizontal axis, the second at
    // y = cos(4) * 100.
    const int y2 = zl::roundHalfEven(300 - std::cos(4.0) * 100);
    ASSERT_EQ(f.s.StepCount, 2);
    EXPECT_EQ(f.surface.ops[0], "Pen(FFFFFF)");
    EXPECT_EQ(f.surface.ops[1], "MoveTo(500,300)");
    EXPECT_EQ(f.surface.ops[2], "LineTo(500,300)");
    EXPECT_EQ(f.surface.ops[3], "Pen(0000FF)");
    // cos(4) is about -0.654, which puts the second point below the axis, at pixel 365.
    EXPECT_EQ(f.surface.ops[4], "LineTo(550," + std::to_string(y2) + ")");
    // The sweep does not clear the surface.
    EXPECT_EQ(f.surface.count("Rectangle"), 0);
    EXPECT_TRUE(f.s.PenPlaced);
}

struct GuardCase {
    const char* name;
    double stepAngle;
};

class SweepGuard : public testing::TestWithParam<GuardCase> {};

// None of these steps passes 2π within the table: even 0.0006 reaches just 6.0 at row 10000. The
// row limit is then what ends the loop, and two points give 10000 × 1 vertices.
TEST_P(SweepGuard, StopsAtTheLastTableRow)
{
    Fixture f;
    f.click(460, 290);
    f.click(470, 280);
    f.s.StepAngle = GetParam().stepAngle;
    zl::RevolveOZ(f.s, f.surface, f.out);
    EXPECT_EQ(f.s.StepCount, zl::kMaxBodyRows);
    EXPECT_EQ(f[Readout::BodyVertexCount], "10000");
    EXPECT_EQ(f.s.TurnAngle, 0.0);
}

double afterPresses(double start, int times)
{
    for (int i = 0; i < times; ++i) start -= 0.01;
    return start;
}

INSTANTIATE_TEST_SUITE_P(Steps, SweepGuard, testing::Values(
    GuardCase{"Zero", 0.0},
    GuardCase{"TinyRemainder", afterPresses(0.1, 10)},
    GuardCase{"Negative", afterPresses(0.1, 11)},
    GuardCase{"JustBelowTheTable", 0.0006}),
    zl::test::CaseName());

TEST(Density, DriftsInPlainFloatingPoint)
{
    Fixture f;
    for (int i = 0; i < 5; ++i) zl::densityUp(f.s, f.out, ".");
    EXPECT_EQ(f.s.StepAngle, 0.15000000000000002);
    EXPECT_EQ(f[Readout::StepAngle], "0.15");

    f.s.StepAngle = 0.1;
    for (int i = 0; i < 10; ++i) zl::densityDown(f.s, f.out, ",");
    // The remainder is still above 0, so one more press is accepted and takes the step to about
    // -0.01. From there a press changes nothing.
    EXPECT_GT(f.s.StepAngle, 0.0);
    EXPECT_LT(f.s.StepAngle, 1e-16);
    EXPECT_EQ(f[Readout::StepAngle], "1,04083408558608E-17");

    zl::densityDown(f.s, f.out, ",");
    const double negative = f.s.StepAngle;
    EXPECT_NEAR(negative, -0.01, 1e-15);
    // Emptying the sink shows that the refused press still writes its read-out.
    f.out.shown.clear();
    zl::densityDown(f.s, f.out, ",");
    EXPECT_EQ(f.s.StepAngle, negative);
    EXPECT_EQ(f[Readout::StepAngle], "-0,00999999999999999");
}

} // namespace
