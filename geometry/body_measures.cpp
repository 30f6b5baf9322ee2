#include "geometry/body_measures.h"

#include "geometry/folded_section.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

namespace zl {

namespace {

constexpr double kPi = std::numbers::pi;
// Pixels are whole numbers, so values of a picture's size that differ by less than this
// are one value that rounding has split.
constexpr double kSame = 1e-7;

// A profile point in pixels: `a` along the axis, `r` the signed distance from it.
struct AxisPoint {
    long long a = 0;
    long long r = 0;
    friend bool operator==(const AxisPoint&, const AxisPoint&) = default;
};

struct Vec {
    double a = 0.0;
    double r = 0.0;
};

double cross(Vec p, Vec q) { return p.a * q.r - p.r * q.a; }

// The whole square root where the number is a perfect square, else -1.
long long wholeRoot(long long n)
{
    auto root = static_cast<long long>(std::llround(std::sqrt(static_cast<double>(n))));
    while (root * root > n) --root;
    while ((root + 1) * (root + 1) <= n) ++root;
    return root * root == n ? root : -1;
}

PlanePoint toPlane(SweepAxis axis, double a, double r)
{
    // OZ is the vertical axis of the drawing, OY the horizontal one.
    return axis == SweepAxis::OZ ? PlanePoint{r / kPixelsPerUnit, a / kPixelsPerUnit}
                                 : PlanePoint{a / kPixelsPerUnit, r / kPixelsPerUnit};
}

// A piece from pixel coordinates with the distances from the axis already made positive;
// its area and volume are the caller's, who knows whether they are exact.
Piece makePiece(int segment, double a1, double r1, double a2, double r2, PiValue area, PiValue volume)
{
    Piece p;
    p.segment = segment;
    p.along1 = a1 / kPixelsPerUnit;
    p.along2 = a2 / kPixelsPerUnit;
    p.radius1 = r1 / kPixelsPerUnit;
    p.radius2 = r2 / kPixelsPerUnit;
    p.height = std::abs(a2 - a1) / kPixelsPerUnit;
    p.slant = std::hypot(a2 - a1, r2 - r1) / kPixelsPerUnit;
    p.area = area;
    p.volume = volume;

    Development& d = p.development;
    const double big = p.greaterRadius();
    const double small = p.lesserRadius();
    if (a1 == a2) {
        p.kind = small == 0.0 ? PieceKind::Disc : PieceKind::Ring;
        d.shape = small == 0.0 ? Development::Shape::Disc : Development::Shape::Ring;
        d.outerRadius = big;
        d.innerRadius = small;
    } else if (r1 == r2) {
        // A cylinder never comes from a split segment, so its radius is whole pixels.
        p.kind = PieceKind::Cylinder;
        d.shape = Development::Shape::Rectangle;
        d.width = PiValue::fraction(2 * std::llround(r1), static_cast<long long>(kPixelsPerUnit));
        d.height = p.slant;
    } else if (small == 0.0) {
        p.kind = PieceKind::Cone;
        d.shape = Development::Shape::Sector;
        d.outerRadius = p.slant;
        d.angle = 360.0 * big / p.slant;
    } else {
        // The frustum's surface is the cone's with the top cone's cut away: both cones
        // have the same opening, so their slant heights are l·R/(R − r) and l·r/(R − r).
        p.kind = PieceKind::Frustum;
        d.shape = Development::Shape::RingSector;
        d.outerRadius = p.slant * big / (big - small);
        d.innerRadius = p.slant * small / (big - small);
        d.angle = 360.0 * (big - small) / p.slant;
    }
    return p;
}

constexpr long long kAreaDenominator = 100;    // pixels² per unit²
constexpr long long kVolumeDenominator = 3000; // three times pixels³ per unit³

// A piece between two points at whole pixels, its distances from the axis made positive.
Piece wholePiece(int segment, int side, long long a1, long long r1, long long a2, long long r2)
{
    const long long da = a2 - a1;
    const long long dr = r2 - r1;
    const long long root = wholeRoot(da * da + dr * dr);
    const double slant = std::hypot(static_cast<double>(da), static_cast<double>(dr));
    const PiValue area = da == 0 ? PiValue::fraction(std::llabs(r1 * r1 - r2 * r2), kAreaDenominator)
                       : root >= 0 ? PiValue::fraction((r1 + r2) * root, kAreaDenominator)
                                   : PiValue::approximate(kPi * static_cast<double>(r1 + r2) * slant / kAreaDenominator);
    const PiValue volume = PiValue::fraction(da * (r1 * r1 + r1 * r2 + r2 * r2), kVolumeDenominator);
    Piece p = makePiece(segment, static_cast<double>(a1), static_cast<double>(r1), static_cast<double>(a2),
                        static_cast<double>(r2), area, volume);
    p.side = side;
    return p;
}

// A stretch of a piece, in pixels: exact where its ends lie at whole pixels.
Piece pieceBetween(int segment, int side, double a1, double r1, double a2, double r2)
{
    const auto whole = [](double x) { return std::abs(x - std::round(x)) <= kSame; };
    if (whole(a1) && whole(r1) && whole(a2) && whole(r2)) {
        return wholePiece(segment, side, std::llround(a1), std::llround(r1), std::llround(a2), std::llround(r2));
    }
    const double area = kPi * (r1 + r2) * std::hypot(a2 - a1, r2 - r1) / kAreaDenominator;
    const double volume = kPi * (a2 - a1) * (r1 * r1 + r1 * r2 + r2 * r2) / kVolumeDenominator;
    Piece p = makePiece(segment, a1, r1, a2, r2, PiValue::approximate(area), PiValue::approximate(volume));
    p.side = side;
    return p;
}

// The pieces of one segment; none where it lies on the axis or has no length.
void addPieces(std::vector<Piece>& pieces, int segment, AxisPoint p, AxisPoint q)
{
    if (p == q || (p.r == 0 && q.r == 0)) return;
    const long long r1 = std::llabs(p.r);
    const long long r2 = std::llabs(q.r);
    if (p.r * q.r >= 0) {
        pieces.push_back(wholePiece(segment, p.r + q.r > 0 ? 1 : -1, p.a, r1, q.a, r2));
        return;
    }

    // The segment crosses the axis: two cones (or two discs) that meet where it crosses.
    const long long da = q.a - p.a;
    const long long dr = q.r - p.r;
    const long long root = wholeRoot(da * da + dr * dr);
    const double slant = std::hypot(static_cast<double>(da), static_cast<double>(dr));
    const long long sum = r1 + r2;
    const double crossing = static_cast<double>(p.a) + static_cast<double>(da * r1) / static_cast<double>(sum);
    const auto half = [&](long long r) {
        if (da == 0) return PiValue::fraction(r * r, kAreaDenominator);
        if (root >= 0) return PiValue::fraction(r * r * root, kAreaDenominator * sum);
        return PiValue::approximate(kPi * static_cast<double>(r * r) * slant / static_cast<double>(sum) / kAreaDenominator);
    };
    pieces.push_back(makePiece(segment, static_cast<double>(p.a), static_cast<double>(r1), crossing, 0.0, half(r1),
                               PiValue::fraction(da * r1 * r1 * r1, kVolumeDenominator * sum)));
    pieces.back().side = p.r > 0 ? 1 : -1;
    pieces.push_back(makePiece(segment, crossing, 0.0, static_cast<double>(q.a), static_cast<double>(r2), half(r2),
                               PiValue::fraction(da * r2 * r2 * r2, kVolumeDenominator * sum)));
    pieces.back().side = q.r > 0 ? 1 : -1;
}

// A face of the body for naming it: consecutive pieces that continue one another along
// one straight line are one face, as a pupil sees them.
struct Face {
    bool curved = false;
    double along1 = 0.0;
    double along2 = 0.0;
    double radius1 = 0.0;
    double radius2 = 0.0;
};

bool continues(const Face& f, const Piece& p)
{
    if (f.curved != isCurved(p.kind)) return false;
    if (std::abs(f.along2 - p.along1) > kSame || std::abs(f.radius2 - p.radius1) > kSame) return false;
    const Vec u{f.along2 - f.along1, f.radius2 - f.radius1};
    const Vec v{p.along2 - p.along1, p.radius2 - p.radius1};
    return std::abs(cross(u, v)) <= kSame && u.a * v.a + u.r * v.r > 0;
}

BodyShape nameBody(const std::vector<Piece>& pieces, const std::vector<ClosingDisc>& closing)
{
    std::vector<Face> faces;
    for (const Piece& p : pieces) {
        if (!faces.empty() && continues(faces.back(), p)) {
            faces.back().along2 = p.along2;
            faces.back().radius2 = p.radius2;
        } else {
            faces.push_back({isCurved(p.kind), p.along1, p.along2, p.radius1, p.radius2});
        }
    }
    for (const ClosingDisc& c : closing) faces.push_back({false, c.along, c.along, c.innerRadius, c.radius});

    std::vector<Face> curved;
    std::vector<Face> flat;
    for (const Face& f : faces) (f.curved ? curved : flat).push_back(f);

    if (curved.empty()) {
        if (flat.size() != 1) return BodyShape::Composite;
        return std::min(flat[0].radius1, flat[0].radius2) <= kSame ? BodyShape::Disc : BodyShape::Ring;
    }
    if (curved.size() != 1) return BodyShape::Composite;

    // One curved face, closed at each end off the axis by exactly one disc of its radius.
    const Face& c = curved[0];
    std::size_t needed = 0;
    for (const std::pair<double, double>& end : {std::pair{c.along1, c.radius1}, std::pair{c.along2, c.radius2}}) {
        // Plain copies rather than a structured binding: clang before 16 cannot capture one.
        const double along = end.first;
        const double radius = end.second;
        if (radius <= kSame) continue;
        ++needed;
        const auto closes = [&](const Face& f) {
            return std::abs(f.along1 - along) <= kSame && std::min(f.radius1, f.radius2) <= kSame
                && std::abs(std::max(f.radius1, f.radius2) - radius) <= kSame;
        };
        if (std::count_if(flat.begin(), flat.end(), closes) != 1) return BodyShape::Composite;
    }
    if (flat.size() != needed) return BodyShape::Composite;
    if (std::abs(c.radius1 - c.radius2) <= kSame) return BodyShape::Cylinder;
    if (std::min(c.radius1, c.radius2) <= kSame) return BodyShape::Cone;
    return BodyShape::Frustum;
}

// Whether the outline bounds its region once: its winding number is 0 or one fixed ±1
// everywhere. Then the signed sum of the slabs is the volume the region sweeps. An outline
// that crosses itself has three winding numbers around the crossing, one that runs twice
// round a region has 2 there; touching itself at a point, as two cones tip to tip, is fine.
// Checked on a vertical line through the middle of every strip between two vertices or
// crossings, where no two edges change order.
bool boundsOnce(const std::vector<Vec>& outline)
{
    const std::size_t n = outline.size();
    const auto edge = [&](std::size_t i) { return std::pair{outline[i], outline[(i + 1) % n]}; };

    std::vector<double> cuts;
    for (const Vec& v : outline) cuts.push_back(v.a);
    for (std::size_t i = 0; i < n; ++i) {
        const auto [p, p2] = edge(i);
        const Vec d1{p2.a - p.a, p2.r - p.r};
        for (std::size_t j = i + 1; j < n; ++j) {
            const auto [q, q2] = edge(j);
            const Vec d2{q2.a - q.a, q2.r - q.r};
            const double den = cross(d1, d2);
            if (den == 0.0) continue;
            const Vec pq{q.a - p.a, q.r - p.r};
            const double t = cross(pq, d2) / den;
            const double u = cross(pq, d1) / den;
            if (t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0) cuts.push_back(p.a + t * d1.a);
        }
    }
    std::sort(cuts.begin(), cuts.end());

    std::vector<std::pair<double, int>> hits;
    int sign = 0; // one sign for the whole outline: loops run round the same way
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        if (cuts[k + 1] - cuts[k] <= kSame) continue;
        const double m = (cuts[k] + cuts[k + 1]) / 2;
        hits.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const auto [p, q] = edge(i);
            if (std::min(p.a, q.a) >= m || std::max(p.a, q.a) <= m) continue;
            hits.emplace_back(p.r + (m - p.a) * (q.r - p.r) / (q.a - p.a), q.a > p.a ? 1 : -1);
        }
        std::sort(hits.begin(), hits.end());
        int winding = 0;
        for (std::size_t i = 0; i < hits.size(); ++i) {
            winding += hits[i].second;
            // Edges that lie on one another are passed together.
            if (i + 1 < hits.size() && hits[i + 1].first - hits[i].first <= kSame) continue;
            if (winding == 0) continue;
            if (std::abs(winding) > 1 || (sign != 0 && winding != sign)) return false;
            sign = winding;
        }
    }
    return true;
}

