#include "geometry/sweep.h"

#include "geometry/profile.h"

#include <cmath>

namespace zl {

namespace {

struct Vertex {
    double x;
    double y;
    double z;
};

// Each axis differs only in where a profile point (px, py, depth d) goes at angle
// (C, S). The depth signs matter to the turns and are kept exactly as they are.
struct AboutOX {
    static Vertex rotate(double px, double py, double d, double C, double S)
    {
        return {C * px - S * py, S * px + C * py, d};
    }
};
struct AboutOZ {
    static Vertex rotate(double px, double py, double d, double C, double S)
    {
        return {C * px + S * d, py, C * d - S * px};
    }
};
struct AboutOY {
    static Vertex rotate(double px, double py, double d, double C, double S)
    {
        return {px, C * py - S * d, -(S * py + C * d)};
    }
};

template <typename Axis>
void sweep(GeometryState& s, DrawingSurface& surface, ReadoutSink& out)
{
    out.show(Readout::ProfileShape, "");
    s.StepCount = 0;
    s.BodyReady = true;
    s.TurnAngle = 0.0;

    const int w = surface.width();
    const int h = surface.height();
    const int columns = s.BodyPointCount;
    const double d = ProfileDepth;
    do {
        s.TurnAngle += s.StepAngle;
        const int r = ++s.StepCount;
        const double C = std::cos(s.TurnAngle);
        const double S = std::sin(s.TurnAngle);
        double* bx = s.BodyX.row(r);
        double* by = s.BodyY.row(r);
        double* bz = s.BodyZ.row(r);
        for (int c = 0; c < columns; ++c) {
            const ProfilePoint& p = s.Profile[static_cast<std::size_t>(c)];
            const Vertex v = Axis::rotate(p.x, p.y, d, C, S);
            bx[c] = v.x;
            by[c] = v.y;
            bz[c] = v.z;
            surface.setPenColour(p.colour);
            const Pixel px = project(w, h, v.x, v.y);
            if (c == 0) surface.MoveTo(px.x, px.y);
            surface.LineTo(px.x, px.y);
        }
    } while (!isPastFullTurn(s.TurnAngle) && s.StepCount < kMaxBodyRows);

    if (columns >= 1) s.PenPlaced = true;
    s.TurnAngle = 0.0;
    s.LastMouseX = 0;
    s.LastMouseY = 0;

    showInteger(out, Readout::BodyVertexCount, static_cast<long long>(columns - 1) * s.StepCount);
}

} // namespace

void RevolveOX(GeometryState& s, DrawingSurface& surface, ReadoutSink& out)
{
    sweep<AboutOX>(s, surface, out);
    s.lastSweep = SweepAxis::OX;
}

void RevolveOZ(GeometryState& s, DrawingSurface& surface, ReadoutSink& out)
{
    sweep<AboutOZ>(s, surface, out);
    s.lastSweep = SweepAxis::OZ;
}

void RevolveOY(GeometryState& s, DrawingSurface& surface, ReadoutSink& out)
{
    sweep<AboutOY>(s, surface, out);
    s.lastSweep = SweepAxis::OY;
}

void densityUp(GeometryState& s, ReadoutSink& out, std::string_view decimalSeparator)
{
    s.StepAngle += kDensityStep;
    showStepAngle(s, out, decimalSeparator);
}

void densityDown(GeometryState& s, ReadoutSink& out, std::string_view decimalSeparator)
{
    if (s.StepAngle > 0) s.StepAngle -= kDensityStep;
    showStepAngle(s, out, decimalSeparator);
}

} // namespace zl
