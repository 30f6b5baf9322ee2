#pragma once

// One frame of the solid view: the mesh of revolution turned by the view's turn, through the
// angles the sweep and the cut leave, handed to a sink as triangles and sections.

#include "solid/frame_sink.h"
#include "solid/revolution_mesh.h"
#include "solid/solid_view.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zl::solid {

// One light from the viewer's upper left, in the view's space; ambient and diffuse shares.
inline constexpr Vec3 kLightTowards{-1.0, 1.0, 2.0};
inline constexpr double kAmbient = 0.3;
inline constexpr double kDiffuse = 0.7;

// A run of angles round the axis, radians, in `steps` equal steps.
struct Arc {
    double start = 0.0;
    double length = 0.0;
    int steps = 0;
};

// An angle at which a half-section is drawn; `keep` 0 keeps it whole, +1 only its part at
// r ≥ 0, −1 only that at r ≤ 0 (the rest lies in the half the cut removes).
struct SectionAngle {
    double angle = 0.0;
    int keep = 0;
};

struct FrameView {
    int width = 0;
    int height = 0;
    double centreX = 0.0;
    double centreY = 0.0;
    double zoom = 1.0;
    AxisFrame frame;   // in the view's space
    Vec3 light;        // unit, towards the light
    // The whole body (a full sweep, no cut): a closed body's inside is never seen.
    bool whole = true;
    // The cut removes the half where cutNormal · p > 0: the half towards the viewer, beyond
    // the plane through the axis that faces the viewer most nearly. At angle cutAngle round
    // the axis lies that normal; the cut leaves cutAngle + 90° … cutAngle + 270°.
    bool cut = false;
    Vec3 cutNormal;
    double cutAngle = 0.0;
    // The angles each side of the axis is drawn through: a point at r < 0 turned by θ lies
    // at θ + 180°, so the cut leaves it other angles than a point at r > 0. About OX the cut
    // clips the flat ring's triangles instead, and both entries are the sweep's.
    Arc arcs[2][3];
    int arcCount[2] = {0, 0};
    SectionAngle sections[4];
    int sectionCount = 0;
};

[[nodiscard]] FrameView frameView(const RevolutionMesh& mesh, const SolidOptions& options, const SolidCamera& camera,
                                  int width, int height);

// Buffers a frame reuses: the directions of every step of the arcs, the clipped sections.
struct FrameScratch {
    std::vector<Vec3> round;       // u at each step of each arc, both sides
    std::vector<Vec3> roundAhead;  // u' there
    std::vector<OutlinePoint> clipped;
    std::vector<ScreenPoint> polygon;
};

// The rows of the image the mesh may cover, from its rings (whole turns of its bands' ends).
struct Rows {
    int top = 0;
    int bottom = -1;
};
[[nodiscard]] Rows meshRows(const RevolutionMesh& mesh, const FrameView& view);

// The bands that may reach rows top … bottom of the image (a band's rings bound it), or all.
void drawBands(const RevolutionMesh& mesh, const FrameView& view, FrameScratch& scratch, FrameSink& sink,
               int top = 0, int bottom = 1 << 30);
void drawSections(const RevolutionMesh& mesh, const FrameView& view, FrameScratch& scratch, FrameSink& sink);

// Image positions are kept within this many pixels of the image before they are rounded to
// sixteenths, so that the rasterizer's products stay inside 64 bits at any zoom.
inline constexpr double kFarthest = 1 << 22;

// A position in sixteenths of a pixel, the nearest one, a half upwards: rounded as a
// positive number by truncation, after a shift. Not std::lrint, a call into the C library.
[[nodiscard]] inline std::int32_t subpixels(double x)
{
    constexpr double kShift = kFarthest * kSubpixels * 2;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(x * kSubpixels + kShift + 0.5)
                                     - static_cast<std::int64_t>(kShift));
}

// Where a point of the view's space lands in the image: x right, y down, depth towards the
// viewer, all scaled by the zoom. The light is left as it was.
inline void projectInto(const FrameView& view, Vec3 p, ScreenVertex& v)
{
    const double x = std::clamp(view.centreX + view.zoom * p.x, -kFarthest, kFarthest);
    const double y = std::clamp(view.centreY - view.zoom * p.y, -kFarthest, kFarthest);
    v.x = static_cast<float>(x);
    v.y = static_cast<float>(y);
    v.z = static_cast<float>(view.zoom * p.z);
    v.fx = subpixels(x);
    v.fy = subpixels(y);
}

} // namespace zl::solid
