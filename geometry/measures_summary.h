#pragma once

#include "geometry/body_measures.h"

#include <optional>
#include <vector>

namespace zl {

// What the measures window says of a body, as values and ids; the window chooses the
// words and writes the numbers.

// The body's name at the head of the window.
enum class BodyName {
    NoBody,         // nothing revolved yet
    TooFewPoints,
    NoSurface,
    FlatDisc,       // OX, a profile through the origin
    FlatRing,       // OX
    Cylinder,
    Cone,
    Frustum,
    Disc,
    Ring,
    CylinderSide,   // one curved piece and no base: a profile drawn back over itself
    ConeSide,
    FrustumSide,
    Composite,      // of as many pieces as the body has
};

[[nodiscard]] BodyName bodyName(const BodyMeasures& m);

// The letters of the textbook's drawings.
enum class Dimension {
    Radius,       // R, the greater radius
    InnerRadius,  // r, the lesser one
    Height,       // H
    Slant,        // l
};

struct Measure {
    Dimension dimension;
    double value;
};

// The body's dimensions, as the textbook gives them for its bodies ("R = 3, H = 5"): from
// the first and last pieces of its one curved surface, or its one flat face, either of
// which may be drawn in several segments. None for a composite body.
[[nodiscard]] std::vector<Measure> bodyDimensions(const BodyMeasures& m);

// One piece's dimensions, in the order R, r, H, l of those it has.
[[nodiscard]] std::vector<Measure> pieceDimensions(const Piece& p);

// What the window explains beside the measures, in the order it explains them.
enum class MeasuresNote {
    DrawAndRevolve,     // before any sweep
    TwoDistinctPoints,  // too few points
    ProfileOnAxis,      // the profile lies on m.axis
    SweepsFlatDisc,     // OX: a disc, not a body
    SweepsFlatRing,
    CrossesAxis,        // the body is what both sides sweep
    OverlapsCounted,    // each place of the surface counted once
    OutlineCrosses,     // the half-section is not bounded once: areas only
};

[[nodiscard]] std::vector<MeasuresNote> measuresNotes(const BodyMeasures& m);

// The profile's vertices off the grid's nodes the window tells of: none before a sweep.
[[nodiscard]] int offGridVertices(const BodyMeasures& m);

// What the picture beside the measures shows.
enum class SectionPicture { None, AxialSection, SweptDisc, SweptRing };

[[nodiscard]] SectionPicture sectionPicture(const BodyMeasures& m);

// Where the volume is given, and whether as the integral of the pieces' shares too.
[[nodiscard]] bool hasVolume(const BodyMeasures& m);
[[nodiscard]] bool volumeAsIntegral(const BodyMeasures& m);

// The axial section of a body with a volume, as the figure the textbook names: a
// cylinder's rectangle 2R × H, a cone's triangle ½ · 2R · H, a frustum's trapezoid
// (2R + 2r) / 2 · H, and for any other body only its area.
struct AxialSectionFigure {
    enum class Shape { Rectangle, Triangle, Trapezoid, Other };
    Shape shape = Shape::Other;
    double base = 0.0;    // 2R
    double top = 0.0;     // 2r, for the trapezoid
    double height = 0.0;  // H
    double area = 0.0;
};

[[nodiscard]] AxialSectionFigure axialSectionFigure(const BodyMeasures& m);

// The distance from the axis along a curved piece, a linear function of the place a
// along the axis: r(a) = constant + slope · a for from ≤ a ≤ to.
struct RadiusFunction {
    double constant = 0.0;
    double slope = 0.0;
    double from = 0.0;
    double to = 0.0;
};

// None for a flat piece.
[[nodiscard]] std::optional<RadiusFunction> radiusFunction(const Piece& p);

// Each piece's share of the volume, signed against the sum of them all, so that the
// direction the profile was drawn in does not turn a whole body's share negative. None
// where the body has no volume or the shares do not add up to it.
[[nodiscard]] std::vector<std::optional<PiValue>> volumeShares(const BodyMeasures& m);

} // namespace zl
