#pragma once

// The mesh of revolution: what the view turns about the axis, built once for a work and a
// number of discs and kept while they stay. Each band is one straight piece of the meridian
// (a segment of the profile, a closing perpendicular, a side of a disc) that the frame turns
// through the angles it shows; each face is a half-section that a partial sweep or a cut
// shows filled. Pixels of the surface throughout.

#include "common/colour.h"
#include "geometry/folded_section.h"
#include "geometry/work_file.h"
#include "solid/vec3.h"

#include <vector>

namespace zl::solid {

// The body's space as the axis sees it: a point (a, r, q) of the meridian at angle θ lies at
// a·along + r·u + q·u', with u = cos θ·first + sin θ·second and u' its quarter turn on.
// These are the sweeps' own directions and senses (geometry/sweep.cpp), so that at the
// identity turn the solid lies as the wire body does at no turn.
struct AxisFrame {
    Vec3 along;
    Vec3 first;
    Vec3 second;
};
[[nodiscard]] AxisFrame axisFrame(SweepAxis axis);

// About OY and OZ: a along the axis, r across it, signed, q = 0. About OX, where the
// profile turns in its own plane: a = 0 and (r, q) the point's own x and y.
struct MeridianVertex {
    double a = 0.0;
    double r = 0.0;
    double q = 0.0;
};

// Which side of a band the body's outside lies on, by its normal n.
enum class Outside {
    AlongNormal,
    AgainstNormal,
    BothSides,   // a flat sheet, seen from both sides
    Neither,     // inside the body on both sides: no surface of it, never drawn
};

struct Band {
    MeridianVertex from;
    MeridianVertex to;
    // The unit normal in the meridian plane, n = na·along + nr·u; (1, 0) about OX.
    double na = 0.0;
    double nr = 0.0;
    int shade = 0;
    int side = 1;   // the side of the axis the band lies on (r's sign); its points at angle θ lie at θ + 180° when −1
    // +1 where a quad (from → to, then on round the axis) turns about +n, −1 about −n.
    int parity = 1;
    Outside outside = Outside::BothSides;
};

// A planar polygon of the meridian plane (a, r, r signed), drawn in the plane at an angle.
struct Face {
    int first = 0;
    int count = 0;
    int shade = 0;
};

struct RevolutionMesh {
    // What it was built from.
    PupilWork work;
    int discs = 0;

    AxisFrame frame;
    std::vector<Band> bands;
    std::vector<OutlinePoint> facePoints;
    std::vector<Face> faces;
    // The colour each shade lights: a band's colour lifted a little so that even black shows
    // its shading, a section's a lighter tint.
    std::vector<Colour> shades;
};

// Builds the mesh of the work's body (of `discs` discs where it has a volume and discs ≥ 1);
// no bands where there is no sweep or it sweeps no surface.
void buildRevolutionMesh(const PupilWork& work, int discs, RevolutionMesh& mesh);

} // namespace zl::solid
