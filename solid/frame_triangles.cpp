/*
 * Collects the turned bands of the solid as a flat list of coloured triangles instead of drawing
 * them. solidTriangles builds the mesh, then its shade tables and view, and drawBands feeds a
 * TriangleList. Quads reach it as two triangles through the base class. The list keeps the order
 * of arrival and does no depth sorting.
 */
#include "solid/frame_triangles.h"

#include "solid/frame_view.h"
#include "solid/rasterizer.h"
#include "solid/revolution_mesh.h"
#include "solid/shading.h"

#include <algorithm>

namespace zl {

namespace {

class TriangleList final : public solid::FrameSink {
public:
    TriangleList(const std::vector<std::uint32_t>& tables, std::vector<SolidTriangle>& out) : m_tables(tables), m_out(out) {}

    void triangle(const solid::ScreenVertex& a, const solid::ScreenVertex& b, const solid::ScreenVertex& c,
                  const solid::TriangleShade& s) override
    {
        // The rasterizer's own test of the side seen, on the same rounded corners.
        const std::int64_t area = (std::int64_t{b.fx} - a.fx) * (std::int64_t{c.fy} - a.fy)
                                - (std::int64_t{b.fy} - a.fy) * (std::int64_t{c.fx} - a.fx);
        // Corners that fall in one line after rounding have no side to judge.
        if (area == 0) return;
        // With y down, a negative area is counter-clockwise on screen: (0,0), (16,0), (0,−16)
        // gives −256, so with parity 1 the side of n is seen.
        const int seen = (area < 0 ? 1 : -1) * s.parity;
        // seen is +1 or −1, so a culledSide of 0 drops nothing.
        if (seen == s.culledSide) return;
        const int side = seen > 0 ? 0 : 1;
        const float lit = (a.lit[side] + b.lit[side] + c.lit[side]) / 3.0f;
        // Keeps the index inside the row of kLevels colours that belongs to this shade.
        const int level = std::clamp(static_cast<int>(lit), 0, solid::kLevels - 1);
        m_out.push_back({{a.x, b.x, c.x}, {a.y, b.y, c.y}, (a.z + b.z + c.z) / 3.0f,
                         m_tables[static_cast<std::size_t>(s.shade) * solid::kLevels + static_cast<std::size_t>(level)]});
    }
    void section(std::span<const solid::ScreenPoint>, const solid::DepthPlane&, int, int) override {}

private:
    const std::vector<std::uint32_t>& m_tables;
    std::vector<SolidTriangle>& m_out;
};

} // namespace

void solidTriangles(const PupilWork& work, const SolidOptions& options, const SolidCamera& camera, int width, int height,
                    std::vector<SolidTriangle>& triangles)
{
    // Cleared before the axis check, so a work without an axis leaves no old triangles.
    triangles.clear();
    if (work.axis == SweepAxis::None) return;
    solid::RevolutionMesh mesh;
    solid::buildRevolutionMesh(work, std::clamp(options.discs, 0, kMostDiscs), mesh);
    std::vector<std::uint32_t> tables;
    solid::buildShadeTables(mesh.shades, tables);
    const solid::FrameView view = solid::frameView(mesh, options, camera, width, height);
    solid::FrameScratch scratch;
    TriangleList list(tables, triangles);
    solid::drawBands(mesh, view, scratch, list);
}

} // namespace zl
