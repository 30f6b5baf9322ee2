#include "geometry/view_turn.h"

#include "geometry/profile.h"
#include "geometry/rotation_formulas.h"
#include "geometry/vertex_pair.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>

// A turn, from the outside in: TurnX, TurnY, TurnZ, scrollStep and mouseMoveOverSurface (at
// the end) turn and draw the body (turnAndDraw), row by row; each row goes through the kernel
// of the path the caller passed, which rowTurnFor chooses, the only place that does: plain
// doubles (turnAndProjectRowPlain), two lanes or four. Every kernel maps a vertex with the
// formulas of geometry/rotation_formulas.h.

namespace zl {

namespace {

// Which tables a turn about A rewrites: all but the one of its own axis, which it keeps.
template <Axis A>
constexpr std::array<bool, 3> kMoves{A != Axis::Horizontal, A != Axis::Vertical, A != Axis::Depth};

// What a turn or a step does to each vertex: one or two turns about the same axis, by the
// angles whose cosines and sines are given, applied one after the other, to doubles or to
// vertex pairs or quads (T). Forced inline, like VertexQuad: a quad is only ever worked on
// inside the function built for AVX2 that turns a row.
template <Axis A, std::size_t Turns, typename T = double>
struct TurnMap {
    std::array<T, Turns> C;
    std::array<T, Turns> S;

    [[gnu::always_inline]] void operator()(T& x, T& y, T& z) const
    {
        for (std::size_t k = 0; k < Turns; ++k) turnVertex<A>(x, y, z, C[k], S[k]);
    }

