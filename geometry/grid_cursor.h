#pragma once

#include "geometry/profile.h"

namespace zl {

// The keyboard's cursor over the grid nodes of a surface of width × height pixels: it
// starts on the centre node, where the axes cross, and each step moves it to the next node
// (kGridSpacing pixels on) in its direction; a step past the last node on the surface
// leaves it where it is. The nodes are those a snapped press can reach (nearestGridNode).
class GridCursor {
public:
    GridCursor(int width, int height);

    // `across` nodes to the right (negative: left), `down` nodes downward (negative: up).
    void move(int across, int down);
    [[nodiscard]] SurfacePixel pixel() const { return m_pixel; }

private:
    SurfacePixel m_last;   // the node at the bottom right
    SurfacePixel m_pixel;
};

} // namespace zl
