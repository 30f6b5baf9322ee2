#include "geometry/folded_section.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zl {

namespace {

// Pixels are whole numbers: places closer than this are one place that rounding has split.
constexpr double kSame = 1e-7;
// How far beside a face its two sides are looked at, in pixels: far less than any feature
// whole pixels can draw.
constexpr double kBeside = 1e-3;

struct Edge {
    OutlinePoint from;
    OutlinePoint to;
    [[nodiscard]] bool acrossTheAxis() const { return from.a == to.a; }
    [[nodiscard]] double slope() const { return (to.r - from.r) / (to.a - from.a); }
    [[nodiscard]] double rAt(double a) const { return from.r + (a - from.a) * slope(); }
    [[nodiscard]] bool spans(double a) const { return std::min(from.a, to.a) < a && a < std::max(from.a, to.a); }
};

std::vector<Edge> edgesOf(std::span<const OutlinePoint> outline)
{
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < outline.size(); ++i) edges.push_back({outline[i], outline[(i + 1) % outline.size()]});
    return edges;
}

// The places along the axis where a slice changes the order of its bounds: the vertices,
// and where one edge meets another or the other's mirror image (itself included: where it
// crosses the axis).
std::vector<double> slicePlaces(const std::vector<Edge>& edges)
{
    std::vector<double> places;
    for (const Edge& e : edges) places.push_back(e.from.a);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (edges[i].acrossTheAxis()) continue;
        for (std::size_t j = i; j < edges.size(); ++j) {
            if (edges[j].acrossTheAxis()) continue;
            const Edge& e = edges[i];
            const Edge& f = edges[j];
            for (const double mirror : {1.0, -1.0}) {
                if (i == j && mirror > 0) continue;
                // r_e(a) = mirror · r_f(a), a line in a.
                const double k = e.slope() - mirror * f.slope();
                if (k == 0.0) continue;
                const double a = (mirror * (f.from.r - f.slope() * f.from.a) - (e.from.r - e.slope() * e.from.a)) / k;
                if (e.spans(a) && f.spans(a)) places.push_back(a);
            }
        }
    }
    std::sort(places.begin(), places.end());
    return places;
}

struct Slice {
    bool consistent = true;
    double squares = 0.0; // Σ (outer² − inner²) of the folded intervals
    double lengths = 0.0; // Σ (outer − inner)
};

// The region's slice at `a`: the intervals of r where the winding number is not 0, folded
// onto r ≥ 0 and joined, in order outwards. Edges are taken half-open along the axis, so
// that a slice through a vertex meets it once. Where a side's winding number is not the one
// it had before (in `sideSign`), or not ±1, `consistent` turns false.
std::vector<SliceInterval> foldedAt(const std::vector<Edge>& edges, double a, int (&sideSign)[2], bool& consistent)
{
    std::vector<std::pair<double, int>> hits;
    for (const Edge& e : edges) {
        const bool up = e.from.a <= a && a < e.to.a;
        const bool down = e.to.a <= a && a < e.from.a;
        if (up || down) hits.emplace_back(e.rAt(a), up ? 1 : -1);
    }
    std::sort(hits.begin(), hits.end());

    std::vector<std::pair<double, double>> folded;
    int winding = 0;
    for (std::size_t k = 0; k + 1 < hits.size(); ++k) {
        winding += hits[k].second;
        const double lo = hits[k].first;
        const double hi = hits[k + 1].first;
        if (winding == 0 || hi - lo <= kSame) continue;
        for (const int side : {0, 1}) {
            // Side 0 is r > 0, side 1 is r < 0.
            if (side == 0 ? hi <= 0.0 : lo >= 0.0) continue;
            if (std::abs(winding) > 1 || (sideSign[side] != 0 && sideSign[side] != winding)) consistent = false;
            sideSign[side] = winding;
        }
        if (lo >= 0.0) {
            folded.emplace_back(lo, hi);
        } else if (hi <= 0.0) {
            folded.emplace_back(-hi, -lo);
        } else {
            folded.emplace_back(0.0, -lo);
            folded.emplace_back(0.0, hi);
        }
    }
    std::sort(folded.begin(), folded.end());
    std::vector<SliceInterval> joined;
    for (const auto& [l, h] : folded) {
        if (joined.empty() || l > joined.back().outer) {
            joined.push_back({l, h});
        } else {
            joined.back().outer = std::max(joined.back().outer, h);
        }
    }
    return joined;
}

Slice sliceAt(const std::vector<Edge>& edges, double a, int (&sideSign)[2])
{
    Slice s;
    for (const SliceInterval& i : foldedAt(edges, a, sideSign, s.consistent)) {
        if (i.outer > i.inner) {
            s.squares += i.outer * i.outer - i.inner * i.inner;
            s.lengths += i.outer - i.inner;
        }
    }
    return s;
}

// The winding number of the outline about a point, by a ray towards growing r; edges are
// taken half-open along the axis, so that a vertex on the ray counts once.
int windingAt(const std::vector<Edge>& edges, double a, double r)
{
    int winding = 0;
    for (const Edge& e : edges) {
        if (e.acrossTheAxis()) continue;
        const bool up = e.from.a <= a && a < e.to.a;
        const bool down = e.to.a <= a && a < e.from.a;
        if ((up || down) && e.rAt(a) > r) winding += up ? 1 : -1;
    }
    return winding;
}

