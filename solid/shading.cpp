/*
 * Works out in integers the colours the solid view draws with: one background pixel per image row,
 * and a flat table of shades per base colour.
 */
#include "solid/shading.h"

#include "solid/rasterizer.h"

namespace zl::solid {

std::uint32_t backgroundRow(int y, int height)
{
    // A height of 0 or 1 would otherwise divide by zero below.
    const int span = height > 1 ? height - 1 : 1;
    int c[3];
    for (int k = 0; k < 3; ++k) c[k] = kBackgroundTop[k] + ((kBackgroundBottom[k] - kBackgroundTop[k]) * y + span / 2) / span;
    return imagePixel(c[0], c[1], c[2]);
}

void buildShadeTables(const std::vector<Colour>& bases, std::vector<std::uint32_t>& tables)
{
    tables.resize(bases.size() * kLevels);
    for (std::size_t s = 0; s < bases.size(); ++s) {
        const Colour c = bases[s];
        for (int l = 0; l < kLevels; ++l) {
            // Adding 127 rounds to nearest: 200 at level 128 gives 25727 / 255 = 100.
            const auto lit = [&](int v) { return (v * l + 127) / 255; };
            tables[s * kLevels + static_cast<std::size_t>(l)] = imagePixel(lit(redOf(c)), lit(greenOf(c)), lit(blueOf(c)));
        }
    }
}

} // namespace zl::solid
