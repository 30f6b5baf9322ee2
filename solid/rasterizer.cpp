#include "solid/rasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>

// Four pixels at a time where the processor has SSE2, as every x86-64 one has; elsewhere one
// at a time, with the same pixels.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ZL_SOLID_SSE2 1
#endif

namespace zl::solid {

namespace {

// One edge of a triangle as a function of the pixel: e = A·X + B·Y + C on positions in
// sixteenths, not below zero inside, with the pixels on the edge given to the triangle only
// where it is a top or a left edge (the bias of −1 takes them off otherwise).
struct Edge {
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::int64_t bias = 0;

    Edge(const ScreenVertex& p, const ScreenVertex& q)
        : a(std::int64_t{p.fy} - q.fy), b(std::int64_t{q.fx} - p.fx), bias(a > 0 || (a == 0 && b > 0) ? 0 : -1)
    {
    }
    // The value at the centre of pixel (x, y), without the bias.
    [[nodiscard]] std::int64_t at(const ScreenVertex& p, int x, int y) const
    {
        return a * (std::int64_t{x} * kSubpixels - p.fx) + b * (std::int64_t{y} * kSubpixels - p.fy);
    }
};

// A polygon wider than this many pixels finds each row's first and last pixel from its
// edges; a narrower one tests every pixel of its bounding box.
constexpr int kSpanWidth = 12;

// The pixels k = 0 … last of a row where every edge, e + step·k, is not below zero; false
// where there are none. Worked out in doubles and made exact in whole numbers.
bool rowSpan(const std::int64_t* e, const std::int64_t* step, int edges, int last, int& from, int& to)
{
    std::int64_t lo = 0;
    std::int64_t hi = last;
    for (int i = 0; i < edges; ++i) {
        const std::int64_t s = step[i];
        const std::int64_t v = e[i];
        if (s == 0) {
            if (v < 0) return false;
        } else if (s > 0) {
            if (v >= 0) continue;
            auto k = static_cast<std::int64_t>(std::ceil(static_cast<double>(-v) / static_cast<double>(s)));
            if (k > last + 1) return false;
            while (v + s * k < 0) ++k;
            while (k > 0 && v + s * (k - 1) >= 0) --k;
            lo = std::max(lo, k);
        } else {
            if (v < 0) return false;
            auto k = static_cast<std::int64_t>(std::floor(static_cast<double>(v) / static_cast<double>(-s)));
            if (k > last) continue;
            while (k >= 0 && v + s * k < 0) --k;
            while (v + s * (k + 1) >= 0) ++k;
            hi = std::min(hi, k);
        }
    }
    if (lo > hi) return false;
    from = static_cast<int>(lo);
    to = static_cast<int>(hi);
    return true;
}

[[nodiscard]] inline int clampLevel(float level)
{
    const int l = static_cast<int>(level);
    return l < 0 ? 0 : (l > kLevels - 1 ? kLevels - 1 : l);
}

// A small polygon's pixels as lines of kLanes lanes: lane k of line m lies k·laneStride +
// m·lineStride from the first pixel. The edges' values fit 32 bits there (see kStripWidth).
// Lanes from `lanes` on lie outside the bounding box: they are read and written back
// unchanged, and must lie in the image.
constexpr int kLanes = 4;

struct Strip {
    std::int32_t edges[4];     // the edges' values at lane 0 of line 0, with their biases
    std::int32_t laneStep[4];
    std::int32_t lineStep[4];
    float z;
    float zLane;
    float zLine;
    float light;
    float lightLane;
    float lightLine;
    std::ptrdiff_t laneStride;
    std::ptrdiff_t lineStride;
    int lanes;
    int lines;
};

// A polygon whose bounding box is at most this many pixels wide and high fills in strips: an
// edge's value there is at most 16·width · 16·(height + lanes) twice over, below 2^31.
constexpr int kStripWidth = 64;
constexpr int kStripHeight = 1024;

#ifdef ZL_SOLID_SSE2
// The four lanes at once, without a branch: a small polygon's lines begin and end within a
// few pixels, where a branch would be mispredicted at every edge.
void fillStrip(const Strip& s, std::uint32_t* pixels, float* depth, const std::uint32_t* table)
{
    __m128i e[4];
    __m128i line[4];
    for (int i = 0; i < 4; ++i) {
        const std::int32_t v = s.edges[i];
        const std::int32_t d = s.laneStep[i];
        e[i] = _mm_setr_epi32(v, v + d, v + 2 * d, v + 3 * d);
        line[i] = _mm_set1_epi32(s.lineStep[i]);
    }
    __m128 z = _mm_setr_ps(s.z, s.z + s.zLane, s.z + 2 * s.zLane, s.z + 3 * s.zLane);
    __m128 l = _mm_setr_ps(s.light, s.light + s.lightLane, s.light + 2 * s.lightLane, s.light + 3 * s.lightLane);
    const __m128 zLine = _mm_set1_ps(s.zLine);
    const __m128 lLine = _mm_set1_ps(s.lightLine);
    const __m128i inBox = _mm_cmplt_epi32(_mm_setr_epi32(0, 1, 2, 3), _mm_set1_epi32(s.lanes));
    const __m128 darkest = _mm_setzero_ps();
    const __m128 brightest = _mm_set1_ps(static_cast<float>(kLevels - 1));
    const std::ptrdiff_t w = s.laneStride;
    const bool together = w == 1;
    alignas(16) std::int32_t levels[4];
    alignas(16) float depths[4];
    alignas(16) std::uint32_t colours[4];
    for (int m = 0; m < s.lines; ++m) {
        const __m128i signs = _mm_srai_epi32(_mm_or_si128(_mm_or_si128(e[0], e[1]), _mm_or_si128(e[2], e[3])), 31);
        const __m128i inside = _mm_andnot_si128(signs, inBox);
        const __m128 d = together ? _mm_loadu_ps(depth) : _mm_setr_ps(depth[0], depth[w], depth[2 * w], depth[3 * w]);
        const __m128 nearer = _mm_and_ps(_mm_castsi128_ps(inside), _mm_cmpgt_ps(z, d));
        const __m128 newDepth = _mm_or_ps(_mm_and_ps(nearer, z), _mm_andnot_ps(nearer, d));
        _mm_store_si128(reinterpret_cast<__m128i*>(levels), _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(l, darkest), brightest)));
        const __m128i lit = _mm_setr_epi32(static_cast<int>(table[levels[0]]), static_cast<int>(table[levels[1]]),
                                           static_cast<int>(table[levels[2]]), static_cast<int>(table[levels[3]]));
        const __m128i keep = _mm_castps_si128(nearer);
        if (together) {
            _mm_storeu_ps(depth, newDepth);
            auto* at = reinterpret_cast<__m128i*>(pixels);
            _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(keep, lit), _mm_andnot_si128(keep, _mm_loadu_si128(at))));
        } else {
            _mm_store_ps(depths, newDepth);
            const __m128i old = _mm_setr_epi32(static_cast<int>(pixels[0]), static_cast<int>(pixels[w]),
                                               static_cast<int>(pixels[2 * w]), static_cast<int>(pixels[3 * w]));
            _mm_store_si128(reinterpret_cast<__m128i*>(colours), _mm_or_si128(_mm_and_si128(keep, lit), _mm_andnot_si128(keep, old)));
            for (int k = 0; k < kLanes; ++k) {
                depth[k * w] = depths[k];
                pixels[k * w] = colours[k];
            }
        }
        for (int i = 0; i < 4; ++i) e[i] = _mm_add_epi32(e[i], line[i]);
        z = _mm_add_ps(z, zLine);
        l = _mm_add_ps(l, lLine);
        pixels += s.lineStride;
        depth += s.lineStride;
    }
}
#else
void fillStrip(const Strip& s, std::uint32_t* pixels, float* depth, const std::uint32_t* table)
{
    for (int k = 0; k < s.lanes; ++k) {
        std::int32_t e[4];
        for (int i = 0; i < 4; ++i) e[i] = s.edges[i] + k * s.laneStep[i];
        float z = s.z + static_cast<float>(k) * s.zLane;
        float l = s.light + static_cast<float>(k) * s.lightLane;
        std::uint32_t* p = pixels + k * s.laneStride;
        float* d = depth + k * s.laneStride;
        for (int m = 0; m < s.lines; ++m) {
            if ((e[0] | e[1] | e[2] | e[3]) >= 0 && z > *d) {
                *d = z;
                *p = table[clampLevel(l)];
            }
            for (int i = 0; i < 4; ++i) e[i] += s.lineStep[i];
            z += s.zLine;
            l += s.lightLine;
            p += s.lineStride;
            d += s.lineStride;
        }
    }
}
#endif