    // The same map for other numbers: each cosine and sine in every lane.
    template <typename U>
    [[nodiscard, gnu::always_inline]] TurnMap<A, Turns, U> as() const
    {
        TurnMap<A, Turns, U> r{};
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
    if (isPastFullTurn(s.TurnAngle)) s.TurnAngle = 0.0;
    return s.TurnAngle;
}

Colour columnColour(const GeometryState& s, int c) { return s.Profile[static_cast<std::size_t>(c)].colour; }

// One bit per column, in words of 64.
constexpr int kWords = (kMaxProfilePoints + 63) / 64;
using Columns = std::array<std::uint64_t, kWords>;
using RowPixels = std::array<Pixel, kMaxProfilePoints>;

// Row r of the three tables, and the pixel rows it is projected into (`projected`) and
// compared with (`before`). They never overlap; saying so keeps the values in registers
// across the stores. `ahead` is row r + kRowsAhead of the three tables (the last row near
// the end).
struct RowPass {
    double* __restrict x;
    double* __restrict y;
    double* __restrict z;
    Pixel* __restrict projected;
    const Pixel* __restrict before;
    int w;
    int h;
    std::array<const double*, 3> ahead;
};

// How many rows ahead of its turn a row of the tables is asked for. A turn reads and writes
// the tables once, 24 MB for the largest body, with the drawing of each row in between,
// whose stores into the picture crowd the memory: asked for early, the rows of the three
// tables are at hand when turned.
constexpr int kRowsAhead = 4;

RowPass rowPass(GeometryState& s, int r, int w, int h, RowPixels& pixels, const RowPixels& other)
{
    const int ahead = std::min(r + kRowsAhead, s.StepCount);
    return {s.BodyX.row(r), s.BodyY.row(r), s.BodyZ.row(r), pixels.data(), other.data(), w, h,
            {s.BodyX.row(ahead), s.BodyY.row(ahead), s.BodyZ.row(ahead)}};
}

// Asks for the memory at p before it is needed: a hint, which changes no result.
[[gnu::always_inline]] inline void prefetch(const double* p)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    static_cast<void>(p);
#endif
}

// Turns the vertices of columns c, c + 1, ... at once (a VertexPair or VertexQuad), writes
// back the tables the turn changes and leaves the turned x and y in `x` and `y`. The same
// columns a few rows on are asked for meanwhile.
template <Axis A, std::size_t Turns, typename Lanes>
[[gnu::always_inline]] inline void turnLanes(const RowPass& row, int c, const TurnMap<A, Turns, Lanes>& rotate,
                                             Lanes& x, Lanes& y)
{
    for (const double* table : row.ahead) prefetch(table + c);
    x = Lanes::load(row.x + c);
    y = Lanes::load(row.y + c);
    Lanes z = Lanes::load(row.z + c);
    rotate(x, y, z);
    if constexpr (kMoves<A>[0]) x.store(row.x + c);
    if constexpr (kMoves<A>[1]) y.store(row.y + c);
    if constexpr (kMoves<A>[2]) z.store(row.z + c);
}

// Turns and projects columns c and c + 1; a bit for each (bits 0, 1) on the same pixel as
// before.
template <Axis A, std::size_t Turns>
[[gnu::always_inline]] inline std::uint64_t turnAndProjectPair(const RowPass& row, int c,
                                                               const TurnMap<A, Turns, VertexPair>& rotate)
{
    VertexPair x, y;
    turnLanes(row, c, rotate, x, y);
    return projectPair(row.w, row.h, x, y, row.projected + c, row.before + c);
}

// Turns and projects column c alone; its bit (bit 0) when on the same pixel as before.
template <Axis A, std::size_t Turns>
[[gnu::always_inline]] inline std::uint64_t turnAndProjectOne(const RowPass& row, int c,
                                                              const TurnMap<A, Turns>& rotate)
{
    rotate(row.x[c], row.y[c], row.z[c]);
    row.projected[c] = project(row.w, row.h, row.x[c], row.y[c]);
    return row.projected[c] == row.before[c];
}

// Turns row r of the tables in place and projects it into `pixels`, in one pass, two
// vertices at a time. Returns the columns whose vertex lies on the same pixel as in `other`.
template <Axis A, std::size_t Turns>
Columns turnAndProjectRowTwoLanes(GeometryState& s, int r, int w, int h, const TurnMap<A, Turns>& rotate,
                                  RowPixels& pixels, const RowPixels& other)
{
    const RowPass row = rowPass(s, r, w, h, pixels, other);
    const auto rotatePair = rotate.template as<VertexPair>();
    Columns same{};
    for (std::size_t k = 0; k < kWords; ++k) {
        const int first = static_cast<int>(k) * 64;
        const int end = std::min(s.BodyPointCount, first + 64);
        std::uint64_t bits = 0;
        int c = first;
        for (; c + 2 <= end; c += 2) bits |= turnAndProjectPair(row, c, rotatePair) << (c - first);
        if (c < end) bits |= turnAndProjectOne(row, c, rotate) << (c - first); // an odd last column
        same[k] = bits;
    }
    return same;
}

#ifdef ZL_VERTEX_QUAD_AVX2
// The same, four vertices at a time, for a processor with AVX2. Each column is turned and
// projected with the same operations in the same order as by turnAndProjectRowTwoLanes, and
// AVX2 alone has no fused multiply-add that could merge a multiplication into an addition: the
// tables and the pixels are the same to the bit. The columns left after the quads go in a
// pair and one alone, as there.
template <Axis A, std::size_t Turns>
__attribute__((target("avx2"))) Columns turnAndProjectRowFourLanes(GeometryState& s, int r, int w, int h,
                                                                   const TurnMap<A, Turns>& rotate,
                                                                   RowPixels& pixels, const RowPixels& other)
{
    const RowPass row = rowPass(s, r, w, h, pixels, other);
    const auto rotateQuad = rotate.template as<VertexQuad>();
    const auto rotatePair = rotate.template as<VertexPair>();
    Columns same{};
    for (std::size_t k = 0; k < kWords; ++k) {
        const int first = static_cast<int>(k) * 64;
        const int end = std::min(s.BodyPointCount, first + 64);
        std::uint64_t bits = 0;
        int c = first;
        for (; c + 4 <= end; c += 4) {
            VertexQuad x, y;
            turnLanes(row, c, rotateQuad, x, y);
            bits |= std::uint64_t{projectQuad(w, h, x, y, row.projected + c, row.before + c)} << (c - first);
        }
        if (c + 2 <= end) {
            bits |= turnAndProjectPair(row, c, rotatePair) << (c - first);
            c += 2;
        }
        if (c < end) bits |= turnAndProjectOne(row, c, rotate) << (c - first);
        same[k] = bits;
    }
    return same;
}
#endif

// The same, one vertex at a time, in plain doubles: the reference the wider paths equal.
template <Axis A, std::size_t Turns>
Columns turnAndProjectRowPlain(GeometryState& s, int r, int w, int h, const TurnMap<A, Turns>& rotate,
                               RowPixels& pixels, const RowPixels& other)
{
    const RowPass row = rowPass(s, r, w, h, pixels, other);
    Columns same{};
    for (std::size_t k = 0; k < kWords; ++k) {
        const int first = static_cast<int>(k) * 64;
        const int end = std::min(s.BodyPointCount, first + 64);
        std::uint64_t bits = 0;
        for (int c = first; c < end; ++c) bits |= turnAndProjectOne(row, c, rotate) << (c - first);
        same[k] = bits;
    }
    return same;
}

template <Axis A, std::size_t Turns>
using RowTurn = Columns (*)(GeometryState&, int, int, int, const TurnMap<A, Turns>&, RowPixels&,
                            const RowPixels&);

#ifdef ZL_VERTEX_QUAD_AVX2
// Whether the processor and its system run AVX2 code, asked once.
bool hasAvx2()
{
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
}
#endif

// The row turn of `path`: the door to the kernels, the only place that chooses one. The AVX2
// one is built for AVX2 in functions of this file alone (what they share with the rest of the
// program is inlined into them, or built without AVX2 and called), and runs only where the
// processor has AVX2.
template <Axis A, std::size_t Turns>
RowTurn<A, Turns> rowTurnFor(TurnPath path)
{
    assert(hasTurnPath(path) && "a turn path this processor lacks");
    switch (path) {
    case TurnPath::Plain:
        return &turnAndProjectRowPlain<A, Turns>;
    case TurnPath::FourLanes:
#ifdef ZL_VERTEX_QUAD_AVX2
        if (hasAvx2()) return &turnAndProjectRowFourLanes<A, Turns>;
#endif
        break;
    case TurnPath::TwoLanes:
        break;
    }
    return &turnAndProjectRowTwoLanes<A, Turns>;
}

// The segments of a row that the next row draws again, on exactly the same pixels: segment c
// (from vertex c - 1 to vertex c) when both its ends stay where they are. Such a segment
// need not be drawn in this row. The next row's copy is drawn later, in the same colour
// (the colour belongs to the column) over the same pixels (a line's pixels depend only on
// its ends), so it paints over whatever this copy painted and whatever was drawn over it in
// between; the picture ends exactly as if both copies had been drawn. This holds for a body
// of any colours, and a dense body repeats most of its segments from row to row.
// Given word k of the vertices that stay and word k - 1 (0 for the first), it gives word k
// of the segments, in registers: no array of words is written and read back between the
// row's turn and its drawing.
std::uint64_t segmentsDrawnAgain(std::uint64_t sameVertex, std::uint64_t sameVertexBefore)
{
    return sameVertex & (sameVertex << 1 | sameVertexBefore >> 63);
}

// Turns the stored body with `rotate` and draws it, row by row, each segment in the colour
// of the point it ends at, leaving the picture and the drawing state exactly as drawing every
// segment in order would. Each row is turned and projected one row ahead of its drawing, so
// that the segments the next row repeats are known (segmentsDrawnAgain).
template <Axis A, std::size_t Turns>
void turnAndDraw(GeometryState& s, DrawingSurface& surface, const TurnMap<A, Turns>& rotate, TurnPath path)
{
    const int rows = s.StepCount;
    const int columns = s.BodyPointCount;
    if (rows < 1 || columns < 1) return;   // no vertex to turn or draw
    const int w = surface.width();
    const int h = surface.height();
    Columns inRow{};
    for (int c = 1; c < columns; ++c) inRow[static_cast<std::size_t>(c / 64)] |= std::uint64_t{1} << (c % 64);

    const RowTurn<A, Turns> turnRow = rowTurnFor<A, Turns>(path);
    RowPixels a{};
    RowPixels b{};
    RowPixels* current = &a;
    RowPixels* next = &b;
    turnRow(s, 1, w, h, rotate, *current, *next);
    std::array<Segment, kMaxProfilePoints> segments;
    for (int r = 1; r <= rows; ++r) {
        // The vertices of the next row on the same pixels as in this one; none below the last.
        const Columns sameBelow = r < rows ? turnRow(s, r + 1, w, h, rotate, *next, *current) : Columns{};
        const RowPixels& pixels = *current;
        std::size_t n = 0;
        for (std::size_t k = 0; k < kWords; ++k) {
            const std::uint64_t again = segmentsDrawnAgain(sameBelow[k], k > 0 ? sameBelow[k - 1] : 0);
            for (std::uint64_t bits = inRow[k] & ~again; bits != 0; bits &= bits - 1) {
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

// The tables turned as turnAndDraw turns them, row by row on the same path, with nothing
// drawn: for a picture that the same event replaces before it can be seen.
template <Axis A, std::size_t Turns>
void turnOnly(GeometryState& s, int w, int h, const TurnMap<A, Turns>& rotate, TurnPath path)
{
    const int rows = s.StepCount;
    if (rows < 1 || s.BodyPointCount < 1) return;
    const RowTurn<A, Turns> turnRow = rowTurnFor<A, Turns>(path);
    RowPixels pixels{};
    RowPixels other{};
    for (int r = 1; r <= rows; ++r) (void)turnRow(s, r, w, h, rotate, pixels, other);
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
template <Axis A>
void turn(GeometryState& s, DrawingSurface& surface, TurnPath path)
{
    startTurnPicture(surface);
    const double angle = turnAngle(s);
    if (s.StepCount < 1) return;
    s.PenPlaced = true;
    turnAndDraw(s, surface, TurnMap<A, 1>{{std::cos(angle)}, {std::sin(angle)}}, path);
}

// A step: two turns, TurnAngle advanced by delta after each. The first picture is replaced
// by the second before it can be seen, so it is not drawn: both maps are applied to
// each vertex in one pass over the tables, which leaves every value exactly as two passes
// would. Of the first turn only what outlives it is kept: its blank surface's brush, and the
// pen it leaves, with which the second turn's blank surface paints its border.
// A step that another step of the same event follows is not drawn at all: the next one's
// first turn blanks the surface and sets brush and pen anew, so of this step only the
// tables, TurnAngle and PenPlaced outlive the event, and they are the same either way.
template <Axis A>
void step(GeometryState& s, DrawingSurface& surface, double delta, TurnPath path, bool drawn)
{
    const double first = turnAngle(s);
    s.TurnAngle += delta;
    if (drawn) {
        // The first turn, not drawn.
        surface.setBrushColour(kBlack);
        surface.setPenColour(penAfterTurn(s));
        // The second turn, drawn.
        startTurnPicture(surface);
    }
    const double second = turnAngle(s);
    if (s.StepCount >= 1) {
        s.PenPlaced = true;
        const TurnMap<A, 2> both{{std::cos(first), std::cos(second)}, {std::sin(first), std::sin(second)}};
        if (drawn) {
            turnAndDraw(s, surface, both, path);
        } else {
            turnOnly(s, surface.width(), surface.height(), both, path);
        }
    }
    s.TurnAngle += delta;
}

void step(GeometryState& s, DrawingSurface& surface, Axis axis, double delta, TurnPath path, bool drawn = true)
{
    switch (axis) {
    case Axis::Horizontal: step<Axis::Horizontal>(s, surface, delta, path, drawn); break;
    case Axis::Vertical: step<Axis::Vertical>(s, surface, delta, path, drawn); break;
    case Axis::Depth: step<Axis::Depth>(s, surface, delta, path, drawn); break;
    }
}

} // namespace

bool hasTurnPath(TurnPath path)
{
    switch (path) {
    case TurnPath::Plain:
    case TurnPath::TwoLanes:
        return true;
    case TurnPath::FourLanes:
#ifdef ZL_VERTEX_QUAD_AVX2
        return hasAvx2();
#else
        return false;
#endif
    }
    return false;
}

TurnPath widestTurnPath() { return hasTurnPath(TurnPath::FourLanes) ? TurnPath::FourLanes : TurnPath::TwoLanes; }

std::string_view turnPathName(TurnPath path)
{
    switch (path) {
    case TurnPath::Plain: return "plain";
    case TurnPath::TwoLanes: return "two-lanes";
    case TurnPath::FourLanes: return "four-lanes";
    }
    return {};
}

std::optional<TurnPath> turnPathNamed(std::string_view name)
{
    for (const TurnPath path : kTurnPaths) {
        if (name == turnPathName(path)) return path;
    }
    return std::nullopt;
}

void TurnX(GeometryState& s, DrawingSurface& surface, TurnPath path) { turn<Axis::Horizontal>(s, surface, path); }
void TurnY(GeometryState& s, DrawingSurface& surface, TurnPath path) { turn<Axis::Vertical>(s, surface, path); }
void TurnZ(GeometryState& s, DrawingSurface& surface, TurnPath path) { turn<Axis::Depth>(s, surface, path); }

bool scrollStep(GeometryState& s, DrawingSurface& surface, Axis axis, double delta, int position,
                TurnPath path)
{
    const int last = s.LastScrollPos;
    if (position > last) {
        step(s, surface, axis, delta, path);
    } else if (position < last) {
        step(s, surface, axis, -delta, path);
    }
    s.LastScrollPos = position;
    return position != last;
}

bool mouseMoveOverSurface(GeometryState& s, DrawingSurface& surface, ReadoutSink& out, int X, int Y,
                          TurnPath path)
{
    showInteger(out, Readout::CursorY, X - surface.width() / 2);
    showInteger(out, Readout::CursorZ, surface.height() / 2 - Y);
    if (!s.BodyReady) return false;

    if (isPastFullTurn(s.TurnAngle) || isPastMinusFullTurn(s.TurnAngle)) {
        s.TurnAngle = 0.0;
    }

    // All four rules are judged against the same last pixel; the corridors are strict,
    // so a turn about one axis allows at most 4 pixels of movement along the other.
    const int LX = s.LastMouseX;
    const int LY = s.LastMouseY;
    const bool nearColumn = LX - 5 < X && X < LX + 5;
    const bool nearRow = LY - 5 < Y && Y < LY + 5;
    const bool down = Y > LY && nearColumn;
    const bool up = Y < LY && nearColumn;
    const bool right = X > LX && nearRow;
    const bool left = X < LX && nearRow;
    // A move down and to the right is two steps; the picture of the first is replaced by
    // the second's in this same event, so only the last is drawn.
    const bool aboutX = down || up;
    const bool aboutY = right || left;
    if (aboutX) step(s, surface, Axis::Horizontal, down ? kScrollStepXY : -kScrollStepXY, path, !aboutY);
    if (aboutY) step(s, surface, Axis::Vertical, right ? -kScrollStepXY : kScrollStepXY, path);

    s.LastMouseX = X;
    s.LastMouseY = Y;
    return down || up || right || left;
}

} // namespace zl