// The half-section: the profile, the perpendiculars from its ends to the axis and the axis
// between their feet.
std::vector<Vec> halfSectionOutline(const std::vector<AxisPoint>& q)
{
    std::vector<Vec> outline;
    const auto add = [&](double a, double r) {
        if (outline.empty() || outline.back().a != a || outline.back().r != r) outline.push_back({a, r});
    };
    for (const AxisPoint& p : q) add(static_cast<double>(p.a), static_cast<double>(p.r));
    add(static_cast<double>(q.back().a), 0.0);
    add(static_cast<double>(q.front().a), 0.0);
    if (outline.size() > 1 && outline.back().a == outline.front().a && outline.back().r == outline.front().r) {
        outline.pop_back();
    }
    return outline;
}

void measureRing(BodyMeasures& m, std::span<const ProfilePoint> points)
{
    // The least distance of a segment from the origin lies at the foot of the perpendicular
    // where that falls inside it, else at an end. Its square stays a fraction of whole
    // numbers: x² + y² at a point, (x·dy − y·dx)² / (dx² + dy²) at a foot.
    long long outer2 = 0;
    long long innerNum = -1;
    long long innerDen = 1;
    const auto consider = [&](long long num, long long den) {
        if (innerNum < 0 || static_cast<__int128>(num) * innerDen < static_cast<__int128>(innerNum) * den) {
            innerNum = num;
            innerDen = den;
        }
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const long long x = points[i].x;
        const long long y = points[i].y;
        outer2 = std::max(outer2, x * x + y * y);
        consider(x * x + y * y, 1);
        if (i + 1 == points.size()) continue;
        const long long dx = points[i + 1].x - x;
        const long long dy = points[i + 1].y - y;
        const long long len2 = dx * dx + dy * dy;
        const long long along = -(x * dx + y * dy);
        if (len2 == 0 || along <= 0 || along >= len2) continue;
        const long long c = x * dy - y * dx;
        consider(c * c, len2);
    }
    m.outerRadius = std::sqrt(static_cast<double>(outer2)) / kPixelsPerUnit;
    m.innerRadius = std::sqrt(static_cast<double>(innerNum) / static_cast<double>(innerDen)) / kPixelsPerUnit;
    m.ringArea = PiValue::fraction(outer2 * innerDen - innerNum, 100 * innerDen);
    m.status = BodyStatus::FlatRing;
}

