#pragma once

// The colours of the solid view: the shade tables the light indexes, the background and the
// axis.

#include "common/colour.h"

#include <cstdint>
#include <vector>

namespace zl::solid {

// 0xFFRRGGBB, as the image holds it.
[[nodiscard]] constexpr std::uint32_t imagePixel(int r, int g, int b)
{
    return 0xFF000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8
         | static_cast<std::uint32_t>(b);
}

// A soft grey gradient, lighter at the top, that no colour of the grid's matches throughout.
inline constexpr int kBackgroundTop[3] = {184, 188, 196};
inline constexpr int kBackgroundBottom[3] = {112, 116, 124};
[[nodiscard]] std::uint32_t backgroundRow(int y, int height);

inline constexpr std::uint32_t kAxisPixel = imagePixel(32, 36, 44);

// The tables of 256 levels of light for each base colour, level 255 the colour itself.
void buildShadeTables(const std::vector<Colour>& bases, std::vector<std::uint32_t>& tables);

} // namespace zl::solid
