#pragma once

#include "geometry/drawing_surface.h"
#include "geometry/geometry_state.h"
#include "geometry/readout.h"

#include <string_view>

namespace zl {

// The three sweeps revolve the profile through a full turn in steps of StepAngle, store
// every rotated copy as a row of the body and draw it over whatever the surface shows.
// Row r lies at r * StepAngle, not at (r - 1) * StepAngle: the angle is advanced before
// the row is made, so a full sweep ends a little past a full turn.
// A sweep stops at the last table row (10000) even when the turn is not complete, so it
// always ends, also with a StepAngle of zero or below.
// The axes carry the pupil's letters, OX the depth axis (geometry/axes.h); the formulas of
// the three are in geometry/rotation_formulas.h.
void RevolveOX(GeometryState& s, DrawingSurface& surface, ReadoutSink& out); // depth axis
void RevolveOZ(GeometryState& s, DrawingSurface& surface, ReadoutSink& out); // vertical axis
void RevolveOY(GeometryState& s, DrawingSurface& surface, ReadoutSink& out); // horizontal axis

inline constexpr double kDensityStep = 0.01;

// "+": a sparser body. The step is plain floating-point arithmetic, never rounded.
void densityUp(GeometryState& s, ReadoutSink& out, std::string_view decimalSeparator);
// "-": a denser body, while StepAngle is still above zero.
void densityDown(GeometryState& s, ReadoutSink& out, std::string_view decimalSeparator);

} // namespace zl
