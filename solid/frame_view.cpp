#include "solid/frame_view.h"

#include "solid/turn_maths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zl::solid {

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kHalfTurn = std::numbers::pi;
// Angles closer than this are one: far below a pixel at any radius the view draws.
constexpr double kSameAngle = 1e-9;

double level(double towardsLight) { return 255.0 * (kAmbient + kDiffuse * std::max(0.0, towardsLight)); }

int stepsOf(double length, int stepsAround)
{
    return std::max(1, static_cast<int>(std::ceil(length / kFullTurn * stepsAround - 1e-6)));
}

// The part of the sweep 0 … sweep that lies within half a turn from `from` on.
void addWithinHalfTurn(Arc (&arcs)[3], int& count, double sweep, double from, int stepsAround)
{
    from = std::fmod(from, kFullTurn);
    if (from < 0.0) from += kFullTurn;
    for (const double shift : {-kFullTurn, 0.0, kFullTurn}) {
        const double lo = std::max(0.0, from + shift);
        const double hi = std::min(sweep, from + shift + kHalfTurn);
        if (hi - lo <= kSameAngle || count == 3) continue;
        arcs[count++] = {lo, hi - lo, stepsOf(hi - lo, stepsAround)};
    }
}

// Which part of the half-section at `angle` the cut leaves: p · cutNormal ≤ 0, where p at r
// lies r · cos(angle − cutAngle) along the normal.
int keptPart(const FrameView& v, double angle)
{
    if (!v.cut) return 0;
    const double c = std::cos(angle - v.cutAngle);
    if (c > kSameAngle) return -1;
    if (c < -kSameAngle) return 1;
    return 0;
}

ScreenVertex lerp(const ScreenVertex& p, const ScreenVertex& q, float t)
{
    ScreenVertex v;
    v.x = p.x + t * (q.x - p.x);
    v.y = p.y + t * (q.y - p.y);
    v.z = p.z + t * (q.z - p.z);
    v.fx = subpixels(v.x);
    v.fy = subpixels(v.y);
    v.lit[0] = p.lit[0] + t * (q.lit[0] - p.lit[0]);
    v.lit[1] = p.lit[1] + t * (q.lit[1] - p.lit[1]);
    return v;
}

// A triangle of the flat ring with the half beyond the cut's plane taken off (about OX the
// ring's points do not keep one angle round the axis, so the cut cannot go by angles).
void clippedTriangle(const FrameView& view, FrameSink& sink, const ScreenVertex& a, const ScreenVertex& b,
                     const ScreenVertex& c, const TriangleShade& s)
{
    const Vec3& n = view.cutNormal;
    const auto beyond = [&](const ScreenVertex& p) {
        return n.x * (p.x - view.centreX) - n.y * (p.y - view.centreY) + n.z * p.z;
    };
    const ScreenVertex* in[3] = {&a, &b, &c};
    const double d[3] = {beyond(a), beyond(b), beyond(c)};
    if (d[0] <= 0 && d[1] <= 0 && d[2] <= 0) {
        sink.triangle(a, b, c, s);
        return;
    }
    ScreenVertex out[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        if (d[i] <= 0) out[count++] = *in[i];
        if ((d[i] <= 0) != (d[j] <= 0)) out[count++] = lerp(*in[i], *in[j], static_cast<float>(d[i] / (d[i] - d[j])));
    }
    for (int k = 1; k + 1 < count; ++k) sink.triangle(out[0], out[k], out[k + 1], s);
}

// Sutherland and Hodgman against r ≥ 0 (keep = 1) or r ≤ 0 (keep = −1): the polygon may be
// any shape, the filling's winding rule makes the edges it leaves along the axis cancel.
void clipToSide(const Face& face, const std::vector<OutlinePoint>& points, int keep, std::vector<OutlinePoint>& out)
{
    out.clear();
    const OutlinePoint* p = points.data() + face.first;
    for (int i = 0; i < face.count; ++i) {
        const OutlinePoint& s = p[i];
        const OutlinePoint& e = p[(i + 1) % face.count];
        const bool sIn = keep == 0 || keep * s.r >= 0.0;
        const bool eIn = keep == 0 || keep * e.r >= 0.0;
        if (sIn) out.push_back(s);
        if (sIn != eIn) out.push_back({s.a + (e.a - s.a) * s.r / (s.r - e.r), 0.0});
    }
}

// A ring of radius ρ about the point a·along spans ρ·√(first.y² + second.y²) up and down.
void ringRows(const FrameView& view, const MeridianVertex& p, double& high, double& low)
{
    const AxisFrame& f = view.frame;
    const double y = view.centreY - view.zoom * p.a * f.along.y;
    const double reach = view.zoom * std::hypot(p.r, p.q) * std::hypot(f.first.y, f.second.y);
    high = std::min(high, y - reach);
    low = std::max(low, y + reach);
}

} // namespace

