/*
 * Keeps a cursor on the grid nodes, stepping by whole spacings and clamping each axis between 0
 * and the last node.
 */
#include "geometry/grid_cursor.h"

#include <algorithm>

namespace zl {

GridCursor::GridCursor(int width, int height)
    : m_last(nearestGridNode(width - 1, height - 1, width, height)),
      m_pixel(nearestGridNode(width / 2, height / 2, width, height))
{
}

void GridCursor::move(int across, int down)
{
    // 0 is itself a node on the 900 by 601 surface, because 450 and 300 are multiples of 10.
    m_pixel.x = std::clamp(m_pixel.x + across * kGridSpacing, 0, m_last.x);
    m_pixel.y = std::clamp(m_pixel.y + down * kGridSpacing, 0, m_last.y);
}

} // namespace zl
