#pragma once

#include "common/pi_value.h"
#include "geometry/geometry_state.h"

#include <span>
#include <vector>

namespace zl {

// One grid cell of the surface is the unit of every measure.
inline constexpr double kPixelsPerUnit = kGridSpacing;

// A point of the drawing plane in units: h to the right (the read-outs' Y), v up (Z).
struct PlanePoint {
    double h = 0.0;
    double v = 0.0;
};

enum class PieceKind { Disc, Ring, Cylinder, Cone, Frustum };

[[nodiscard]] inline bool isCurved(PieceKind k)
{
    return k == PieceKind::Cylinder || k == PieceKind::Cone || k == PieceKind::Frustum;
}

// The development of a piece's surface laid flat, in units.
struct Development {
    enum class Shape { Rectangle, Sector, RingSector, Disc, Ring };
    Shape shape = Shape::Disc;
    PiValue width;            // a rectangle's 2πR
    double height = 0.0;      // a rectangle's H
    double outerRadius = 0.0; // a sector's l, a ring sector's outer radius, a disc's R
    double innerRadius = 0.0; // a ring sector's or ring's inner radius
    double angle = 0.0;       // degrees, for the sectors
};

// The surface one segment of the profile sweeps (or one half of a segment that crosses the
// axis). `radius1`/`radius2` are the distances from the axis at its two ends, as drawn.
struct Piece {
    PieceKind kind = PieceKind::Disc;
    int segment = 0;          // the segment from point `segment` to point `segment + 1`
    int side = 1;             // the side of the axis it was drawn on: 1 or −1
    double along1 = 0.0;      // the coordinate along the axis at each end
    double along2 = 0.0;
    double radius1 = 0.0;
    double radius2 = 0.0;
    double height = 0.0;      // |Δ along the axis|
    double slant = 0.0;       // the segment's length l
    PiValue area;
    PiValue volume;           // signed slab π/3 · Δa · (r1² + r1·r2 + r2²); its sum is V
    Development development;

    [[nodiscard]] double greaterRadius() const { return radius1 > radius2 ? radius1 : radius2; }
    [[nodiscard]] double lesserRadius() const { return radius1 > radius2 ? radius2 : radius1; }
};

// A disc that closes the body where an end point of the profile lies off the axis; a ring
// where the body covers its middle from both sides.
struct ClosingDisc {
    double along = 0.0;
    double radius = 0.0;
    double innerRadius = 0.0;
    PiValue area;
};

enum class BodyStatus {
    NoSweep,      // nothing revolved yet
    TooFewPoints, // fewer than two points
    NoSurface,    // the profile lies on the axis, or is one point: it sweeps no surface
    Measured,     // OY or OZ
    FlatRing,     // OX: the profile turns in its own plane
};

enum class NoVolumeReason { None, OutlineCrosses };

enum class BodyShape { Cylinder, Cone, Frustum, Disc, Ring, Composite };

struct BodyMeasures {
    SweepAxis axis = SweepAxis::None;
    BodyStatus status = BodyStatus::NoSweep;
    BodyShape shape = BodyShape::Composite;
    std::vector<Piece> pieces;
    std::vector<ClosingDisc> closingDiscs;
    PiValue lateralArea;      // the curved pieces
    PiValue flatPieceArea;    // the discs and rings among the pieces
    PiValue baseArea;         // flat pieces and closing discs
    PiValue totalArea;
    NoVolumeReason noVolume = NoVolumeReason::None;
    PiValue volume;           // where noVolume is None
    // The profile has points on both sides of the axis: the body is what both sides sweep.
    bool crossesAxis = false;
    // Pieces lay on one another, or inside the body: each place of the surface is counted
    // once, and the surface inside the body not at all.
    bool overlapsCounted = false;
    // The pieces' volumes add up to the body's (their signs taken against the sum's).
    bool sharesAddUp = true;
    double axialSectionArea = 0.0; // 2A, where noVolume is None

    // Pappus and Guldin, from the half-section's area and centroid and from the profile's
    // length and centroid, worked out apart from the pieces.
    double halfSectionArea = 0.0;
    double sectionCentroidDistance = 0.0;
    double pappusVolume = 0.0;
    double profileLength = 0.0;
    double profileCentroidDistance = 0.0;
    double pappusArea = 0.0;  // the area the profile sweeps: lateral and flat pieces

    // Pictures, in drawing-plane units: the profile, the half-section's outline and its
    // mirror image in the axis.
    std::vector<PlanePoint> profile;
    std::vector<PlanePoint> halfSection;
    std::vector<PlanePoint> mirroredSection;

    // The profile's vertices that lie off the grid's nodes: a hand cannot click a node to
    // the pixel, and a vertex one pixel off turns a cylinder into a composite body.
    int verticesOffGrid = 0;

    // OX: the flat ring.
    double innerRadius = 0.0;
    double outerRadius = 0.0;
    PiValue ringArea;
};

// The measures of the profile's points revolved about `axis`, in units of one grid cell.
[[nodiscard]] BodyMeasures measureBody(std::span<const ProfilePoint> points, SweepAxis axis);

// The points the body is made of: the first BodyPointCount of the profile.
[[nodiscard]] std::span<const ProfilePoint> bodyPoints(const GeometryState& s);

} // namespace zl
