#pragma once

#include "geometry/drawing_surface.h"
#include "geometry/geometry_state.h"
#include "geometry/readout.h"

#include <optional>
#include <string_view>

namespace zl {

inline constexpr Colour kGridColour = 0x313131;
inline constexpr double kStartStepAngle = 0.1;

// The empty surface: black, a grid every 10 pixels, the two axes with their arrow heads
// and labels. Also empties the profile count and makes the drawing colour white.
void ResetSurface(GeometryState& s, DrawingSurface& surface);

// The whole surface black, nothing else; the border takes the current pen colour.
void BlankSurface(DrawingSurface& surface);

// A press on the surface at pixel (X, Y): stores the next profile point, draws it and
// the segment to it, and updates the shape name, the count and the last point.
// The profile holds 100 points; later presses are ignored entirely.
void AddProfilePoint(GeometryState& s, DrawingSurface& surface, ReadoutSink& out, int X, int Y);

struct SurfacePixel {
    int x = 0;
    int y = 0;
};

// The grid node nearest to a press at pixel (x, y) on a surface of width × height pixels,
// an exact half to the even neighbour; always one that lies on the surface.
[[nodiscard]] SurfacePixel nearestGridNode(int x, int y, int width, int height);

// The colour a cell of the 4 x 4 colour grid gives; black for cells outside 0..15.
[[nodiscard]] Colour gridColour(int cell);

// The drawing colour taken from a cell of the 4 x 4 colour grid; cells outside 0..15
// change nothing.
void chooseGridColour(GeometryState& s, int cell);

// The drawing colour from the colour dialog; nothing when the dialog was cancelled.
void chooseDialogColour(GeometryState& s, std::optional<Colour> chosen);

// The "Очистити" command: a fresh grid and a new profile count. The stored points, the
// body and the last-point read-outs stay.
void Clear(GeometryState& s, DrawingSurface& surface, ReadoutSink& out);

// Edit2: StepAngle in the general number format with the user's decimal separator.
void showStepAngle(const GeometryState& s, ReadoutSink& out, std::string_view decimalSeparator);

// The counters a new main window starts from, and its point count read-out.
void resetAtCreation(GeometryState& s, ReadoutSink& out);

} // namespace zl