// Where pieces lie on one another (a segment drawn back over itself, the two halves of a
// segment across the axis, a closing disc over a flat piece) each place of the surface is
// counted once, and a place with the body on both of its sides is no surface at all.
void countEachPlaceOnce(BodyMeasures& m, const std::vector<Vec>& outline)
{
    std::vector<OutlinePoint> points;
    for (const Vec& v : outline) points.push_back({v.a, v.r});
    std::vector<FoldedSegment> segments;
    for (const Piece& p : m.pieces) {
        segments.push_back({p.along1 * kPixelsPerUnit, p.radius1 * kPixelsPerUnit, p.along2 * kPixelsPerUnit,
                            p.radius2 * kPixelsPerUnit});
    }
    for (const ClosingDisc& c : m.closingDiscs) {
        segments.push_back({c.along * kPixelsPerUnit, 0.0, c.along * kPixelsPerUnit, c.radius * kPixelsPerUnit});
    }
    const std::vector<std::vector<Stretch>> stretches = surfaceStretches(segments, points, m.crossesAxis);
    const auto whole = [](const std::vector<Stretch>& s) { return s.size() == 1 && s[0] == Stretch{0.0, 1.0}; };
    if (std::all_of(stretches.begin(), stretches.end(), whole)) return;
    m.overlapsCounted = true;

    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < m.pieces.size(); ++i) {
        if (whole(stretches[i])) {
            pieces.push_back(m.pieces[i]);
            continue;
        }
        const FoldedSegment& s = segments[i];
        for (const auto& [t0, t1] : stretches[i]) {
            pieces.push_back(pieceBetween(m.pieces[i].segment, m.pieces[i].side, s.a1 + t0 * (s.a2 - s.a1),
                                          s.r1 + t0 * (s.r2 - s.r1), s.a1 + t1 * (s.a2 - s.a1),
                                          s.r1 + t1 * (s.r2 - s.r1)));
        }
    }
    std::vector<ClosingDisc> closing;
    for (std::size_t k = 0; k < m.closingDiscs.size(); ++k) {
        const ClosingDisc& c = m.closingDiscs[k];
        for (const auto& [t0, t1] : stretches[m.pieces.size() + k]) {
            const double inner = t0 * c.radius * kPixelsPerUnit;
            const double outer = t1 * c.radius * kPixelsPerUnit;
            const bool exact = std::abs(inner - std::round(inner)) <= kSame && std::abs(outer - std::round(outer)) <= kSame;
            const long long i2 = std::llround(inner) * std::llround(inner);
            const long long o2 = std::llround(outer) * std::llround(outer);
            closing.push_back({c.along, outer / kPixelsPerUnit, inner / kPixelsPerUnit,
                               exact ? PiValue::fraction(o2 - i2, kAreaDenominator)
                                     : PiValue::approximate(kPi * (outer * outer - inner * inner) / kAreaDenominator)});
        }
    }
    m.pieces = std::move(pieces);
    m.closingDiscs = std::move(closing);
}

