#include "geometry/view_turn.h"

#include "geometry/profile.h"
#include "geometry/row_projection.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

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

// The angle a turn uses: past a full turn it starts again from 0.
double turnAngle(GeometryState& s)
{
    if (static_cast<long double>(s.TurnAngle) > kFullTurn) s.TurnAngle = 0.0;
    return s.TurnAngle;
}

Colour columnColour(const GeometryState& s, int c) { return s.Profile[static_cast<std::size_t>(c)].colour; }

// Draws the stored body, row by row, each segment in the colour of the point it ends at.
// `rotate` turns one vertex in place first. The pen starts white.
//
// In a body of one colour the picture is the union of its segments, whatever their order,
// so a segment whose ends lie on the same pixels as in the row before adds nothing: it is
// only moved over. Dense bodies repeat most segments from row to row. Each row is turned,
// then projected, then drawn, each in a loop of its own: the first two run without
// waiting on the unpredictable choice of which segments to draw.
template <typename Rotate>
void turnAndDraw(GeometryState& s, DrawingSurface& surface, Rotate rotate)
{
    const int rows = s.StepCount;
    const int columns = s.BodyPointCount;
    const int w = surface.width();
    const int h = surface.height();
    bool oneColour = true;
    for (int c = 1; c < columns; ++c) oneColour = oneColour && columnColour(s, c) == columnColour(s, 0);

    // One bit per column, in words of 64.
    constexpr int kWords = (kMaxProfilePoints + 63) / 64;
    using Columns = std::array<std::uint64_t, kWords>;
    Columns inRow{};
    for (int c = 1; c < columns; ++c) inRow[static_cast<std::size_t>(c / 64)] |= std::uint64_t{1} << (c % 64);

    std::array<Pixel, kMaxProfilePoints> pixels{};
    std::array<Pixel, kMaxProfilePoints> previousRow{};
    Pixel surfacePos{};
    bool placed = false;
    Colour pen = kWhite;
    for (int r = 1; r <= rows; ++r) {
        double* bx = s.BodyX.row(r);
        double* by = s.BodyY.row(r);
        double* bz = s.BodyZ.row(r);
        for (int c = 0; c < columns; ++c) rotate(bx[c], by[c], bz[c]);
        Columns repeated{};
        for (std::size_t k = 0; k < kWords; ++k) {
            const int first = static_cast<int>(k) * 64;
            const int count = std::min(columns - first, 64);
            if (count <= 0) break;
            repeated[k] = projectRow(w, h, bx + first, by + first, count, &pixels[static_cast<std::size_t>(first)],
                                     &previousRow[static_cast<std::size_t>(first)]);
        }
        // Segment c (from vertex c - 1 to c) is drawn unless both its ends repeat.
        Columns draw = inRow;
        if (oneColour && r > 1) {
            std::uint64_t carry = 0;
            for (std::size_t k = 0; k < kWords; ++k) {
                const std::uint64_t shifted = (repeated[k] << 1) | carry;
                carry = repeated[k] >> 63;
                draw[k] &= ~(repeated[k] & shifted);
            }
        }
        for (std::size_t k = 0; k < kWords; ++k) {
            for (std::uint64_t bits = draw[k]; bits != 0; bits &= bits - 1) {
                const std::size_t i = k * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                // Setting the pen to the colour it already has changes nothing, and a
                // large body has a million vertices to draw.
                const Colour colour = columnColour(s, static_cast<int>(i));
                if (colour != pen) {
                    surface.setPenColour(colour);
                    pen = colour;
                }
                if (!placed || surfacePos != pixels[i - 1]) surface.MoveTo(pixels[i - 1].x, pixels[i - 1].y);
                surface.LineTo(pixels[i].x, pixels[i].y);
                surfacePos = pixels[i];
                placed = true;
            }
        }
    }
    if (rows >= 1 && columns >= 1) {
        // The drawing state ends as if every vertex had been drawn: the pen in the last
        // column's colour, standing at the last vertex.
        const Colour last = columnColour(s, columns - 1);
        if (last != pen) surface.setPenColour(last);
        const Pixel end = pixels[static_cast<std::size_t>(columns - 1)];
        if (!placed || surfacePos != end) surface.MoveTo(end.x, end.y);
    }
}

// One drawn turn: blank surface, white pen, the body turned by TurnAngle and drawn.
template <typename Axis>
void turn(GeometryState& s, DrawingSurface& surface)
{
    BlankSurface(surface);
    surface.setPenColour(kWhite);
    const double angle = turnAngle(s);
    if (s.StepCount < 1) return;
    s.PenPlaced = true;
    const double C = std::cos(angle);
    const double S = std::sin(angle);
    turnAndDraw(s, surface, [C, S](double& x, double& y, double& z) { Axis::turn(x, y, z, C, S); });
}

// A step: two turns, TurnAngle advanced by delta after each. The first picture is replaced
// by the second before it can be seen, so it is not drawn: both rotations are applied to
// each vertex in one pass over the tables, which leaves every value exactly as two passes
// would, and the surface gets the drawing state the first turn would have left (its pen
// decides the colour of the blank surface's border).
template <typename Axis>
void step(GeometryState& s, DrawingSurface& surface, double delta)
{
    surface.setBrushColour(kBlack);
    surface.setPenColour(kWhite);
    const double first = turnAngle(s);
    s.TurnAngle += delta;
    if (s.StepCount >= 1 && s.BodyPointCount >= 1) surface.setPenColour(columnColour(s, s.BodyPointCount - 1));
    BlankSurface(surface);
    surface.setPenColour(kWhite);
    const double second = turnAngle(s);
    if (s.StepCount >= 1) {
        s.PenPlaced = true;
        const double C1 = std::cos(first), S1 = std::sin(first);
        const double C2 = std::cos(second), S2 = std::sin(second);
        turnAndDraw(s, surface, [=](double& x, double& y, double& z) {
            Axis::turn(x, y, z, C1, S1);
            Axis::turn(x, y, z, C2, S2);
        });
    }
    s.TurnAngle += delta;
}

void step(GeometryState& s, DrawingSurface& surface, TurnAxis axis, double delta)
{
    switch (axis) {
    case TurnAxis::X: step<AboutX>(s, surface, delta); break;
    case TurnAxis::Y: step<AboutY>(s, surface, delta); break;
    case TurnAxis::Z: step<AboutZ>(s, surface, delta); break;
    }
}

} // namespace

void TurnX(GeometryState& s, DrawingSurface& surface) { turn<AboutX>(s, surface); }
void TurnY(GeometryState& s, DrawingSurface& surface) { turn<AboutY>(s, surface); }
void TurnZ(GeometryState& s, DrawingSurface& surface) { turn<AboutZ>(s, surface); }

void ScrollStep(GeometryState& s, DrawingSurface& surface, TurnAxis axis, double delta,
                int position)
{
    if (position > s.LastScrollPos) {
        step(s, surface, axis, delta);
    } else if (position < s.LastScrollPos) {
        step(s, surface, axis, -delta);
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
    if (Y > LY && nearColumn) step(s, surface, TurnAxis::X, kScrollStepXY);  // down
    if (Y < LY && nearColumn) step(s, surface, TurnAxis::X, -kScrollStepXY); // up
    if (X > LX && nearRow) step(s, surface, TurnAxis::Y, -kScrollStepXY);    // right
    if (X < LX && nearRow) step(s, surface, TurnAxis::Y, kScrollStepXY);     // left

    s.LastMouseX = X;
    s.LastMouseY = Y;
}

} // namespace zl
