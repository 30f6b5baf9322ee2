#pragma once

#include "geometry/drawing_surface.h"
#include "geometry/geometry_state.h"
#include "geometry/readout.h"

#include <optional>
#include <string_view>

namespace zl {

// The ways a turn goes through the tables, its kernels, all with the same tables and pixels to
// the bit: one vertex at a time in plain doubles (the reference), two at a time (SSE2 on
// x86-64, else two plain doubles), four at a time (AVX2, on x86-64 processors that have it).
// Every turn is told its path: the program passes the widest this processor has, chosen once
// when its main window is made; the tests and the benchmarks pass each path in turn.
enum class TurnPath { Plain, TwoLanes, FourLanes };

inline constexpr TurnPath kTurnPaths[] = {TurnPath::Plain, TurnPath::TwoLanes, TurnPath::FourLanes};

// Whether this processor and this build can take the path; Plain and TwoLanes always can. A
// path it cannot take is a fault of the caller: a turn asserts in a debug build and takes two
// lanes instead, never an instruction the processor lacks.
[[nodiscard]] bool hasTurnPath(TurnPath path);
// The widest path this processor has: FourLanes where it can, else TwoLanes.
[[nodiscard]] TurnPath widestTurnPath();

// A path's name on a command line ("plain", "two-lanes", "four-lanes"), and the path a name
// names: none for any other text, so that a mistyped name is an error and not another path.
[[nodiscard]] std::string_view turnPathName(TurnPath path);
[[nodiscard]] std::optional<TurnPath> turnPathNamed(std::string_view name);

// One turn: blanks the surface, maps every stored vertex in place by TurnAngle and draws the
// turned body. TurnX turns about the horizontal axis and keeps BodyX, TurnY about the vertical
// one and keeps BodyY, TurnZ about the depth axis and keeps BodyZ (geometry/axes.h). TurnX and
// TurnY do not rotate: each is a reflection, and two of them, with T and T + d, make a scroll
// step's rotation by d; TurnZ is a rotation (geometry/rotation_formulas.h).
void TurnX(GeometryState& s, DrawingSurface& surface, TurnPath path);
void TurnY(GeometryState& s, DrawingSurface& surface, TurnPath path);
void TurnZ(GeometryState& s, DrawingSurface& surface, TurnPath path);

inline constexpr double kScrollStepXY = 0.05; // ScrollBar1, ScrollBar2 and the mouse
inline constexpr double kScrollStepZ = 0.01;  // ScrollBar3

// A scroll bar reported `position`: one step of two turns about `axis` (ScrollBar1 the
// vertical axis, ScrollBar2 the horizontal one, ScrollBar3 the depth axis) forward when it
// grew, backward when it shrank, none when equal. The last position is shared by all three
// bars. True when the surface was drawn on, so that the window repaints only a changed picture.
bool scrollStep(GeometryState& s, DrawingSurface& surface, Axis axis, double delta, int position,
                TurnPath path);

// The cursor moved over the surface to pixel (X, Y): shows its coordinates and, once a
// body is ready, turns it by the direction of the movement. True when the surface was
// drawn on.
bool mouseMoveOverSurface(GeometryState& s, DrawingSurface& surface, ReadoutSink& out, int X, int Y,
                          TurnPath path);

} // namespace zl
