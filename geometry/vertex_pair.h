#pragma once

#include "geometry/drawing_surface.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ZL_VERTEX_PAIR_SSE2 1
#endif

// GCC and Clang on x86-64 also build four-lane code for processors with AVX2, chosen at run
// time.
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
#include <immintrin.h>

#include <cstring>
#define ZL_VERTEX_QUAD_AVX2 1
#endif

namespace zl {

// Two coordinates worked on at once: the same multiplications, additions and roundings as
// two doubles, in one register where the processor has one. A turn of a large body moves a
// million vertices, so the turn and the projection run two vertices at a time, in one pass
// over the tables.
struct VertexPair {
#ifdef ZL_VERTEX_PAIR_SSE2
    __m128d v;

    VertexPair() : v(_mm_setzero_pd()) {}
    explicit VertexPair(__m128d lanes) : v(lanes) {}
    explicit VertexPair(double both) : v(_mm_set1_pd(both)) {}
    static VertexPair load(const double* p) { return VertexPair(_mm_loadu_pd(p)); }
    void store(double* p) const { _mm_storeu_pd(p, v); }
    friend VertexPair operator*(VertexPair a, VertexPair b) { return VertexPair(_mm_mul_pd(a.v, b.v)); }
    friend VertexPair operator+(VertexPair a, VertexPair b) { return VertexPair(_mm_add_pd(a.v, b.v)); }
    friend VertexPair operator-(VertexPair a, VertexPair b) { return VertexPair(_mm_sub_pd(a.v, b.v)); }
    // A sign flip, as negating a double is.
    friend VertexPair operator-(VertexPair a) { return VertexPair(_mm_xor_pd(a.v, _mm_set1_pd(-0.0))); }
#else
    double a;
    double b;

    VertexPair() : a(0.0), b(0.0) {}
    VertexPair(double first, double second) : a(first), b(second) {}
    explicit VertexPair(double both) : a(both), b(both) {}
    static VertexPair load(const double* p) { return {p[0], p[1]}; }
    void store(double* p) const { p[0] = a, p[1] = b; }
    friend VertexPair operator*(VertexPair l, VertexPair r) { return {l.a * r.a, l.b * r.b}; }
    friend VertexPair operator+(VertexPair l, VertexPair r) { return {l.a + r.a, l.b + r.b}; }
    friend VertexPair operator-(VertexPair l, VertexPair r) { return {l.a - r.a, l.b - r.b}; }
    friend VertexPair operator-(VertexPair l) { return {-l.a, -l.b}; }
#endif
};

// Projects two vertices as project() does, into pixels[0] and pixels[1], and returns a bit
// for each (bit 0, bit 1) that lies on the same pixel as in `other`.
inline unsigned projectPair(int width, int height, VertexPair x, VertexPair y, Pixel* pixels,
                            const Pixel* other)
{
#ifdef ZL_VERTEX_PAIR_SSE2
    // The conversion rounds to nearest with ties to even, as roundHalfEven does; the body's
    // coordinates lie far inside the int range.
    const __m128i ix = _mm_cvtpd_epi32(_mm_add_pd(_mm_set1_pd(width / 2), x.v));
    const __m128i iy = _mm_cvtpd_epi32(_mm_sub_pd(_mm_set1_pd(height / 2), y.v));
    const __m128i xy = _mm_unpacklo_epi32(ix, iy); // x0 y0 x1 y1
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), xy);
    // A pixel is the same when both its halves are: each half's result ANDed with its
    // partner's, then one sign bit per pixel.
    const __m128i halves = _mm_cmpeq_epi32(xy, _mm_loadu_si128(reinterpret_cast<const __m128i*>(other)));
    const __m128i both = _mm_and_si128(halves, _mm_shuffle_epi32(halves, _MM_SHUFFLE(2, 3, 0, 1)));
    return static_cast<unsigned>(_mm_movemask_pd(_mm_castsi128_pd(both)));
#else
    pixels[0] = project(width, height, x.a, y.a);
    pixels[1] = project(width, height, x.b, y.b);
    return static_cast<unsigned>(pixels[0] == other[0]) | static_cast<unsigned>(pixels[1] == other[1]) << 1;
#endif
}

#ifdef ZL_VERTEX_QUAD_AVX2
// Four coordinates at once, in one AVX register on a processor with AVX2: the same
// multiplications, additions and sign flips as four doubles. The arithmetic is plain vector
// arithmetic, which asks for no instruction set: it becomes AVX instructions only where it
// is inlined into a function built for AVX2, and two-lane SSE2 anywhere else, so this type
// can serve the turns that are written once for every number type. All of it is forced
// inline and takes its operands by reference, so no register-wide vector ever crosses a
// call between code built for AVX2 and code built without it (they would pass it in
// different places).
struct VertexQuad {
    __m256d v;

    [[gnu::always_inline]] VertexQuad() : v(__m256d{}) {}
    [[gnu::always_inline]] explicit VertexQuad(double all) : v(__m256d{all, all, all, all}) {}
    [[gnu::always_inline]] static VertexQuad load(const double* p)
    {
        VertexQuad q;
        std::memcpy(&q.v, p, sizeof q.v);
        return q;
    }
    [[gnu::always_inline]] void store(double* p) const { std::memcpy(p, &v, sizeof v); }
    [[gnu::always_inline]] friend VertexQuad operator*(const VertexQuad& a, const VertexQuad& b)
    {
        return lanes(a.v * b.v);
    }
    [[gnu::always_inline]] friend VertexQuad operator+(const VertexQuad& a, const VertexQuad& b)
    {
        return lanes(a.v + b.v);
    }
    [[gnu::always_inline]] friend VertexQuad operator-(const VertexQuad& a, const VertexQuad& b)
    {
        return lanes(a.v - b.v);
    }
    // A sign flip, as negating a double is.
    [[gnu::always_inline]] friend VertexQuad operator-(const VertexQuad& a) { return lanes(-a.v); }

private:
    [[gnu::always_inline]] static VertexQuad lanes(const __m256d& v)
    {
        VertexQuad q;
        q.v = v;
        return q;
    }
};

// Projects four vertices as project() does, into pixels[0..3], and returns a bit for each
// (bits 0 to 3) that lies on the same pixel as in `other`. Built for AVX2: only a function
// built for AVX2 can call it, and it is inlined there.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline unsigned
projectQuad(int width, int height, const VertexQuad& x, const VertexQuad& y, Pixel* pixels, const Pixel* other)
{
    // The conversion rounds to nearest with ties to even, as roundHalfEven does; the body's
    // coordinates lie far inside the int range.
    const __m128i ix = _mm256_cvtpd_epi32(_mm256_add_pd(_mm256_set1_pd(width / 2), x.v));
    const __m128i iy = _mm256_cvtpd_epi32(_mm256_sub_pd(_mm256_set1_pd(height / 2), y.v));
    const __m256i xy = _mm256_set_m128i(_mm_unpackhi_epi32(ix, iy), _mm_unpacklo_epi32(ix, iy)); // x0 y0 .. x3 y3
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), xy);
    // A pixel is 64 bits, x then y: the same pixel is an equal 64-bit lane.
    const __m256i same = _mm256_cmpeq_epi64(xy, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(other)));
    return static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(same)));
}
#endif

} // namespace zl
