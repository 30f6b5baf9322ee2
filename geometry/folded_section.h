#pragma once

// The body a profile sweeps when its parts lie on both sides of the axis, or on one another.
//
// A turn about the axis takes a point at the signed distance r and one at −r to the same
// circle, so the body is the revolution of the half-section folded onto one side: the part
// below the axis mirrored onto the part above, the two taken together. These functions work
// in pixels of the drawing plane, with `a` along the axis and `r` the signed distance from it.

#include <span>
#include <utility>
#include <vector>

namespace zl {

struct OutlinePoint {
    double a = 0.0;
    double r = 0.0;
};

// The folded half-section, from the slices across the axis.
struct FoldedSection {
    // On each side of the axis the outline bounds its region once: a winding number of 0 or
    // one fixed ±1 there. Where it does not, the body is not bounded in one way.
    bool boundsOnce = true;
    double volume = 0.0;     // π ∫ (outer² − inner²) da over the slices, pixels³
    double area = 0.0;       // pixels²
    double moment = 0.0;     // ∫∫ r of the folded region, pixels³
};

// Slices the region the closed outline bounds, folded onto r ≥ 0. Between two places where
// vertices lie or two edges (or an edge and another's mirror image) meet, every bound of a
// slice moves linearly, so two Gauss points a strip integrate it exactly.
[[nodiscard]] FoldedSection foldSection(std::span<const OutlinePoint> outline);

// An interval of a slice across the axis: inner ≤ r ≤ outer, in pixels.
struct SliceInterval {
    double inner = 0.0;
    double outer = 0.0;
};

// The slice of the folded region at `a` along the axis: the intervals of r ≥ 0 that the
// body covers there, those that overlap or touch joined, in order outwards. Edges are taken
// half-open along the axis, so that a slice through a vertex meets it once.
[[nodiscard]] std::vector<SliceInterval> foldedSlice(std::span<const OutlinePoint> outline, double a);

// A piece of the surface as the turn sees it: from (a1, r1) to (a2, r2), with r1, r2 ≥ 0.
struct FoldedSegment {
    double a1 = 0.0;
    double r1 = 0.0;
    double a2 = 0.0;
    double r2 = 0.0;
};

// A stretch of a segment, from t0 to t1 of its length (0 at its first end, 1 at its second).
using Stretch = std::pair<double, double>;

// The stretches of each segment that are the body's surface. Where segments lie on one
// another, the place is counted once, by the first of them; where the body lies on both
// sides of such a place, it is inside the body and not counted at all. A stretch that no
// other segment covers is counted as it is, unless `insideEverywhere` asks to leave out
// every stretch with the body on both of its sides (where the two sides of the axis sweep
// into each other). The outline is the closed half-section.
[[nodiscard]] std::vector<std::vector<Stretch>> surfaceStretches(std::span<const FoldedSegment> segments,
                                                                 std::span<const OutlinePoint> outline,
                                                                 bool insideEverywhere);

} // namespace zl
