#pragma once

#include "geometry/body_measures.h"

#include <vector>

namespace zl {

// A piece's development laid out to be cut from paper and glued into a model of the body:
// in millimetres, a grid cell a centimetre, unless the piece does not fit on the page; then
// it is drawn smaller by the least whole factor that fits, which the sheet says.
struct SheetPoint {
    double x = 0;   // millimetres right of the sheet's origin
    double y = 0;   // millimetres below it
};

// A measure the sheet writes beside the figure: a length in centimetres at 1 cell = 1 cm,
// or the sectors' angle in degrees. The circumference keeps its multiple of π.
struct SheetMeasure {
    enum class Kind { Circumference, Height, Slant, Radius, InnerRadius, Angle };
    Kind kind;
    PiValue value;
};

struct DevelopmentSheet {
    std::vector<SheetPoint> outline;                 // the line to cut along, closed
    std::vector<SheetPoint> innerOutline;            // a ring's hole, closed; empty for none
    std::vector<std::vector<SheetPoint>> glueTabs;   // each a flap along an edge, closed
    int reduction = 1;                               // 1: 1 cell = 1 cm; 2: half that, ...
    double width = 0;                                // the bounding box, tabs included
    double height = 0;
    std::vector<SheetMeasure> measures;              // what the sheet writes beside it
};

inline constexpr double kMillimetresPerCell = 10.0;
inline constexpr double kGlueTabWidth = 8.0;   // millimetres

// The sheet of `piece`'s development within an area of `width` × `height` millimetres.
[[nodiscard]] DevelopmentSheet developmentSheet(const Piece& piece, double width, double height);

} // namespace zl
