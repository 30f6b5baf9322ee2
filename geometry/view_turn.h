#pragma once

#include "geometry/drawing_surface.h"
#include "geometry/geometry_state.h"
#include "geometry/readout.h"

namespace zl {

// One turn: blanks the surface, maps every stored vertex in place by TurnAngle and draws the
// turned body. TurnX turns about the horizontal axis and keeps BodyX, TurnY about the vertical
// one and keeps BodyY, TurnZ about the depth axis and keeps BodyZ (geometry/axes.h). TurnX and
// TurnY do not rotate: each is a reflection, and two of them, with T and T + d, make a scroll
// step's rotation by d; TurnZ is a rotation (geometry/rotation_formulas.h).
void TurnX(GeometryState& s, DrawingSurface& surface);
void TurnY(GeometryState& s, DrawingSurface& surface);
void TurnZ(GeometryState& s, DrawingSurface& surface);

// The ways a turn goes through the tables, all with the same tables and pixels to the bit:
// one vertex at a time in plain doubles, two at a time (SSE2 where the processor has it),
// four at a time (AVX2, on x86-64 processors that have it).
enum class TurnPath { Plain, TwoLanes, FourLanes };

// Whether this processor and this build can take the path; Plain and TwoLanes always can.
[[nodiscard]] bool hasTurnPath(TurnPath path);
// The path every turn takes from now on: at start the widest this processor has. The tests
// and benchmarks choose each in turn. A path the processor lacks is refused (false).
bool chooseTurnPath(TurnPath path);
[[nodiscard]] TurnPath chosenTurnPath();

inline constexpr double kScrollStepXY = 0.05; // ScrollBar1, ScrollBar2 and the mouse
inline constexpr double kScrollStepZ = 0.01;  // ScrollBar3

// A scroll bar reported `position`: one step of two turns about `axis` (ScrollBar1 the
// vertical axis, ScrollBar2 the horizontal one, ScrollBar3 the depth axis) forward when it
// grew, backward when it shrank, none when equal. The last position is shared by all three bars. True
// when the surface was drawn on, so that the window repaints only a changed picture.
bool scrollStep(GeometryState& s, DrawingSurface& surface, Axis axis, double delta,
                int position);

// The cursor moved over the surface to pixel (X, Y): shows its coordinates and, once a
// body is ready, turns it by the direction of the movement. True when the surface was
// drawn on.
bool mouseMoveOverSurface(GeometryState& s, DrawingSurface& surface, ReadoutSink& out, int X,
                          int Y);

} // namespace zl