[[nodiscard]] inline std::int64_t twiceArea(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c)
{
    return (std::int64_t{b.fx} - a.fx) * (std::int64_t{c.fy} - a.fy) - (std::int64_t{b.fy} - a.fy) * (std::int64_t{c.fx} - a.fx);
}

} // namespace

Rasterizer::Rasterizer(std::uint32_t* pixels, float* depth, int width, int height, int top, int bottom,
                       const std::uint32_t* tables, std::vector<Crossing>& crossings)
    : m_pixels(pixels), m_depth(depth), m_width(width), m_height(height), m_top(std::max(0, top)),
      m_bottom(std::min(height - 1, bottom)), m_tables(tables), m_crossings(crossings)
{
}

void Rasterizer::triangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const TriangleShade& s)
{
    const ScreenVertex* corners[3] = {&a, &b, &c};
    convex(corners, 3, twiceArea(a, b, c), s);
}

void Rasterizer::quad(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const ScreenVertex& d,
                      const TriangleShade& s)
{
    // One pass over a quad that is convex in the image, which the band's planar quads are
    // unless seen almost edge on; a quad that rounding to sixteenths has bent goes as the
    // two triangles it stands for.
    const std::int64_t abc = twiceArea(a, b, c);
    const std::int64_t acd = twiceArea(a, c, d);
    const std::int64_t abd = twiceArea(a, b, d);
    const std::int64_t bcd = twiceArea(b, c, d);
    const bool up = abc >= 0 && acd >= 0 && abd >= 0 && bcd >= 0;
    const bool down = abc <= 0 && acd <= 0 && abd <= 0 && bcd <= 0;
    if (!up && !down) {
        triangle(a, b, c, s);
        triangle(a, c, d, s);
        return;
    }
    const ScreenVertex* corners[4] = {&a, &b, &c, &d};
    convex(corners, 4, abc + acd, s);
}

