/*
 * Turns measures already taken of a body into what is said about it: a name, the dimensions to
 * list, notes, the kind of section picture, and the terms of the volume integral. The functions
 * only read the BodyMeasures or Piece they are given and share no state, so they can be called in
 * any order. Those that describe the whole body look at its status first and at its shape only
 * once it is Measured. Dimensions of round bodies and of their axial section both come from
 * curvedExtent, so the two agree.
 */
#include "geometry/measures_summary.h"

#include <algorithm>
#include <cmath>

namespace zl {

namespace {

// The body of the textbook as a whole: its dimensions from the first and last pieces of
// its one curved surface, which may be drawn in several segments.
struct Extent {
    double big = 0.0;
    double small = 0.0;
    double height = 0.0;
    double slant = 0.0;
};

// Relies on the pieces standing in profile order, since only the outer ends of the first and last
// curved ones are read. A cone drawn as radius 6 to 3 to 0 over 4 + 4 of height gives big 6, small
// 0, height 8 and slant 5 + 5 = 10. Without a curved piece everything stays 0.
Extent curvedExtent(const BodyMeasures& m)
{
    Extent e;
    const Piece* first = nullptr;
    const Piece* last = nullptr;
    for (const Piece& p : m.pieces) {
        if (!isCurved(p.kind)) continue;
        if (first == nullptr) first = &p;
        last = &p;
        e.slant += p.slant;
    }
    if (first == nullptr) return e;
    const double r1 = first->radius1;
    const double r2 = last->radius2;
    e.big = std::max(r1, r2);
    e.small = std::min(r1, r2);
    // The profile may run either way along the axis, so the difference can be negative.
    e.height = std::abs(last->along2 - first->along1);
    return e;
}

} // namespace

BodyName bodyName(const BodyMeasures& m)
{
    switch (m.status) {
    case BodyStatus::NoSweep: return BodyName::NoBody;
    case BodyStatus::TooFewPoints: return BodyName::TooFewPoints;
    case BodyStatus::NoSurface: return BodyName::NoSurface;
    // A profile through the origin sweeps a whole disc.
    case BodyStatus::FlatRing: return m.innerRadius == 0.0 ? BodyName::FlatDisc : BodyName::FlatRing;
    case BodyStatus::Measured: break;
    }
    switch (m.shape) {
    case BodyShape::Cylinder: return BodyName::Cylinder;
    case BodyShape::Cone: return BodyName::Cone;
    case BodyShape::Frustum: return BodyName::Frustum;
    case BodyShape::Disc: return BodyName::Disc;
    case BodyShape::Ring: return BodyName::Ring;
    case BodyShape::Composite: break;
    }
    // One curved piece and no base: a profile drawn back over itself sweeps the surface alone.
    if (m.pieces.size() == 1 && m.closingDiscs.empty()) {
        // Exactly one piece is known here, so front() exists; a flat one falls through to
        // Composite.
        switch (m.pieces.front().kind) {
        case PieceKind::Cylinder: return BodyName::CylinderSide;
        case PieceKind::Cone: return BodyName::ConeSide;
        case PieceKind::Frustum: return BodyName::FrustumSide;
        case PieceKind::Disc:
        case PieceKind::Ring: break;
        }
    }
    return BodyName::Composite;
}

std::vector<Measure> bodyDimensions(const BodyMeasures& m)
{
    using D = Dimension;
    if (m.status == BodyStatus::FlatRing) {
        if (m.innerRadius == 0.0) return {{D::Radius, m.outerRadius}};
        return {{D::Radius, m.outerRadius}, {D::InnerRadius, m.innerRadius}};
    }
    if (m.status != BodyStatus::Measured) return {};
    if (m.shape == BodyShape::Disc || m.shape == BodyShape::Ring) {
        // One flat face, which may be drawn in several segments.
        double big = 0.0;
        // Starts from a real radius, as a minimum started at 0 would stay there. A ring drawn as 5
        // to 3 and 3 to 2 gives 5 and 2. A Disc or Ring shape must therefore have at least one
        // piece.
        double small = m.pieces.front().lesserRadius();
        for (const Piece& p : m.pieces) {
            big = std::max(big, p.greaterRadius());
            small = std::min(small, p.lesserRadius());
        }
        if (m.shape == BodyShape::Disc) return {{D::Radius, big}};
        return {{D::Radius, big}, {D::InnerRadius, small}};
    }
    const Extent e = curvedExtent(m);
    switch (m.shape) {
    case BodyShape::Cylinder: return {{D::Radius, e.big}, {D::Height, e.height}};
    case BodyShape::Cone: return {{D::Radius, e.big}, {D::Height, e.height}, {D::Slant, e.slant}};
    case BodyShape::Frustum:
        return {{D::Radius, e.big}, {D::InnerRadius, e.small}, {D::Height, e.height}, {D::Slant, e.slant}};
    // A composite body has no single set of dimensions, so the list is empty.
    default: return {};
    }
}

std::vector<Measure> pieceDimensions(const Piece& p)
{
    using D = Dimension;
    const Measure R{D::Radius, p.greaterRadius()};
    const Measure r{D::InnerRadius, p.lesserRadius()};
    const Measure H{D::Height, p.height};
    const Measure l{D::Slant, p.slant};
    switch (p.kind) {
    case PieceKind::Disc: return {R};
    case PieceKind::Ring: return {R, r};
    case PieceKind::Cylinder: return {R, H};
    case PieceKind::Cone: return {R, H, l};
    case PieceKind::Frustum: return {R, r, H, l};
    }
    return {};
}

std::vector<MeasuresNote> measuresNotes(const BodyMeasures& m)
{
    using N = MeasuresNote;
    switch (m.status) {
    case BodyStatus::NoSweep: return {N::DrawAndRevolve};
    case BodyStatus::TooFewPoints: return {N::TwoDistinctPoints};
    case BodyStatus::NoSurface: return {N::ProfileOnAxis};
    case BodyStatus::FlatRing: return {m.innerRadius == 0.0 ? N::SweepsFlatDisc : N::SweepsFlatRing};
    case BodyStatus::Measured: break;
    }
    // A body not bounded once has only that to say.
    if (m.noVolume == NoVolumeReason::OutlineCrosses) return {N::OutlineCrosses};
    std::vector<MeasuresNote> notes;
    if (m.crossesAxis) notes.push_back(N::CrossesAxis);
    if (m.overlapsCounted) notes.push_back(N::OverlapsCounted);
    return notes;
}

// Before a sweep the count is reported as 0, whatever the field holds.
int offGridVertices(const BodyMeasures& m) { return m.status == BodyStatus::NoSweep ? 0 : m.verticesOffGrid; }

SectionPicture sectionPicture(const BodyMeasures& m)
{
    switch (m.status) {
    case BodyStatus::Measured: return SectionPicture::AxialSection;
    case BodyStatus::FlatRing: return m.innerRadius == 0.0 ? SectionPicture::SweptDisc : SectionPicture::SweptRing;
    default: return SectionPicture::None;
    }
}

bool hasVolume(const BodyMeasures& m) { return m.status == BodyStatus::Measured && m.noVolume == NoVolumeReason::None; }

// At least one curved piece is required, because a flat face has no extent along the axis to
// integrate over.
bool volumeAsIntegral(const BodyMeasures& m)
{
    // The slabs the shares are, each π∫ r²(a) da over its piece, add up to the volume.
    return hasVolume(m) && m.sharesAddUp
        && std::any_of(m.pieces.begin(), m.pieces.end(), [](const Piece& p) { return isCurved(p.kind); });
}

// Base and top are diameters: radii 5 and 2 give 10 and 4, and a cone's top is 0. The area is the
// measured one, not worked out from these lengths, so it also serves shapes marked Other.
AxialSectionFigure axialSectionFigure(const BodyMeasures& m)
{
    const Extent e = curvedExtent(m);
    AxialSectionFigure f;
    f.base = 2 * e.big;
    f.top = 2 * e.small;
    f.height = e.height;
    f.area = m.axialSectionArea;
    switch (m.shape) {
    case BodyShape::Cylinder: f.shape = AxialSectionFigure::Shape::Rectangle; break;
    case BodyShape::Cone: f.shape = AxialSectionFigure::Shape::Triangle; break;
    case BodyShape::Frustum: f.shape = AxialSectionFigure::Shape::Trapezoid; break;
    default: f.shape = AxialSectionFigure::Shape::Other; break;
    }
    return f;
}

std::optional<RadiusFunction> radiusFunction(const Piece& p)
{
    if (!isCurved(p.kind)) return std::nullopt;
    RadiusFunction f;
    f.slope = (p.radius2 - p.radius1) / (p.along2 - p.along1);
    f.constant = p.radius1 - f.slope * p.along1;
    f.from = std::min(p.along1, p.along2);
    f.to = std::max(p.along1, p.along2);
    return f;
}

// The result has one entry for each piece, in the same order, all empty when the shares cannot
// stand for the volume.
std::vector<std::optional<PiValue>> volumeShares(const BodyMeasures& m)
{
    std::vector<std::optional<PiValue>> shares(m.pieces.size());
    if (m.noVolume != NoVolumeReason::None || !m.sharesAddUp) return shares;
    double sum = 0;
    for (const Piece& p : m.pieces) sum += p.volume.value;
    // The sign of the total tells the drawing direction, so all shares flip together and keep
    // their relative signs. Shares of −12π and 2π sum below 0 and become 12π and −2π: the second
    // is still taken away from the first.
    const bool drawnBackwards = sum < 0;
    for (std::size_t i = 0; i < m.pieces.size(); ++i) {
        shares[i] = drawnBackwards ? -m.pieces[i].volume : m.pieces[i].volume;
    }
    return shares;
}

} // namespace zl