Rows meshRows(const RevolutionMesh& mesh, const FrameView& view)
{
    double high = 1e300;
    double low = -1e300;
    for (const Band& b : mesh.bands) {
        ringRows(view, b.from, high, low);
        ringRows(view, b.to, high, low);
    }
    for (const OutlinePoint& p : mesh.facePoints) ringRows(view, {p.a, p.r, 0.0}, high, low);
    if (high > low) return {};
    const double limit = 1 << 30;
    return {static_cast<int>(std::floor(std::max(high, -limit))), static_cast<int>(std::ceil(std::min(low, limit)))};
}

FrameView frameView(const RevolutionMesh& mesh, const SolidOptions& options, const SolidCamera& camera, int width,
                    int height)
{
    FrameView v;
    v.width = width;
    v.height = height;
    // The image's centre as the surface's: the pixel at half the width and half the height,
    // whole pixels, where a profile point at (0, 0) is drawn.
    v.centreX = width / 2;
    v.centreY = height / 2;
    v.zoom = std::isfinite(camera.zoom) ? std::clamp(camera.zoom, 1e-3, 1e3) : 1.0;
    const SolidTurn turn = composeTurns(camera.turn, SolidTurn{});
    v.frame = {rotate(turn, mesh.frame.along), rotate(turn, mesh.frame.first), rotate(turn, mesh.frame.second)};
    v.light = (1.0 / length(kLightTowards)) * kLightTowards;

    const double sweepDegrees = std::isnan(options.sweepDegrees) ? 360.0 : std::clamp(options.sweepDegrees, 0.0, 360.0);
    const double sweep = sweepDegrees * std::numbers::pi / 180.0;
    const int stepsAround = options.stepsAround > 0 ? std::clamp(options.stepsAround, 3, 10 * kFinestStepsAround)
                                                    : kFinestStepsAround;
    const bool flatRing = mesh.work.axis == SweepAxis::OX;
    v.cut = options.cut;
    v.whole = sweepDegrees >= 360.0 && !v.cut;
    if (v.cut) {
        const Vec3 towardsViewer{0.0, 0.0, 1.0};
        Vec3 n = towardsViewer - dot(towardsViewer, v.frame.along) * v.frame.along;
        // The axis straight towards the viewer: every plane through it is seen edge on, and
        // the one through the angle 0 of the sweep is taken.
        if (length(n) < 1e-9) n = v.frame.first;
        v.cutNormal = (1.0 / length(n)) * n;
        v.cutAngle = std::atan2(dot(v.cutNormal, v.frame.second), dot(v.cutNormal, v.frame.first));
    }

    if (sweep > kSameAngle) {
        if (!v.cut || flatRing) {
            for (int side = 0; side < 2; ++side) {
                v.arcs[side][0] = {0.0, sweep, stepsOf(sweep, stepsAround)};
                v.arcCount[side] = 1;
            }
        } else {
            addWithinHalfTurn(v.arcs[0], v.arcCount[0], sweep, v.cutAngle + kHalfTurn / 2, stepsAround);
            addWithinHalfTurn(v.arcs[1], v.arcCount[1], sweep, v.cutAngle - kHalfTurn / 2, stepsAround);
        }
    }
    if (!flatRing) {
        if (sweepDegrees < 360.0) {
            v.sections[v.sectionCount++] = {0.0, keptPart(v, 0.0)};
            if (sweep > kSameAngle) v.sections[v.sectionCount++] = {sweep, keptPart(v, sweep)};
        }
        if (v.cut) {
            for (const double face : {v.cutAngle + kHalfTurn / 2, v.cutAngle + 3 * kHalfTurn / 2}) {
                double angle = std::fmod(face, kFullTurn);
                if (angle < 0.0) angle += kFullTurn;
                if (angle <= sweep + kSameAngle) v.sections[v.sectionCount++] = {angle, 0};
            }
        }
    }
    return v;
}

