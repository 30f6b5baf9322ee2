#pragma once

#include "geometry/geometry_state.h"
#include "geometry/profile.h"
#include "geometry/sweep.h"
#include "geometry/view_turn.h"
#include "recording_surface.h"
#include "tests/turn_path_option.h"

#include <memory>

// The geometry as a new main window leaves it: StepAngle 0.1, a reset surface.
struct Fixture {
    std::unique_ptr<zl::GeometryState> state = std::make_unique<zl::GeometryState>();
    zl::GeometryState& s = *state;
    RecordingSurface surface;
    RecordingSink out;
    zl::TurnPath path = zl::test::turnPath();   // the path of every turn a test makes

    Fixture()
    {
        s.StepAngle = zl::kStartStepAngle;
        zl::ResetSurface(s, surface);
        zl::resetAtCreation(s, out);
        surface.ops.clear();
    }
    void click(int x, int y) { zl::AddProfilePoint(s, surface, out, x, y); }
    // Five points of a cup-like profile, left of the vertical axis.
    void clickFive()
    {
        const int xs[] = {450, 480, 520, 530, 540};
        const int ys[] = {100, 120, 200, 300, 400};
        for (int i = 0; i < 5; ++i) click(xs[i], ys[i]);
    }
    [[nodiscard]] std::string operator[](zl::Readout r) const { return out[r]; }
};
