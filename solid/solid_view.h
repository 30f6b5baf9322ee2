#pragma once

// The body as a solid: a surface of revolution of the pupil's profile, lit, with hidden
// surfaces hidden, drawn by the program's own renderer into an image. No Qt here.

#include "geometry/work_file.h"   // PupilWork

#include <cstdint>
#include <memory>
#include <vector>

namespace zl {

// A turn of the solid view as a unit quaternion; the view's own, apart from the wire
// picture's turn and its scroll bars.
struct SolidTurn {
    double w = 1.0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// `then` after `first`.
[[nodiscard]] SolidTurn composeTurns(const SolidTurn& first, const SolidTurn& then);
// A turn by `degrees` about a unit axis given in view coordinates (x right, y up, z towards
// the viewer), right-handed: 5° about y moves the front of the body to the right.
[[nodiscard]] SolidTurn turnAbout(double x, double y, double z, double degrees);
// The trackball turn for a drag from (x0, y0) to (x1, y1), both in view units where the
// shorter side of the view spans −1 … 1 (y up): no gimbal lock, a drag there and back
// returns the turn it started from. The point of the ball under the pointer follows it;
// the view's turn becomes composeTurns(turn, trackballTurn(...)).
[[nodiscard]] SolidTurn trackballTurn(double x0, double y0, double x1, double y1);

struct SolidCamera {
    SolidTurn turn;          // identity: the drawing plane faces the viewer, as on the surface
    double zoom = 1.0;       // 1: one pixel of the surface is one pixel of the image
};

struct SolidOptions {
    double sweepDegrees = 360.0; // the body swept this far (0 … 360), its two cut faces filled
    bool cut = false;            // the front half removed, the axial section filled
    int discs = 0;               // 0: the body itself; 1 … 200: that many discs
    int stepsAround = 0;         // the view's angular resolution; 0 for the view's own finest
};

// The view's own finest angular resolution: steps of 1° round the axis. A chord of a circle
// of 300 pixels' radius then lies 0,01 pixel inside it, and the light turns by 1° from one
// step to the next: smooth at any density of the wire body and at any zoom the view offers.
inline constexpr int kFinestStepsAround = 360;
inline constexpr int kMostDiscs = 200;

// What the renderer keeps from one frame to the next: the depth buffer, and the body's mesh
// while the work and the number of discs stay the same. Made by the first frame drawn into
// an image; copies of the image share it.
struct SolidFrameCache;

// 32-bit pixels 0xFFRRGGBB, row by row, top row first (as QImage::Format_RGB32).
struct SolidImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::shared_ptr<SolidFrameCache> cache;
};

// Draws the body of the work (nothing but the background and the axis where it has no
// sweep) into `image`, whose width and height the caller sets; reuses its buffers.
//  - Orthographic, the surface's centre at the image's (width / 2, height / 2); at the
//    identity turn the body lies as the wire body does before any turn.
//  - Each piece in the colour of the point it ends at (as the wire sweep draws it), lifted a
//    fifth of the way to white so that black still shows its shading; one light from the
//    viewer's upper left, ambient 0,3 plus diffuse 0,7, the light interpolated from the
//    corners (both sides of a surface lit as the side seen).
//  - A soft grey gradient behind, lighter at the top; the axis as a dark line that whatever
//    lies nearer hides, and that shows on the sections.
//  - Sections (a partial sweep's two cut faces, the cut's axial section) filled in the first
//    piece's colour halfway to white, lit as their plane, hatched every 8 pixels.
//  - The cut removes the half beyond the plane through the axis whose normal is the view's
//    direction square to the axis (the plane through the axis that faces the viewer most
//    nearly), on the viewer's side.
//  - Discs alternate their colour with one a little darker, so that equal ones tell apart.
//  - About OX the flat ring the profile sweeps in its own plane, lit as that plane.
// Draws on as many threads as the machine has processors, up to four, and returns when done.
void renderSolid(const PupilWork& work, const SolidOptions& options, const SolidCamera& camera, SolidImage& image);

// The body as n discs of equal thickness along the axis, each at the radius at its middle.
struct DiscSum {
    bool defined = false;        // a body with a volume (OY or OZ, bounded once)
    double discsVolume = 0.0;    // in cells³
    double exactVolume = 0.0;
    double differencePercent = 0.0;
};
[[nodiscard]] DiscSum discSum(const PupilWork& work, int discs);

} // namespace zl