void drawBands(const RevolutionMesh& mesh, const FrameView& view, FrameScratch& scratch, FrameSink& sink, int top,
               int bottom)
{
    const AxisFrame& f = view.frame;
    // The directions round the axis at every step of every arc, once a frame.
    int offsets[2][3] = {};
    scratch.round.clear();
    scratch.roundAhead.clear();
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < view.arcCount[side]; ++k) {
            const Arc& arc = view.arcs[side][k];
            offsets[side][k] = static_cast<int>(scratch.round.size());
            for (int j = 0; j <= arc.steps; ++j) {
                const double angle = arc.start + arc.length * j / arc.steps;
                const double c = std::cos(angle);
                const double s = std::sin(angle);
                scratch.round.push_back(c * f.first + s * f.second);
                scratch.roundAhead.push_back(c * f.second - s * f.first);
            }
            // A full turn ends where it began, to the bit: no seam.
            if (arc.length >= kFullTurn - kSameAngle) {
                scratch.round.back() = scratch.round[static_cast<std::size_t>(offsets[side][k])];
                scratch.roundAhead.back() = scratch.roundAhead[static_cast<std::size_t>(offsets[side][k])];
            }
        }
    }

    const bool clip = view.cut && mesh.work.axis == SweepAxis::OX;
    const double alongLight = dot(f.along, view.light);
    for (const Band& b : mesh.bands) {
        if (b.outside == Outside::Neither) continue;
        double high = 1e300;
        double low = -1e300;
        ringRows(view, b.from, high, low);
        ringRows(view, b.to, high, low);
        if (low < top - 1 || high > bottom + 1) continue;
        TriangleShade shade{b.shade, b.parity, 0};
        if (view.whole && b.outside == Outside::AlongNormal) shade.culledSide = -1;
        if (view.whole && b.outside == Outside::AgainstNormal) shade.culledSide = 1;
        const int side = b.side > 0 ? 0 : 1;
        for (int k = 0; k < view.arcCount[side]; ++k) {
            const Arc& arc = view.arcs[side][k];
            const Vec3* round = scratch.round.data() + offsets[side][k];
            const Vec3* ahead = scratch.roundAhead.data() + offsets[side][k];
            // Each corner is written in place, field by field: a corner built elsewhere and
            // copied whole would be read back before its parts are stored.
            ScreenVertex column[2][2];
            const auto corners = [&](int j) {
                ScreenVertex (&c)[2] = column[j & 1];
                const Vec3 u = round[j];
                const Vec3 w = ahead[j];
                projectInto(view, b.from.a * f.along + b.from.r * u + b.from.q * w, c[0]);
                projectInto(view, b.to.a * f.along + b.to.r * u + b.to.q * w, c[1]);
                const double towardsLight = b.na * alongLight + b.nr * dot(u, view.light);
                c[0].lit[0] = c[1].lit[0] = static_cast<float>(level(towardsLight));
                c[0].lit[1] = c[1].lit[1] = static_cast<float>(level(-towardsLight));
            };
            // How far the side that is drawn faces the viewer at step j: the z of its normal,
            // which a step turns by at most |nr| times its angle.
            const auto facing = [&](int j) { return -shade.culledSide * (b.na * f.along.z + b.nr * round[j].z); };
            const double turnedAway = std::abs(b.nr) * arc.length / arc.steps + 1e-6;
            int last = -1;
            for (int j = 1; j <= arc.steps; ++j) {
                // A quad whose both ends turn their drawn side away from the viewer by more than
                // the quad turns is culled anyway: its corners are not worked out.
                if (shade.culledSide != 0 && facing(j - 1) < -turnedAway && facing(j) < -turnedAway) continue;
                if (last != j - 1) corners(j - 1);
                corners(j);
                last = j;
                const ScreenVertex(&p)[2] = column[(j - 1) & 1];
                const ScreenVertex(&q)[2] = column[j & 1];
                // The quad from → to, then on round the axis. Two straight lines of a cone
                // (or of a plane) meet or are parallel: it is planar.
                // Nothing of it in the rows asked for.
                const int highest = std::min(std::min(p[0].fy, p[1].fy), std::min(q[0].fy, q[1].fy));
                const int lowest = std::max(std::max(p[0].fy, p[1].fy), std::max(q[0].fy, q[1].fy));
                if (lowest < std::int64_t{top} * kSubpixels || highest > (std::int64_t{bottom} + 1) * kSubpixels) continue;
                if (clip) {
                    clippedTriangle(view, sink, p[0], p[1], q[1], shade);
                    clippedTriangle(view, sink, p[0], q[1], q[0], shade);
                } else {
                    sink.quad(p[0], p[1], q[1], q[0], shade);
                }
            }
        }
    }
}

void drawSections(const RevolutionMesh& mesh, const FrameView& view, FrameScratch& scratch, FrameSink& sink)
{
    const AxisFrame& f = view.frame;
    for (int k = 0; k < view.sectionCount; ++k) {
        const SectionAngle& at = view.sections[k];
        const double c = std::cos(at.angle);
        const double s = std::sin(at.angle);
        const Vec3 u = c * f.first + s * f.second;
        // The half-plane at this angle holds the axis and u; its normal is u's quarter turn.
        const Vec3 n = c * f.second - s * f.first;
        if (std::abs(n.z) < 1e-9) continue; // seen edge on
        const Vec3 facing = n.z > 0.0 ? n : -n;
        const int lit = static_cast<int>(std::lround(level(dot(facing, view.light))));
        // The plane through the centre: n · p = 0, so p.z = −(n.x·p.x + n.y·p.y) / n.z, with
        // p.x = (x − centreX) / zoom and p.y = (centreY − y) / zoom.
        DepthPlane plane;
        plane.dzdx = -n.x / n.z;
        plane.dzdy = n.y / n.z;
        plane.z0 = -(plane.dzdx * view.centreX + plane.dzdy * view.centreY);
        for (const Face& face : mesh.faces) {
            clipToSide(face, mesh.facePoints, at.keep, scratch.clipped);
            if (scratch.clipped.size() < 3) continue;
            scratch.polygon.clear();
            for (const OutlinePoint& p : scratch.clipped) {
                ScreenVertex v;
                projectInto(view, p.a * f.along + p.r * u, v);
                scratch.polygon.push_back({v.x, v.y});
            }
            sink.section(scratch.polygon, plane, lit, face.shade);
        }
    }
}

} // namespace zl::solid