void Rasterizer::convex(const ScreenVertex* const* corners, int count, std::int64_t area, const TriangleShade& s)
{
    if (area == 0) return;
    // The image's y grows downwards: a polygon wound about the view's +z, towards the
    // viewer, has a negative area here.
    const int seen = (area < 0 ? 1 : -1) * s.parity;
    if (seen == s.culledSide) return;
    const int litSide = seen > 0 ? 0 : 1;

    // Corners wound so that the area is positive, repeated corners dropped.
    const ScreenVertex* v[4];
    int n = 0;
    for (int k = 0; k < count; ++k) {
        const ScreenVertex* p = corners[area > 0 ? k : (count - k) % count];
        if (n > 0 && p->fx == v[n - 1]->fx && p->fy == v[n - 1]->fy) continue;
        v[n++] = p;
    }
    if (n > 1 && v[0]->fx == v[n - 1]->fx && v[0]->fy == v[n - 1]->fy) --n;
    if (n < 3) return;

    int minX = v[0]->fx;
    int maxX = minX;
    int minY = v[0]->fy;
    int maxY = minY;
    for (int k = 1; k < n; ++k) {
        minX = std::min(minX, v[k]->fx);
        maxX = std::max(maxX, v[k]->fx);
        minY = std::min(minY, v[k]->fy);
        maxY = std::max(maxY, v[k]->fy);
    }
    // Pixel centres lie at whole pixels; right shifts of negative numbers round down.
    const int x0 = std::max(0, (minX + kSubpixels - 1) >> 4);
    const int x1 = std::min(m_width - 1, maxX >> 4);
    const int y0 = std::max(m_top, (minY + kSubpixels - 1) >> 4);
    const int y1 = std::min(m_bottom, maxY >> 4);
    if (x0 > x1 || y0 > y1) return;

    // The depth and the light over the plane of three corners that span it.
    const ScreenVertex* p0 = v[0];
    const ScreenVertex* p1 = v[1];
    const ScreenVertex* p2 = v[2];
    std::int64_t planeArea = twiceArea(*p0, *p1, *p2);
    if (planeArea <= 0 && n == 4) {
        p1 = v[2];
        p2 = v[3];
        planeArea = twiceArea(*p0, *p1, *p2);
    }
    if (planeArea <= 0) return;
    // Edge k of the plane's triangle lies opposite its corner k: its value over twice the
    // area is that corner's weight.
    const Edge w0(*p1, *p2);
    const Edge w1(*p2, *p0);
    const Edge w2(*p0, *p1);
    const double inv = 1.0 / static_cast<double>(planeArea);
    const auto gradient = [&](double k0, double k1, double k2, double q0, double q1, double q2) {
        return (k0 * q0 + k1 * q1 + k2 * q2) * inv;
    };
    const double z[3] = {p0->z, p1->z, p2->z};
    const double l[3] = {p0->lit[litSide], p1->lit[litSide], p2->lit[litSide]};
    const auto a0 = static_cast<double>(w0.a);
    const auto a1 = static_cast<double>(w1.a);
    const auto a2 = static_cast<double>(w2.a);
    const auto b0 = static_cast<double>(w0.b);
    const auto b1 = static_cast<double>(w1.b);
    const auto b2 = static_cast<double>(w2.b);
    const auto s0 = static_cast<double>(w0.at(*p1, x0, y0));
    const auto s1 = static_cast<double>(w1.at(*p2, x0, y0));
    const auto s2 = static_cast<double>(w2.at(*p0, x0, y0));
    const auto dzdx = static_cast<float>(gradient(a0, a1, a2, z[0], z[1], z[2]) * kSubpixels);
    const auto dzdy = static_cast<float>(gradient(b0, b1, b2, z[0], z[1], z[2]) * kSubpixels);
    const auto dldx = static_cast<float>(gradient(a0, a1, a2, l[0], l[1], l[2]) * kSubpixels);
    const auto dldy = static_cast<float>(gradient(b0, b1, b2, l[0], l[1], l[2]) * kSubpixels);
    auto zRow = static_cast<float>(gradient(s0, s1, s2, z[0], z[1], z[2]));
    auto lRow = static_cast<float>(gradient(s0, s1, s2, l[0], l[1], l[2]));

    // The polygon's own edges, for coverage.
    std::int64_t stepX[4] = {0, 0, 0, 0};
    std::int64_t stepY[4] = {0, 0, 0, 0};
    std::int64_t row[4] = {0, 0, 0, 0};
    for (int k = 0; k < n; ++k) {
        const Edge e(*v[k], *v[(k + 1) % n]);
        stepX[k] = e.a * kSubpixels;
        stepY[k] = e.b * kSubpixels;
        row[k] = e.at(*v[k], x0, y0) + e.bias;
    }
    const std::uint32_t* table = m_tables + static_cast<std::ptrdiff_t>(s.shade) * kLevels;
    const bool spans = x1 - x0 > kSpanWidth;

    // Most of a body's polygons are a few pixels across: strips of four lanes across the
    // narrower way (or across every four columns), stepped along the other.
    if (maxX - minX <= kStripWidth * kSubpixels && maxY - minY <= kStripHeight * kSubpixels) {
        const auto strip = [&](int x, int y, bool acrossRows, int lanes, int lines) {
            Strip t{};
            const std::ptrdiff_t dx = x - x0;
            const std::ptrdiff_t dy = y - y0;
            for (int k = 0; k < 4; ++k) {
                t.edges[k] = static_cast<std::int32_t>(row[k] + dx * stepX[k] + dy * stepY[k]);
                t.laneStep[k] = static_cast<std::int32_t>(acrossRows ? stepY[k] : stepX[k]);
                t.lineStep[k] = static_cast<std::int32_t>(acrossRows ? stepX[k] : stepY[k]);
            }
            t.z = zRow + dzdx * static_cast<float>(dx) + dzdy * static_cast<float>(dy);
            t.zLane = acrossRows ? dzdy : dzdx;
            t.zLine = acrossRows ? dzdx : dzdy;
            t.light = lRow + dldx * static_cast<float>(dx) + dldy * static_cast<float>(dy);
            t.lightLane = acrossRows ? dldy : dldx;
            t.lightLine = acrossRows ? dldx : dldy;
            t.laneStride = acrossRows ? m_width : 1;
            t.lineStride = acrossRows ? 1 : m_width;
            t.lanes = lanes;
            t.lines = lines;
            const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(y) * m_width + x;
            fillStrip(t, m_pixels + first, m_depth + first, table);
        };
        const int width = x1 - x0 + 1;
        const int height = y1 - y0 + 1;
        if (width <= kLanes && x0 + kLanes <= m_width) {
            strip(x0, y0, false, width, height);
            return;
        }
        if (height <= kLanes && y0 + kLanes - 1 <= m_bottom) {
            strip(x0, y0, true, height, width);
            return;
        }
        if (!spans && x1 + kLanes <= m_width) {
            for (int x = x0; x <= x1; x += kLanes) strip(x, y0, false, std::min(kLanes, x1 - x + 1), height);
            return;
        }
    }

    for (int y = y0; y <= y1; ++y) {
        std::uint32_t* pixels = m_pixels + static_cast<std::ptrdiff_t>(y) * m_width;
        float* depth = m_depth + static_cast<std::ptrdiff_t>(y) * m_width;
        if (spans) {
            int from = 0;
            int to = 0;
            if (rowSpan(row, stepX, n, x1 - x0, from, to)) {
                float zf = zRow + dzdx * static_cast<float>(from);
                float lf = lRow + dldx * static_cast<float>(from);
                for (int x = x0 + from; x <= x0 + to; ++x) {
                    if (zf > depth[x]) {
                        depth[x] = zf;
                        pixels[x] = table[clampLevel(lf)];
                    }
                    zf += dzdx;
                    lf += dldx;
                }
            }
        } else {
            {
                // A triangle's fourth edge is none: its value stays 0, which always passes.
                // No branch inside: a small polygon's rows begin and end within a few pixels,
                // where a branch would be mispredicted at every edge. Each pixel of the box is
                // written back, with its old value where the polygon does not reach or lies
                // behind.
                std::int64_t e0 = row[0];
                std::int64_t e1 = row[1];
                std::int64_t e2 = row[2];
                std::int64_t e3 = row[3];
                float zf = zRow;
                float lf = lRow;
                for (int x = x0; x <= x1; ++x) {
                    const auto outside = static_cast<std::uint32_t>((e0 | e1 | e2 | e3) >> 63);
                    const std::uint32_t nearer = 0u - static_cast<std::uint32_t>(zf > depth[x]);
                    const std::uint32_t drawn = nearer & ~outside;
                    const std::uint32_t colour = table[clampLevel(lf)];
                    pixels[x] = (colour & drawn) | (pixels[x] & ~drawn);
                    depth[x] = std::bit_cast<float>((std::bit_cast<std::uint32_t>(zf) & drawn)
                                                    | (std::bit_cast<std::uint32_t>(depth[x]) & ~drawn));
                    e0 += stepX[0];
                    e1 += stepX[1];
                    e2 += stepX[2];
                    e3 += stepX[3];
                    zf += dzdx;
                    lf += dldx;
                }
            }
        }
        for (int k = 0; k < 4; ++k) row[k] += stepY[k];
        zRow += dzdy;
        lRow += dldy;
    }
}

