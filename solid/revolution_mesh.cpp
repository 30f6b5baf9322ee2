#include "solid/revolution_mesh.h"

#include "solid/disc_slices.h"
#include "solid/meridian.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zl::solid {

namespace {

// How far beside a band its two sides are looked at, in pixels: far less than any feature
// whole pixels can draw.
constexpr double kBeside = 1e-3;

// A band's colour a fifth of the way to white: black and dark colours still show the light.
Colour surfaceBase(Colour c)
{
    const auto lift = [](int v) { return 51 + (v * 204 + 127) / 255; };
    return colourFromRgb(lift(redOf(c)), lift(greenOf(c)), lift(blueOf(c)));
}

// A section halfway to white, as a textbook's lighter cut.
Colour sectionBase(Colour c)
{
    const auto tint = [](int v) { return (v + 255 + 1) / 2; };
    return colourFromRgb(tint(redOf(c)), tint(greenOf(c)), tint(blueOf(c)));
}

// Every other disc a little darker, so that the discs of a cylinder still tell apart.
Colour darker(Colour c)
{
    const auto dim = [](int v) { return v * 85 / 100; };
    return colourFromRgb(dim(redOf(c)), dim(greenOf(c)), dim(blueOf(c)));
}

int shadeOf(RevolutionMesh& mesh, Colour base)
{
    const auto found = std::find(mesh.shades.begin(), mesh.shades.end(), base);
    if (found != mesh.shades.end()) return static_cast<int>(found - mesh.shades.begin());
    mesh.shades.push_back(base);
    return static_cast<int>(mesh.shades.size()) - 1;
}

// The winding number of the outline about (a, r), by a ray towards growing r, edges taken
// half-open along the axis.
int windingAt(const std::vector<OutlinePoint>& outline, double a, double r)
{
    int winding = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const OutlinePoint& p = outline[i];
        const OutlinePoint& q = outline[(i + 1) % outline.size()];
        const bool up = p.a <= a && a < q.a;
        const bool down = q.a <= a && a < p.a;
        if (!up && !down) continue;
        if (p.r + (a - p.a) * (q.r - p.r) / (q.a - p.a) > r) winding += up ? 1 : -1;
    }
    return winding;
}

// The body is what both sides of the axis sweep: a place at r is inside when the outline
// winds round it or round its mirror image.
bool inBody(const std::vector<OutlinePoint>& outline, double a, double r)
{
    return windingAt(outline, a, r) != 0 || windingAt(outline, a, -r) != 0;
}

// The quads of a band run from its first end to its second, then round the axis: they turn
// about +n or −n, by the axis frame's handedness and the band's place.
int parityOf(const AxisFrame& f, const Band& b)
{
    const double r = (b.from.r + b.to.r) / 2;
    const double q = (b.from.q + b.to.q) / 2;
    const Vec3 alongBand = (b.to.a - b.from.a) * f.along + (b.to.r - b.from.r) * f.first + (b.to.q - b.from.q) * f.second;
    const Vec3 round = r * f.second - q * f.first;
    const Vec3 n = b.na * f.along + b.nr * f.first;
    return dot(cross(alongBand, round), n) >= 0.0 ? 1 : -1;
}

// A band of a piece of the meridian from (a1, r1) to (a2, r2), both on one side of the axis.
Band meridianBand(const AxisFrame& f, double a1, double r1, double a2, double r2, int shade)
{
    Band b;
    b.from = {a1, r1, 0.0};
    b.to = {a2, r2, 0.0};
    const double length = std::hypot(a2 - a1, r2 - r1);
    b.na = -(r2 - r1) / length;
    b.nr = (a2 - a1) / length;
    b.shade = shade;
    b.side = r1 + r2 >= 0.0 ? 1 : -1;
    b.parity = parityOf(f, b);
    return b;
}

