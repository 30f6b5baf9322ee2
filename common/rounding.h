#pragma once

#include <climits>
#include <cmath>

namespace zl {

// Nearest integer, an exact half to the even neighbour (2.5 -> 2, 3.5 -> 4): the rule
// for pixel coordinates and for the test grade. Values beyond the int range saturate and
// NaN gives 0, so no caller meets undefined behaviour.
[[nodiscard]] inline int roundHalfEven(double v)
{
    // Adding and removing 1.5 * 2^52 leaves v rounded in the default rounding mode
    // (to nearest, ties to even) without a library call; valid for |v| < 2^51.
    constexpr double kMagic = 6755399441055744.0;
    if (v > -2147483648.0 && v < 2147483647.0) {
        return static_cast<int>((v + kMagic) - kMagic);
    }
    if (std::isnan(v)) return 0;
    return v > 0 ? INT_MAX : INT_MIN;
}

} // namespace zl
