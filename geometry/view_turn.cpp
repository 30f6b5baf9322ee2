#include "geometry/view_turn.h"

#include "geometry/profile.h"
#include "geometry/vertex_pair.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace zl {

namespace {

// The three turns, for one coordinate (double) or two at once (VertexPair), with the same
// operations in the same order either way. `moves` tells which tables a turn rewrites.
struct AboutX {
    static constexpr std::array<bool, 3> moves{false, true, true};
    // Y' = C*Y - S*Z, Z' = -(S*Y + C*Z); X stays.
    template <typename T>
    static void turn(T&, T& y, T& z, T C, T S)
    {
        const T ny = C * y - S * z;
        z = -(S * y + C * z);
        y = ny;
    }
};
struct AboutY {
    static constexpr std::array<bool, 3> moves{true, false, true};
    // X' = C*X + S*Z, Z' = S*X - C*Z; Y stays.
    template <typename T>
    static void turn(T& x, T&, T& z, T C, T S)
    {
        const T nx = C * x + S * z;
        z = S * x - C * z;
        x = nx;
    }
};
struct AboutZ {
    static constexpr std::array<bool, 3> moves{true, true, false};
    // X' = C*X - S*Y, Y' = S*X + C*Y; Z stays.
    template <typename T>
    static void turn(T& x, T& y, T&, T C, T S)
    {
        const T nx = C * x - S * y;
        y = S * x + C * y;
        x = nx;
    }
};

// What a turn or a step does to each vertex: one or two turns about the same axis, by the
// angles whose cosines and sines are given, applied one after the other, to doubles or to
// vertex pairs (T).
template <typename Axis, std::size_t Turns, typename T = double>
struct Rotation {
    std::array<T, Turns> C;
    std::array<T, Turns> S;

    void operator()(T& x, T& y, T& z) const
    {
        for (std::size_t k = 0; k < Turns; ++k) Axis::turn(x, y, z, C[k], S[k]);
    }

    // The same rotation for other numbers: each cosine and sine in every lane.
    template <typename U>
    [[nodiscard]] Rotation<Axis, Turns, U> as() const
    {
        Rotation<Axis, Turns, U> r{};
        for (std::size_t k = 0; k < Turns; ++k) {
            r.C[k] = U(C[k]);
            r.S[k] = U(S[k]);
        }
        return r;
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

// Turns row r of the tables in place and projects it into `pixels`, in one pass. Returns
// the columns whose vertex lies on the same pixel as in `other`.
template <typename Axis, std::size_t Turns>
Columns turnAndProjectRow(GeometryState& s, int r, int w, int h, const Rotation<Axis, Turns>& rotate,
                          RowPixels& pixels, const RowPixels& other)
{
    const int columns = s.BodyPointCount;
    // The three tables and the two pixel rows never overlap; saying so keeps the values in
    // registers across the stores.
    double* __restrict const bx = s.BodyX.row(r);
    double* __restrict const by = s.BodyY.row(r);
    double* __restrict const bz = s.BodyZ.row(r);
    Pixel* __restrict const projected = pixels.data();
    const Pixel* __restrict const before = other.data();
    const auto rotatePair = rotate.template as<VertexPair>();
    Columns same{};
    for (std::size_t k = 0; k < kWords; ++k) {
        const int first = static_cast<int>(k) * 64;
        const int end = std::min(columns, first + 64);
        std::uint64_t bits = 0;
        int c = first;
        for (; c + 2 <= end; c += 2) {
            VertexPair x = VertexPair::load(bx + c), y = VertexPair::load(by + c), z = VertexPair::load(bz + c);
            rotatePair(x, y, z);
            if constexpr (Axis::moves[0]) x.store(bx + c);
            if constexpr (Axis::moves[1]) y.store(by + c);
            if constexpr (Axis::moves[2]) z.store(bz + c);
            const auto i = static_cast<std::size_t>(c);
            bits |= std::uint64_t{projectPair(w, h, x, y, projected + i, before + i)} << (c - first);
        }
        if (c < end) {   // an odd last column
            rotate(bx[c], by[c], bz[c]);
            const auto i = static_cast<std::size_t>(c);
            projected[i] = project(w, h, bx[c], by[c]);
            bits |= std::uint64_t{projected[i] == before[i]} << (c - first);
        }
        same[k] = bits;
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

// Turns the stored body with `rotate` and draws it, row by row, each segment in the colour
// of the point it ends at, leaving the picture and the drawing state exactly as drawing every
// segment in order would. Each row is turned and projected one row ahead of its drawing, so
// that the segments the next row repeats are known (segmentsDrawnAgain).
template <typename Axis, std::size_t Turns>
void turnAndDraw(GeometryState& s, DrawingSurface& surface, const Rotation<Axis, Turns>& rotate)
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
    std::array<Segment, kMaxProfilePoints> segments;
    for (int r = 1; r <= rows; ++r) {
        Columns draw = inRow;
        if (r < rows) {
            const Columns again = segmentsDrawnAgain(turnAndProjectRow(s, r + 1, w, h, rotate, *next, *current));
            for (std::size_t k = 0; k < kWords; ++k) draw[k] &= ~again[k];
        }
        const RowPixels& pixels = *current;
        std::size_t n = 0;
        for (std::size_t k = 0; k < kWords; ++k) {
            for (std::uint64_t bits = draw[k]; bits != 0; bits &= bits - 1) {
                const std::size_t i = k * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                segments[n++] = {pixels[i - 1], pixels[i], columnColour(s, static_cast<int>(i))};
            }
        }
        surface.drawSegments({segments.data(), n});
        if (r < rows) std::swap(current, next);
    }
    // The state drawing every vertex leaves: the pen in the colour of the last column,
    // standing at the last vertex.
    const Pixel last = (*current)[static_cast<std::size_t>(columns - 1)];
    surface.setPenColour(columnColour(s, columns - 1));
    surface.MoveTo(last.x, last.y);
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
    turnAndDraw(s, surface, Rotation<Axis, 1>{{std::cos(angle)}, {std::sin(angle)}});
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
        turnAndDraw(s, surface, Rotation<Axis, 2>{{std::cos(first), std::cos(second)},
                                                  {std::sin(first), std::sin(second)}});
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

void scrollStep(GeometryState& s, DrawingSurface& surface, TurnAxis axis, double delta,
                int position)
{
    if (position > s.LastScrollPos) {
        step(s, surface, axis, delta);
    } else if (position < s.LastScrollPos) {
        step(s, surface, axis, -delta);
    }
    s.LastScrollPos = position;
}

void mouseMoveOverSurface(GeometryState& s, DrawingSurface& surface, ReadoutSink& out, int X,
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