void addOutsideByOutline(Band& b, const std::vector<OutlinePoint>& outline)
{
    const double a = (b.from.a + b.to.a) / 2;
    const double r = (b.from.r + b.to.r) / 2;
    const bool ahead = inBody(outline, a + kBeside * b.na, r + kBeside * b.nr);
    const bool behind = inBody(outline, a - kBeside * b.na, r - kBeside * b.nr);
    b.outside = ahead == behind ? (ahead ? Outside::Neither : Outside::BothSides)
                                : (ahead ? Outside::AgainstNormal : Outside::AlongNormal);
}

// A segment of the profile, in two where it crosses the axis: each half sweeps its own cone.
void addSegment(RevolutionMesh& mesh, OutlinePoint p, OutlinePoint q, int shade)
{
    if ((p.a == q.a && p.r == q.r) || (p.r == 0.0 && q.r == 0.0)) return;
    if (p.r * q.r < 0.0) {
        const double crossing = p.a + (q.a - p.a) * std::abs(p.r) / (std::abs(p.r) + std::abs(q.r));
        mesh.bands.push_back(meridianBand(mesh.frame, p.a, p.r, crossing, 0.0, shade));
        mesh.bands.push_back(meridianBand(mesh.frame, crossing, 0.0, q.a, q.r, shade));
        return;
    }
    mesh.bands.push_back(meridianBand(mesh.frame, p.a, p.r, q.a, q.r, shade));
}

void addFace(RevolutionMesh& mesh, const std::vector<OutlinePoint>& polygon, int shade)
{
    mesh.faces.push_back({static_cast<int>(mesh.facePoints.size()), static_cast<int>(polygon.size()), shade});
    mesh.facePoints.insert(mesh.facePoints.end(), polygon.begin(), polygon.end());
}

void buildBody(RevolutionMesh& mesh, const PupilWork& work)
{
    const std::vector<ProfilePoint>& points = work.points;
    std::vector<OutlinePoint> q;
    for (const ProfilePoint& p : points) q.push_back(meridianPoint(p, work.axis));
    const std::vector<OutlinePoint> outline = halfSectionOutline(work);

    // A segment takes the colour of the point it ends at, as the wire sweep draws it.
    for (std::size_t i = 0; i + 1 < q.size(); ++i) {
        addSegment(mesh, q[i], q[i + 1], shadeOf(mesh, surfaceBase(points[i + 1].colour)));
    }
    // Closed at its ends off the axis by the perpendiculars, as the measures close it: not
    // where the profile ends where it began, nor where it sweeps only flat pieces.
    const bool closed = q.size() >= 3 && q.front().a == q.back().a && q.front().r == q.back().r;
    const bool flat = std::all_of(mesh.bands.begin(), mesh.bands.end(), [](const Band& b) { return b.from.a == b.to.a; });
    if (!closed && !flat) {
        if (q.back().r != 0.0) {
            addSegment(mesh, q.back(), {q.back().a, 0.0}, shadeOf(mesh, surfaceBase(points.back().colour)));
        }
        if (q.front().r != 0.0) {
            addSegment(mesh, {q.front().a, 0.0}, q.front(), shadeOf(mesh, surfaceBase(points[1].colour)));
        }
    }
    for (Band& b : mesh.bands) addOutsideByOutline(b, outline);
    addFace(mesh, outline, shadeOf(mesh, sectionBase(points[1].colour)));
}

// The colour of the profile's piece that bounds the slice at `a` at its outer radius.
Colour outerColour(const PupilWork& work, double a, double outer)
{
    for (std::size_t i = 0; i + 1 < work.points.size(); ++i) {
        const OutlinePoint p = meridianPoint(work.points[i], work.axis);
        const OutlinePoint q = meridianPoint(work.points[i + 1], work.axis);
        if (!((p.a <= a && a < q.a) || (q.a <= a && a < p.a))) continue;
        const double r = p.r + (a - p.a) * (q.r - p.r) / (q.a - p.a);
        if (std::abs(std::abs(r) - outer) <= 1e-6) return work.points[i + 1].colour;
    }
    return work.points[1].colour;
}

