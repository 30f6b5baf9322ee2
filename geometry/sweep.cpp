/*
 * Revolves the profile about one of three axes, storing and drawing each row of the body as it is
 * made, and changes the angle between rows. A sweep leaves in StepCount the number of rows the
 * later turns work through. The density functions touch only StepAngle and its readout, so the
 * body keeps its rows until the next sweep.
 */
#include "geometry/sweep.h"

#include "geometry/profile.h"
#include "geometry/rotation_formulas.h"

#include <cmath>

namespace zl {

namespace {

// The three sweeps differ only in the axis, that is in where a profile point goes.
template <Axis A>
void sweep(GeometryState& s, DrawingSurface& surface, ReadoutSink& out)
{
    out.show(Readout::ProfileShape, "");
    s.StepCount = 0;
    s.BodyReady = true;
    s.TurnAngle = 0.0;

    const int w = surface.width();
    const int h = surface.height();
    const int columns = s.BodyPointCount;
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
            const Vertex v = revolve<A>(p.x, p.y, C, S);
            bx[c] = v.x;
            by[c] = v.y;
            bz[c] = v.z;
            surface.setPenColour(p.colour);
            const Pixel px = project(w, h, v.x, v.y);
            // Moves to the row's first vertex without drawing, so no line joins it to the end of
            // the row before.
            if (c == 0) surface.MoveTo(px.x, px.y);
            surface.LineTo(px.x, px.y);
        }
    } while (!isPastFullTurn(s.TurnAngle) && s.StepCount < kMaxBodyRows);

    // Without profile points the loop still counts rows but never moves the pen.
    if (columns >= 1) s.PenPlaced = true;
    // The loop used TurnAngle as its sweep angle; the turns start again from 0.
    s.TurnAngle = 0.0;
    s.LastMouseX = 0;
    s.LastMouseY = 0;

    // Five points over 100 rows show 400.
    showInteger(out, Readout::BodyVertexCount, static_cast<long long>(columns - 1) * s.StepCount);
    s.lastSweep = sweepAxis(A);
}

} // namespace

void RevolveOX(GeometryState& s, DrawingSurface& surface, ReadoutSink& out)
{
    sweep<Axis::Depth>(s, surface, out);
}

void RevolveOZ(GeometryState& s, DrawingSurface& surface, ReadoutSink& out)
{
    sweep<Axis::Vertical>(s, surface, out);
}

void RevolveOY(GeometryState& s, DrawingSurface& surface, ReadoutSink& out)
{
    sweep<Axis::Horizontal>(s, surface, out);
}

void densityUp(GeometryState& s, ReadoutSink& out, std::string_view decimalSeparator)
{
    s.StepAngle += kDensityStep;
    showStepAngle(s, out, decimalSeparator);
}

void densityDown(GeometryState& s, ReadoutSink& out, std::string_view decimalSeparator)
{
    // Tested before subtracting, so 0.005 becomes -0.005 and then stays.
    if (s.StepAngle > 0) s.StepAngle -= kDensityStep;
    showStepAngle(s, out, decimalSeparator);
}

} // namespace zl
