#pragma once

#include <climits>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace zl {

// Nearest integer, an exact half to the even neighbour (2.5 -> 2, 3.5 -> 4): the rule
// for pixel coordinates and for the test grade. Values beyond the int range saturate and
// NaN gives 0, so no caller meets undefined behaviour.
[[nodiscard]] inline int roundHalfEven(double v)
{
    if (!(v > -2147483648.5 && v < 2147483647.5)) {
        if (v != v) return 0; // NaN
        return v > 0 ? INT_MAX : INT_MIN;
    }
#if defined(__SSE2__) || defined(_M_X64)
    // One instruction: the conversion rounds in the default mode, to nearest with ties to
    // even. The body's million vertices are projected one by one.
    return _mm_cvtsd_si32(_mm_set_sd(v));
#else
    // Adding and removing 1.5 * 2^52 leaves the value rounded in the default rounding
    // mode without a library call.
    constexpr double kMagic = 6755399441055744.0;
    return static_cast<int>((v + kMagic) - kMagic);
#endif
}

} // namespace zl
