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

// One bit per column, in words of 64.
constexpr int kWords = (kMaxProfilePoints + 63) / 64;
using Columns = std::array<std::uint64_t, kWords>;
using RowPixels = std::array<Pixel, kMaxProfilePoints>;

// Turns row r of the tables in place and projects it into `pixels`. Returns the columns
// whose vertex lies on the same pixel as in `other`.
template <typename Rotate>
Columns turnAndProjectRow(GeometryState& s, int r, int w, int h, Rotate& rotate, RowPixels& pixels,
                          const RowPixels& other)
{
    const int columns = s.BodyPointCount;
    // The three tables never overlap; saying so lets the compiler turn several vertices at
    // once.
    double* __restrict bx = s.BodyX.row(r);
    double* __restrict by = s.BodyY.row(r);
    double* __restrict bz = s.BodyZ.row(r);
    for (int c = 0; c < columns; ++c) {
        double x = bx[c], y = by[c], z = bz[c];
        rotate(x, y, z);
        bx[c] = x;
        by[c] = y;
        bz[c] = z;
    }
    Columns same{};
    for (std::size_t k = 0; k < kWords; ++k) {
        const int first = static_cast<int>(k) * 64;
        const int count = std::min(columns - first, 64);
        if (count <= 0) break;
        same[k] = projectRow(w, h, bx + first, by + first, count, &pixels[static_cast<std::size_t>(first)],
                             &other[static_cast<std::size_t>(first)]);
    }
    return same;
}

// The segments of a row that the next row draws again, on exactly the same pixels: segment c
// (from vertex c - 1 to vertex c) when both its ends stay where they are. Such a segment
// need not be drawn in this row. The next row's copy is drawn later, in the same colour
// (the colour belongs to the column) over the same pixels (a line's pixels depend only on
// its ends), so it paints over whatever this copy painted and whatever was drawn over it in
// between; the picture ends exactly as if both copies had been drawn. This holds for a body
// of any colours, and a dense body repeats most of its segments from row to row.
Columns segmentsDrawnAgain(const Columns& sameVertex)
{
    Columns again{};
    std::uint64_t carry = 0;
    for (std::size_t k = 0; k < kWords; ++k) {
        const std::uint64_t previousVertex = (sameVertex[k] << 1) | carry;
        carry = sameVertex[k] >> 63;
        again[k] = sameVertex[k] & previousVertex;
    }
    return again;
}

// The surface's drawing state while the body is drawn: the pen colour and where the pen
// stands. Calls that would change neither are left out.
class Pen {
public:
    explicit Pen(DrawingSurface& surface) : m_surface(surface) {}

    void segment(Pixel from, Pixel to, Colour colour)
    {
        setColour(colour);
        if (!m_placed || m_at != from) m_surface.MoveTo(from.x, from.y);
        m_surface.LineTo(to.x, to.y);
        m_at = to;
        m_placed = true;
    }

    // Leaves the state that drawing every vertex would have left: the pen in the colour of
    // the last column, standing at the last vertex.
    void finish(Pixel lastVertex, Colour lastColour)
    {
        setColour(lastColour);
        if (!m_placed || m_at != lastVertex) m_surface.MoveTo(lastVertex.x, lastVertex.y);
    }

private:
    void setColour(Colour colour)
    {
        if (colour != m_colour) m_surface.setPenColour(colour);
        m_colour = colour;
    }

    DrawingSurface& m_surface;
    Colour m_colour = kWhite;   // a turn starts with a white pen
    Pixel m_at{};
    bool m_placed = false;
};

// Turns the stored body with `rotate` and draws it, row by row, each segment in the colour
// of the point it ends at, leaving the picture and the drawing state exactly as drawing every
// segment in order would. Each row is turned and projected one row ahead of its drawing, so
// that the segments the next row repeats are known (segmentsDrawnAgain).
template <typename Rotate>
void turnAndDraw(GeometryState& s, DrawingSurface& surface, Rotate rotate)
{
    const int rows = s.StepCount;
    const int columns = s.BodyPointCount;
    if (rows < 1 || columns < 1) return;   // no vertex to turn or draw
    const int w = surface.width();
    const int h = surface.height();
    Columns inRow{};
    for (int c = 1; c < columns; ++c) inRow[static_cast<std::size_t>(c / 64)] |= std::uint64_t{1} << (c % 64);

    RowPixels a{};
    RowPixels b{};
    RowPixels* current = &a;
    RowPixels* next = &b;
    turnAndProjectRow(s, 1, w, h, rotate, *current, *next);
    Pen pen(surface);
    for (int r = 1; r <= rows; ++r) {
        Columns draw = inRow;
        if (r < rows) {
            const Columns again = segmentsDrawnAgain(turnAndProjectRow(s, r + 1, w, h, rotate, *next, *current));
            for (std::size_t k = 0; k < kWords; ++k) draw[k] &= ~again[k];
        }
        const RowPixels& pixels = *current;
        for (std::size_t k = 0; k < kWords; ++k) {
            for (std::uint64_t bits = draw[k]; bits != 0; bits &= bits - 1) {
                const std::size_t i = k * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                pen.segment(pixels[i - 1], pixels[i], columnColour(s, static_cast<int>(i)));
            }
        }
        if (r < rows) std::swap(current, next);
    }
    pen.finish((*current)[static_cast<std::size_t>(columns - 1)], columnColour(s, columns - 1));
}

// What a turn leaves on the surface before it draws the body: blank, with a white pen.
// BlankSurface paints its border with whatever pen the surface holds.
void startTurnPicture(DrawingSurface& surface)
{
    BlankSurface(surface);
    surface.setPenColour(kWhite);
}

// The pen a drawn turn leaves: white without a body, else the last column's colour.
Colour penAfterTurn(const GeometryState& s)
{
    return s.StepCount >= 1 && s.BodyPointCount >= 1 ? columnColour(s, s.BodyPointCount - 1) : kWhite;
}

// One drawn turn: blank surface, white pen, the body turned by TurnAngle and drawn.
template <typename Axis>
void turn(GeometryState& s, DrawingSurface& surface)
{
    startTurnPicture(surface);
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
// would. Of the first turn only what outlives it is kept: its blank surface's brush, and the
// pen it leaves, with which the second turn's blank surface paints its border.
template <typename Axis>
void step(GeometryState& s, DrawingSurface& surface, double delta)
{
    // The first turn, not drawn.
    surface.setBrushColour(kBlack);
    const double first = turnAngle(s);
    s.TurnAngle += delta;
    surface.setPenColour(penAfterTurn(s));
    // The second turn, drawn.
    startTurnPicture(surface);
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