// A profile with parts on both sides of the axis: the body is the half-section folded onto
// one side. Where the two sides' regions do not overlap, its volume is the sum of theirs,
// each the signed sum of its own side's slabs, and so exact; where one holds the other, it
// is the greater one's.
void measureBothSides(BodyMeasures& m, const std::vector<Vec>& outline, const PiValue (&sideVolumes)[2])
{
    std::vector<OutlinePoint> points;
    for (const Vec& v : outline) points.push_back({v.a, v.r});
    const FoldedSection f = foldSection(points);
    if (!f.boundsOnce) {
        m.noVolume = NoVolumeReason::OutlineCrosses;
        return;
    }
    constexpr double kArea = kPixelsPerUnit * kPixelsPerUnit;
    constexpr double kVolume = kArea * kPixelsPerUnit;
    m.halfSectionArea = f.area / kArea;
    m.sectionCentroidDistance = f.area == 0.0 ? 0.0 : f.moment / f.area / kPixelsPerUnit;
    m.axialSectionArea = 2 * m.halfSectionArea;

    const double volume = f.volume / kVolume;
    const auto same = [&](const PiValue& v) { return std::abs(v.value - volume) <= 1e-9 * std::max(1.0, volume); };
    const PiValue above = absolute(sideVolumes[0]);
    const PiValue below = absolute(sideVolumes[1]);
    const PiValue sum = above + below;
    if (same(sum)) {
        m.volume = sum;
        for (Piece& p : m.pieces) {
            if (sideVolumes[p.side > 0 ? 0 : 1].value < 0) p.volume = -p.volume;
        }
        return;
    }
    // One side's region inside the other's, as a profile folded over the axis.
    m.volume = same(above) ? above : same(below) ? below : PiValue::approximate(volume);
    m.sharesAddUp = false;
}

} // namespace