bool inBody(const std::vector<Edge>& edges, double a, double r)
{
    return windingAt(edges, a, r) != 0 || windingAt(edges, a, -r) != 0;
}

// Where a point lies along a segment when it lies on its line: its parameter, else nothing.
struct OnLine {
    bool on = false;
    double t = 0.0;
};

OnLine along(const FoldedSegment& s, double a, double r)
{
    const double da = s.a2 - s.a1;
    const double dr = s.r2 - s.r1;
    const double length2 = da * da + dr * dr;
    const double crossed = da * (r - s.r1) - dr * (a - s.a1);
    if (crossed * crossed > kSame * kSame * length2) return {};
    return {true, (da * (a - s.a1) + dr * (r - s.r1)) / length2};
}

bool sameLine(const FoldedSegment& s, const FoldedSegment& o)
{
    return along(s, o.a1, o.r1).on && along(s, o.a2, o.r2).on;
}

// Where along `s` the segment `o` crosses it; −1 where it does not.
double crossingOf(const FoldedSegment& s, const FoldedSegment& o)
{
    const double da = s.a2 - s.a1;
    const double dr = s.r2 - s.r1;
    const double ea = o.a2 - o.a1;
    const double er = o.r2 - o.r1;
    const double den = da * er - dr * ea;
    if (den == 0.0) return -1.0;
    const double pa = o.a1 - s.a1;
    const double pr = o.r1 - s.r1;
    const double t = (pa * er - pr * ea) / den;
    const double u = (pa * dr - pr * da) / den;
    return u >= 0.0 && u <= 1.0 ? t : -1.0;
}

} // namespace

FoldedSection foldSection(std::span<const OutlinePoint> outline)
{
    FoldedSection f;
    if (outline.size() < 3) return f;
    const std::vector<Edge> edges = edgesOf(outline);
    const std::vector<double> places = slicePlaces(edges);
    int sideSign[2] = {0, 0};
    const double gauss = 1.0 / std::sqrt(3.0);
    for (std::size_t k = 0; k + 1 < places.size(); ++k) {
        const double width = places[k + 1] - places[k];
        if (width <= kSame) continue;
        const double middle = (places[k] + places[k + 1]) / 2;
        for (const double offset : {-gauss, gauss}) {
            const Slice s = sliceAt(edges, middle + offset * width / 2, sideSign);
            f.boundsOnce = f.boundsOnce && s.consistent;
            f.volume += width / 2 * std::numbers::pi * s.squares;
            f.area += width / 2 * s.lengths;
            f.moment += width / 2 * s.squares / 2;
        }
    }
    return f;
}

std::vector<SliceInterval> foldedSlice(std::span<const OutlinePoint> outline, double a)
{
    if (outline.size() < 3) return {};
    int sideSign[2] = {0, 0};
    bool consistent = true;
    return foldedAt(edgesOf(outline), a, sideSign, consistent);
}

std::vector<std::vector<Stretch>> surfaceStretches(std::span<const FoldedSegment> segments,
                                                   std::span<const OutlinePoint> outline, bool insideEverywhere)
{
    const std::vector<Edge> edges = edgesOf(outline);
    std::vector<std::vector<Stretch>> stretches(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const FoldedSegment& s = segments[i];
        std::vector<std::size_t> partners;
        std::vector<double> cuts{0.0, 1.0};
        for (std::size_t j = 0; j < segments.size(); ++j) {
            if (j == i) continue;
            if (!sameLine(s, segments[j])) {
                // Where another segment crosses this one, the body may begin on its far side.
                const double t = crossingOf(s, segments[j]);
                if (t > 0.0 && t < 1.0) cuts.push_back(t);
                continue;
            }
            partners.push_back(j);
            for (const double t : {along(s, segments[j].a1, segments[j].r1).t, along(s, segments[j].a2, segments[j].r2).t}) {
                if (t > 0.0 && t < 1.0) cuts.push_back(t);
            }
        }
        std::sort(cuts.begin(), cuts.end());

        const double length = std::hypot(s.a2 - s.a1, s.r2 - s.r1);
        const double normalA = -(s.r2 - s.r1) / length;
        const double normalR = (s.a2 - s.a1) / length;
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            if ((cuts[k + 1] - cuts[k]) * length <= kSame) continue;
            const double t = (cuts[k] + cuts[k + 1]) / 2;
            const double a = s.a1 + t * (s.a2 - s.a1);
            const double r = s.r1 + t * (s.r2 - s.r1);
            bool counted = true;
            bool shared = false;
            for (const std::size_t j : partners) {
                const double u = along(segments[j], a, r).t;
                if (u <= 0.0 || u >= 1.0) continue;
                shared = true;
                if (j < i) counted = false; // the earlier segment counts it
            }
            if (counted && (shared || insideEverywhere)) {
                counted = !(inBody(edges, a + kBeside * normalA, r + kBeside * normalR)
                            && inBody(edges, a - kBeside * normalA, r - kBeside * normalR));
            }
            if (!counted) continue;
            if (!stretches[i].empty() && stretches[i].back().second == cuts[k]) {
                stretches[i].back().second = cuts[k + 1];
            } else {
                stretches[i].emplace_back(cuts[k], cuts[k + 1]);
            }
        }
    }
    return stretches;
}

} // namespace zl