void buildDiscs(RevolutionMesh& mesh, const PupilWork& work, int discs)
{
    int k = 0;
    for (const DiscSlice& s : discSlices(work, discs)) {
        for (const SliceInterval& i : s.intervals) {
            const Colour c = outerColour(work, (s.from + s.to) / 2, i.outer);
            const int shade = shadeOf(mesh, k % 2 == 0 ? surfaceBase(c) : darker(surfaceBase(c)));
            // Round the rectangle with the normal (−Δr, Δa) outwards on every side.
            const OutlinePoint corners[4] = {{s.from, i.inner}, {s.from, i.outer}, {s.to, i.outer}, {s.to, i.inner}};
            for (int side = 0; side < 4; ++side) {
                const OutlinePoint p = corners[side];
                const OutlinePoint q = corners[(side + 1) % 4];
                if (p.r == 0.0 && q.r == 0.0) continue;
                Band b = meridianBand(mesh.frame, p.a, p.r, q.a, q.r, shade);
                b.outside = Outside::AlongNormal;
                mesh.bands.push_back(b);
            }
            addFace(mesh, {corners, corners + 4}, shadeOf(mesh, sectionBase(c)));
        }
        ++k;
    }
}

// About OX each segment sweeps a flat ring, lit as the plane it lies in. A segment is
// split at the foot of the perpendicular from the centre, so that along each part the
// distance from the centre only grows or only shrinks, and the quads of one turn step
// never cross.
void buildFlatRing(RevolutionMesh& mesh, const PupilWork& work)
{
    const std::vector<ProfilePoint>& points = work.points;
    const auto add = [&](double x1, double y1, double x2, double y2, int shade) {
        if (x1 == x2 && y1 == y2) return;
        Band b;
        b.from = {0.0, x1, y1};
        b.to = {0.0, x2, y2};
        b.na = 1.0;
        b.shade = shade;
        b.parity = parityOf(mesh.frame, b);
        b.outside = Outside::BothSides;
        mesh.bands.push_back(b);
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double x1 = points[i].x;
        const double y1 = points[i].y;
        const double x2 = points[i + 1].x;
        const double y2 = points[i + 1].y;
        const int shade = shadeOf(mesh, surfaceBase(points[i + 1].colour));
        const double dx = x2 - x1;
        const double dy = y2 - y1;
        const double length2 = dx * dx + dy * dy;
        const double t = length2 == 0.0 ? 0.0 : -(x1 * dx + y1 * dy) / length2;
        if (t > 0.0 && t < 1.0) {
            add(x1, y1, x1 + t * dx, y1 + t * dy, shade);
            add(x1 + t * dx, y1 + t * dy, x2, y2, shade);
        } else {
            add(x1, y1, x2, y2, shade);
        }
    }
}

} // namespace

AxisFrame axisFrame(SweepAxis axis)
{
    // RevolveOZ: (C·x, y, −S·x); RevolveOY: (x, C·y, −S·y); RevolveOX: (C·x − S·y, S·x + C·y, 0).
    switch (axis) {
    case SweepAxis::OZ: return {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}};
    case SweepAxis::OY: return {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
    case SweepAxis::OX: return {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    case SweepAxis::None: break;
    }
    return {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}};
}

void buildRevolutionMesh(const PupilWork& work, int discs, RevolutionMesh& mesh)
{
    mesh.work = work;
    mesh.discs = discs;
    mesh.frame = axisFrame(work.axis);
    mesh.bands.clear();
    mesh.facePoints.clear();
    mesh.faces.clear();
    mesh.shades.clear();
    if (work.axis == SweepAxis::None) return;
    const BodyMeasures m = measureBody(work.points, work.axis);
    if (m.status == BodyStatus::FlatRing) {
        buildFlatRing(mesh, work);
    } else if (m.status == BodyStatus::Measured) {
        if (discs >= 1 && hasDiscs(m)) {
            buildDiscs(mesh, work, discs);
        } else {
            buildBody(mesh, work);
        }
    }
}

} // namespace zl::solid
