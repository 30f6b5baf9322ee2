/*
 * Runs the geometry operations in sequence on one shared state, drawing to a null surface and
 * sink, and expects the allocation counter to end where it started.
 */
#include "geometry/profile.h"
#include "geometry/sweep.h"
#include "geometry/view_turn.h"
#include "null_surface.h"

#include "tests/counting_allocator.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Geometry, OperationsAllocateNothing)
{
    auto state = std::make_unique<zl::GeometryState>();
    zl::GeometryState& s = *state;
    NullSurface surface;
    NullSink out;

    // Read after make_unique, so the state's own heap block is not counted against the operations.
    const long before = zl::test::allocations.load();
    s.StepAngle = zl::kStartStepAngle;
    zl::ResetSurface(s, surface);
    zl::resetAtCreation(s, out);
    zl::showStepAngle(s, out, ",");
    // The 101 points run from (0, 600) to (300, 400).
    for (int i = 0; i < 101; ++i) zl::AddProfilePoint(s, surface, out, i * 3, 600 - i * 2);
    zl::chooseGridColour(s, 4);
    zl::chooseDialogColour(s, zl::Colour{0x102030});
    zl::RevolveOX(s, surface, out);
    zl::RevolveOY(s, surface, out);
    zl::RevolveOZ(s, surface, out);
    zl::densityUp(s, out, ".");
    zl::densityDown(s, out, ".");
    for (const zl::TurnPath path : zl::kTurnPaths) {
        // Paths that hasTurnPath rejects are skipped, so a run covers only the accepted ones.
        if (!zl::hasTurnPath(path)) continue;
        // The state is shared between paths, so a position left by the previous one is cleared.
        s.LastScrollPos = 0;
        zl::TurnX(s, surface, path);
        zl::TurnY(s, surface, path);
        zl::TurnZ(s, surface, path);
        zl::scrollStep(s, surface, zl::Axis::Horizontal, zl::kScrollStepXY, 5, path);
        zl::scrollStep(s, surface, zl::Axis::Depth, zl::kScrollStepZ, 2, path);
        s.LastMouseX = s.LastMouseY = 0;
        zl::mouseMoveOverSurface(s, surface, out, 3, 4, path);
        zl::mouseMoveOverSurface(s, surface, out, 6, 7, path);
    }
    zl::Clear(s, surface, out);
    EXPECT_EQ(zl::test::allocations.load() - before, 0);
}

} // namespace
