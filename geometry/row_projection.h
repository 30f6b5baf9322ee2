#pragma once

#include "geometry/drawing_surface.h"

#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace zl {

// Projects `count` vertices of a body row (at most 64) into `pixels`, compares each with
// the same vertex's pixel in another row (`other`) and returns one bit per vertex that
// lies on the same pixel there. The same projection as project(), two vertices at a time
// where the processor allows: a turn of a large body projects a million of them.
inline std::uint64_t projectRow(int width, int height, const double* bx, const double* by,
                                int count, Pixel* pixels, const Pixel* other)
{
    std::uint64_t repeated = 0;
    int c = 0;
#if defined(__SSE2__) || defined(_M_X64)
    // The conversion rounds to nearest with ties to even, as roundHalfEven does; the body's
    // coordinates lie far inside the int range.
    const __m128d cx = _mm_set1_pd(width / 2);
    const __m128d cy = _mm_set1_pd(height / 2);
    for (; c + 2 <= count; c += 2) {
        const __m128i ix = _mm_cvtpd_epi32(_mm_add_pd(cx, _mm_loadu_pd(bx + c)));
        const __m128i iy = _mm_cvtpd_epi32(_mm_sub_pd(cy, _mm_loadu_pd(by + c)));
        const __m128i xy = _mm_unpacklo_epi32(ix, iy); // x0 y0 x1 y1
        const auto* old = reinterpret_cast<const __m128i*>(other + c);
        const int same = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(xy, _mm_loadu_si128(old))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + c), xy);
        repeated |= static_cast<std::uint64_t>((same & 3) == 3) << c;
        repeated |= static_cast<std::uint64_t>((same & 12) == 12) << (c + 1);
    }
#endif
    for (; c < count; ++c) {
        const Pixel p = project(width, height, bx[c], by[c]);
        repeated |= static_cast<std::uint64_t>(other[c] == p) << c;
        pixels[c] = p;
    }
    return repeated;
}

} // namespace zl
