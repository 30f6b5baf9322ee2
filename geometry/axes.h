#pragma once

#include <string_view>

namespace zl {

// The three axes of space, named once. The drawing surface shows two of them; the third
// points out of the screen, towards the pupil:
//
//   axis         pupil's name   sweep       body table   turn    label on the surface
//   horizontal   OY             RevolveOY   BodyX        TurnX   "Y", positive to the right
//   vertical     OZ             RevolveOZ   BodyY        TurnY   "Z", positive upward
//   depth        OX             RevolveOX   BodyZ        TurnZ   none
//
// Two letterings meet here, and neither can change: the pupil's, on the surface and on the
// revolve buttons ("|| OX" revolves about the depth axis), and the screen's, which names the
// body tables and the turns (X horizontal, Y vertical, Z depth). So BodyX holds what the
// surface labels "Y", and RevolveOX revolves about the axis that TurnZ turns about. The code
// names an axis by what it is, Axis::Depth and not a letter, wherever a letter could mislead.
// The axes follow the order of the tables: BodyX, BodyY, BodyZ.
enum class Axis { Horizontal, Vertical, Depth };

// The axis the last sweep revolved the profile about, in the pupil's letters: the axis of the
// body as a work (saved in its file, measured, shown solid). None before any sweep.
enum class SweepAxis { None, OX, OY, OZ };

// The axis of space a sweep revolves about.
[[nodiscard]] constexpr SweepAxis sweepAxis(Axis axis)
{
    switch (axis) {
    case Axis::Horizontal: return SweepAxis::OY;
    case Axis::Vertical: return SweepAxis::OZ;
    case Axis::Depth: return SweepAxis::OX;
    }
    return SweepAxis::None;
}

// "OX", "OY" or "OZ", as the revolve buttons name the axis; empty for None.
[[nodiscard]] constexpr std::string_view sweepAxisName(SweepAxis axis)
{
    switch (axis) {
    case SweepAxis::OX: return "OX";
    case SweepAxis::OY: return "OY";
    case SweepAxis::OZ: return "OZ";
    case SweepAxis::None: break;
    }
    return {};
}

} // namespace zl