void Rasterizer::section(std::span<const ScreenPoint> polygon, const DepthPlane& plane, int level, int shade)
{
    if (polygon.size() < 3) return;
    float top = polygon[0].y;
    float bottom = polygon[0].y;
    for (const ScreenPoint& p : polygon) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int y0 = std::max(m_top, static_cast<int>(std::ceil(top)));
    const int y1 = std::min(m_bottom, static_cast<int>(std::floor(bottom)));
    const std::uint32_t* table = m_tables + static_cast<std::ptrdiff_t>(shade) * kLevels;
    const std::uint32_t fill = table[std::clamp(level, 0, kLevels - 1)];
    const std::uint32_t hatch = table[std::clamp(level * 7 / 10, 0, kLevels - 1)];

    for (int y = y0; y <= y1; ++y) {
        // Where the edges cross the row through the pixel centres, each edge taken half-open
        // in y so that a corner on the row counts once, with the way it crosses.
        const auto fy = static_cast<float>(y);
        m_crossings.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const ScreenPoint& p = polygon[i];
            const ScreenPoint& q = polygon[(i + 1) % polygon.size()];
            const bool down = p.y <= fy && fy < q.y;
            const bool up = q.y <= fy && fy < p.y;
            if (!down && !up) continue;
            m_crossings.push_back({p.x + (fy - p.y) * (q.x - p.x) / (q.y - p.y), down ? 1 : -1});
        }
        std::sort(m_crossings.begin(), m_crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });

        std::uint32_t* pixels = m_pixels + static_cast<std::ptrdiff_t>(y) * m_width;
        float* depth = m_depth + static_cast<std::ptrdiff_t>(y) * m_width;
        int winding = 0;
        for (std::size_t k = 0; k + 1 < m_crossings.size(); ++k) {
            winding += m_crossings[k].direction;
            if (winding == 0) continue;
            // The pixels whose centres lie in [left, right).
            const int from = std::max(0, static_cast<int>(std::ceil(m_crossings[k].x)));
            const int to = std::min(m_width, static_cast<int>(std::ceil(m_crossings[k + 1].x)));
            double z = plane.z0 + plane.dzdx * from + plane.dzdy * y;
            for (int x = from; x < to; ++x) {
                const auto zf = static_cast<float>(z);
                if (zf > depth[x]) {
                    depth[x] = zf;
                    pixels[x] = (x + y) % kHatchSpacing == 0 ? hatch : fill;
                }
                z += plane.dzdx;
            }
        }
    }
}

