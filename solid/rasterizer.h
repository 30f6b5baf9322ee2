#pragma once

// The renderer's rasterizer: triangles and planar polygons into 32-bit pixels with a depth
// buffer (greater is nearer), and the axis as a line that whatever lies nearer hides. A
// pixel is drawn where its centre lies inside, edges shared by two triangles drawn once (the
// top-left rule on positions in sixteenths of a pixel), so that a surface has no cracks.

#include "solid/frame_sink.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace zl::solid {

// 256 levels of light per shade, 0xFFRRGGBB, shade after shade.
inline constexpr int kLevels = 256;

struct Crossing {
    float x = 0.0f;
    int direction = 0;
};

class Rasterizer final : public FrameSink {
public:
    // Draws only rows top … bottom of the image, and touches no pixel outside them: the
    // image's slabs may be drawn at once by threads of their own. `crossings` is the polygon
    // filler's buffer, kept by the caller from frame to frame.
    Rasterizer(std::uint32_t* pixels, float* depth, int width, int height, int top, int bottom,
               const std::uint32_t* tables, std::vector<Crossing>& crossings);

    void triangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const TriangleShade& s) override;
    void quad(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const ScreenVertex& d,
              const TriangleShade& s) override;
    // Hatched with one line every kHatchSpacing pixels, rising to the right, a darker level.
    void section(std::span<const ScreenPoint> polygon, const DepthPlane& plane, int level, int shade) override;

    // From (x0, y0) at depth z0 to (x1, y1) at depth z1, one pixel wide, where nothing lies
    // nearer by more than `bias`.
    void line(double x0, double y0, double z0, double x1, double y1, double z1, double bias, std::uint32_t colour);
    // A square of 2·radius + 1 pixels about (x, y), over everything.
    void dot(int x, int y, int radius, std::uint32_t colour);

private:
    // A convex polygon of 3 or 4 corners, `area` twice its signed area.
    void convex(const ScreenVertex* const* corners, int count, std::int64_t area, const TriangleShade& s);

    std::uint32_t* m_pixels;
    float* m_depth;
    int m_width;
    int m_height;
    int m_top;
    int m_bottom;
    const std::uint32_t* m_tables;
    std::vector<Crossing>& m_crossings;
};

inline constexpr int kHatchSpacing = 8;

} // namespace zl::solid
