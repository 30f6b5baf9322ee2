#pragma once

// A frame's lit triangles as a list, for drawing them some other way (the benchmarks' plain
// painter, sorted back to front) and comparing.

#include "solid/solid_view.h"

#include <cstdint>
#include <vector>

namespace zl {

struct SolidTriangle {
    float x[3] = {};
    float y[3] = {};
    float depth = 0.0f;          // the mean of its corners', greater nearer
    std::uint32_t colour = 0;    // 0xFFRRGGBB: the light at its corners on the side seen, averaged
};

// The triangles renderSolid rasterizes for this frame, in its order, the faces it leaves out
// (a closed body's inside) left out here too; not the filled sections, which are polygons.
void solidTriangles(const PupilWork& work, const SolidOptions& options, const SolidCamera& camera, int width, int height,
                    std::vector<SolidTriangle>& triangles);

} // namespace zl