void Rasterizer::line(double x0, double y0, double z0, double x1, double y1, double z1, double bias, std::uint32_t colour)
{
    // Liang and Barsky: the part over the image's pixel centres.
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const auto clip = [&](double p, double q) {
        if (p == 0.0) return q >= 0.0;
        const double t = q / p;
        if (p < 0.0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!clip(-dx, x0) || !clip(dx, m_width - 1 - x0) || !clip(-dy, y0) || !clip(dy, m_height - 1 - y0)) return;
    // One pixel on each whole step along the line's longer direction, the other rounded.
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const double from = alongX ? x0 + dx * t0 : y0 + dy * t0;
    const double to = alongX ? x0 + dx * t1 : y0 + dy * t1;
    const double d = alongX ? dx : dy;
    if (d == 0.0) return;
    const int first = static_cast<int>(std::ceil(std::min(from, to)));
    const int last = static_cast<int>(std::floor(std::max(from, to)));
    for (int k = first; k <= last; ++k) {
        const double t = (k - (alongX ? x0 : y0)) / d;
        const int other = static_cast<int>(std::lround(alongX ? y0 + dy * t : x0 + dx * t));
        const int x = alongX ? k : other;
        const int y = alongX ? other : k;
        if (x < 0 || x >= m_width || y < m_top || y > m_bottom) continue;
        const std::ptrdiff_t i = static_cast<std::ptrdiff_t>(y) * m_width + x;
        if (z0 + (z1 - z0) * t + bias > m_depth[i]) m_pixels[i] = colour;
    }
}

void Rasterizer::dot(int x, int y, int radius, std::uint32_t colour)
{
    for (int j = std::max(m_top, y - radius); j <= std::min(m_bottom, y + radius); ++j) {
        for (int i = std::max(0, x - radius); i <= std::min(m_width - 1, x + radius); ++i) {
            m_pixels[static_cast<std::ptrdiff_t>(j) * m_width + i] = colour;
        }
    }
}

} // namespace zl::solid