std::span<const ProfilePoint> bodyPoints(const GeometryState& s)
{
    const int count = std::clamp(s.BodyPointCount, 0, kMaxProfilePoints);
    return {s.Profile.data(), static_cast<std::size_t>(count)};
}

BodyMeasures measureBody(std::span<const ProfilePoint> points, SweepAxis axis)
{
    BodyMeasures m;
    m.axis = axis;
    for (const ProfilePoint& p : points) {
        m.profile.push_back({p.x / kPixelsPerUnit, p.y / kPixelsPerUnit});
        // The surface's centre is a node, so the nodes lie at whole cells from it.
        if (p.x % kGridSpacing != 0 || p.y % kGridSpacing != 0) ++m.verticesOffGrid;
    }
    if (axis == SweepAxis::None) return m;
    // A point pressed twice is still one point.
    const bool distinct = std::any_of(points.begin(), points.end(), [&](const ProfilePoint& p) {
        return p.x != points.front().x || p.y != points.front().y;
    });
    if (!distinct) {
        m.status = BodyStatus::TooFewPoints;
        return m;
    }
    if (axis == SweepAxis::OX) {
        measureRing(m, points);
        return m;
    }

    std::vector<AxisPoint> q;
    for (const ProfilePoint& p : points) {
        q.push_back(axis == SweepAxis::OZ ? AxisPoint{p.y, p.x} : AxisPoint{p.x, p.y});
    }
    for (std::size_t i = 0; i + 1 < q.size(); ++i) addPieces(m.pieces, static_cast<int>(i + 1), q[i], q[i + 1]);
    if (m.pieces.empty()) {
        m.status = BodyStatus::NoSurface;
        return m;
    }
    m.status = BodyStatus::Measured;

    // A profile that ends where it began bounds the body itself. One that sweeps only flat
    // pieces (a disc, a ring) is a surface across the axis and has nothing to close: the
    // perpendiculars from its ends run along its own pieces.
    const bool closed = q.size() >= 3 && q.front() == q.back();
    const bool flat = std::none_of(m.pieces.begin(), m.pieces.end(), [](const Piece& p) { return isCurved(p.kind); });
    if (!closed && !flat) {
        for (const AxisPoint& end : {q.front(), q.back()}) {
            if (end.r == 0) continue;
            m.closingDiscs.push_back({static_cast<double>(end.a) / kPixelsPerUnit,
                                      static_cast<double>(std::llabs(end.r)) / kPixelsPerUnit, 0.0,
                                      PiValue::fraction(end.r * end.r, kAreaDenominator)});
        }
    }

    PiValue sideVolumes[2] = {PiValue::fraction(0, 1), PiValue::fraction(0, 1)};
    for (const Piece& p : m.pieces) sideVolumes[p.side > 0 ? 0 : 1] = sideVolumes[p.side > 0 ? 0 : 1] + p.volume;
    const std::vector<Vec> outline = halfSectionOutline(q);
    m.crossesAxis = std::any_of(q.begin(), q.end(), [](const AxisPoint& p) { return p.r > 0; })
                 && std::any_of(q.begin(), q.end(), [](const AxisPoint& p) { return p.r < 0; });
    countEachPlaceOnce(m, outline);

    // The slabs of the profile as drawn, before any place is left out: their sum is the
    // signed volume of the region the outline bounds.
    const PiValue volume = sideVolumes[0] + sideVolumes[1];
    m.lateralArea = m.flatPieceArea = PiValue::fraction(0, 1);
    for (const Piece& p : m.pieces) {
        PiValue& sum = isCurved(p.kind) ? m.lateralArea : m.flatPieceArea;
        sum = sum + p.area;
    }
    m.baseArea = m.flatPieceArea;
    for (const ClosingDisc& c : m.closingDiscs) m.baseArea = m.baseArea + c.area;
    m.totalArea = m.lateralArea + m.baseArea;
    m.shape = nameBody(m.pieces, m.closingDiscs);

    // Pappus and Guldin, from the outline's area and centroid (the shoelace formula) and the
    // profile's length and centroid, not from the pieces.
    double twiceArea = 0.0;
    double moment = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec p = outline[i];
        const Vec n = outline[(i + 1) % outline.size()];
        const double c = cross(p, n);
        twiceArea += c;
        moment += (p.r + n.r) * c;
    }
    constexpr double kArea = kPixelsPerUnit * kPixelsPerUnit;
    m.halfSectionArea = std::abs(twiceArea) / 2 / kArea;
    m.sectionCentroidDistance = twiceArea == 0.0 ? 0.0 : std::abs(moment / (3 * twiceArea)) / kPixelsPerUnit;

    double length = 0.0;
    double firstMoment = 0.0; // ∫ |r| ds along the profile
    if (m.overlapsCounted) {
        // Each place of the surface once: its stretches, no longer the profile as drawn.
        for (const Piece& p : m.pieces) {
            length += p.slant * kPixelsPerUnit;
            firstMoment += p.slant * (p.radius1 + p.radius2) / 2 * kArea;
        }
    } else {
        for (std::size_t i = 0; i + 1 < q.size(); ++i) {
            const auto r1 = static_cast<double>(q[i].r);
            const auto r2 = static_cast<double>(q[i + 1].r);
            const double l = std::hypot(static_cast<double>(q[i + 1].a - q[i].a), r2 - r1);
            length += l;
            firstMoment += r1 * r2 >= 0 ? l * (std::abs(r1) + std::abs(r2)) / 2
                                        : l * (r1 * r1 + r2 * r2) / (2 * (std::abs(r1) + std::abs(r2)));
        }
    }
    m.profileLength = length / kPixelsPerUnit;
    m.profileCentroidDistance = length == 0.0 ? 0.0 : firstMoment / length / kPixelsPerUnit;
    m.pappusArea = 2 * kPi * m.profileLength * m.profileCentroidDistance;

    for (const Vec& v : outline) {
        m.halfSection.push_back(toPlane(axis, v.a, v.r));
        m.mirroredSection.push_back(toPlane(axis, v.a, -v.r));
    }

    if (m.crossesAxis) {
        measureBothSides(m, outline, sideVolumes);
    } else if (!boundsOnce(outline)) {
        m.noVolume = NoVolumeReason::OutlineCrosses;
    } else {
        m.volume = absolute(volume);
        m.axialSectionArea = 2 * m.halfSectionArea;
    }
    m.pappusVolume = 2 * kPi * m.halfSectionArea * m.sectionCentroidDistance;
    if (m.overlapsCounted) m.sharesAddUp = false;
    return m;
}

} // namespace zl
