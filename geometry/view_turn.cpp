#include "geometry/view_turn.h"

#include "common/number_format.h"
#include "geometry/profile.h"

#include <cmath>

namespace zl {

namespace {

struct AboutX {
    // Y' = C*Y - S*Z, Z' = -(S*Y + C*Z); X stays.
    static void turn(double&, double& y, double& z, double C, double S)
    {
        const double ny = C * y - S * z;
        z = -(S * y + C * z);
        y = ny;
    }
};
struct AboutY {
    // X' = C*X + S*Z, Z' = S*X - C*Z; Y stays.
    static void turn(double& x, double&, double& z, double C, double S)
    {
        const double nx = C * x + S * z;
        z = S * x - C * z;
        x = nx;
    }
};
struct AboutZ {
    // X' = C*X - S*Y, Y' = S*X + C*Y; Z stays.
    static void turn(double& x, double& y, double&, double C, double S)
    {
        const double nx = C * x - S * y;
        y = S * x + C * y;
        x = nx;
    }
};

// A turn whose picture the same event replaces before it can be seen is not drawn: the
// tables change as always, and the surface is left in the drawing state the drawn turn
// would have left (black brush, pen colour and position of the last vertex), so the
// next turn's picture comes out exactly the same.
template <typename Axis>
void turn(GeometryState& s, DrawingSurface& surface, bool draw)
{
    if (draw) {
        BlankSurface(surface);
    } else {
        surface.setBrushColour(kBlack);
    }
    surface.setPenColour(kWhite);
    if (static_cast<long double>(s.TurnAngle) > kFullTurn) s.TurnAngle = 0.0;
    if (s.StepCount < 1) return;
    s.PenPlaced = true;

    const double C = std::cos(s.TurnAngle);
    const double S = std::sin(s.TurnAngle);
    const int rows = s.StepCount;
    const int columns = s.BodyPointCount;
    const int w = surface.width();
    const int h = surface.height();
    Colour pen = kWhite;
    for (int r = 1; r <= rows; ++r) {
        double* bx = s.BodyX.row(r);
        double* by = s.BodyY.row(r);
        double* bz = s.BodyZ.row(r);
        if (!draw) {
            for (int c = 0; c < columns; ++c) Axis::turn(bx[c], by[c], bz[c], C, S);
            continue;
        }
        for (int c = 0; c < columns; ++c) {
            Axis::turn(bx[c], by[c], bz[c], C, S);
            // Setting the pen to the colour it already has changes nothing, and a large
            // body has a million vertices to draw.
            const Colour colour = s.Profile[static_cast<std::size_t>(c)].colour;
            if (colour != pen) {
                surface.setPenColour(colour);
                pen = colour;
            }
            const Pixel p = project(w, h, bx[c], by[c]);
            if (c == 0) surface.MoveTo(p.x, p.y);
            surface.LineTo(p.x, p.y);
        }
    }
    if (!draw && columns >= 1) {
        const int c = columns - 1;
        surface.setPenColour(s.Profile[static_cast<std::size_t>(c)].colour);
        const Pixel p = project(w, h, s.BodyX.row(rows)[c], s.BodyY.row(rows)[c]);
        surface.MoveTo(p.x, p.y);
    }
}

void turnAbout(GeometryState& s, DrawingSurface& surface, TurnAxis axis, bool draw)
{
    switch (axis) {
    case TurnAxis::X: turn<AboutX>(s, surface, draw); break;
    case TurnAxis::Y: turn<AboutY>(s, surface, draw); break;
    case TurnAxis::Z: turn<AboutZ>(s, surface, draw); break;
    }
}

// Two turns with TurnAngle advanced by delta after each; only the second can be seen.
void step(GeometryState& s, DrawingSurface& surface, TurnAxis axis, double delta, bool drawLast)
{
    turnAbout(s, surface, axis, false);
    s.TurnAngle += delta;
    turnAbout(s, surface, axis, drawLast);
    s.TurnAngle += delta;
}

void showInteger(ReadoutSink& out, Readout readout, long long value)
{
    char buffer[24];
    out.Show(readout, formatInteger(value, buffer));
}

} // namespace

void TurnX(GeometryState& s, DrawingSurface& surface) { turn<AboutX>(s, surface, true); }
void TurnY(GeometryState& s, DrawingSurface& surface) { turn<AboutY>(s, surface, true); }
void TurnZ(GeometryState& s, DrawingSurface& surface) { turn<AboutZ>(s, surface, true); }

void ScrollStep(GeometryState& s, DrawingSurface& surface, TurnAxis axis, double delta,
                int position)
{
    if (position > s.LastScrollPos) {
        step(s, surface, axis, delta, true);
    } else if (position < s.LastScrollPos) {
        step(s, surface, axis, -delta, true);
    }
    s.LastScrollPos = position;
}

void MouseMoveOverSurface(GeometryState& s, DrawingSurface& surface, ReadoutSink& out, int X,
                          int Y)
{
    showInteger(out, Readout::Label10, X - surface.width() / 2);
    showInteger(out, Readout::Label11, surface.height() / 2 - Y);
    if (!s.BodyReady) return;

    if (static_cast<long double>(s.TurnAngle) >= kFullTurn
        || static_cast<long double>(s.TurnAngle) < -kFullTurn) {
        s.TurnAngle = 0.0;
    }

    // All four rules are judged against the same last pixel; the corridors are strict,
    // so a turn about one axis allows at most 4 pixels of movement along the other.
    const int LX = s.LastMouseX;
    const int LY = s.LastMouseY;
    const bool nearColumn = LX - 5 < X && X < LX + 5;
    const bool nearRow = LY - 5 < Y && Y < LY + 5;
    struct Step {
        TurnAxis axis;
        double delta;
    };
    Step steps[2];
    int count = 0;
    if (Y > LY && nearColumn) steps[count++] = {TurnAxis::X, kScrollStepXY};  // down
    if (Y < LY && nearColumn) steps[count++] = {TurnAxis::X, -kScrollStepXY}; // up
    if (X > LX && nearRow) steps[count++] = {TurnAxis::Y, -kScrollStepXY};    // right
    if (X < LX && nearRow) steps[count++] = {TurnAxis::Y, kScrollStepXY};     // left
    for (int i = 0; i < count; ++i) step(s, surface, steps[i].axis, steps[i].delta, i == count - 1);

    s.LastMouseX = X;
    s.LastMouseY = Y;
}

} // namespace zl
