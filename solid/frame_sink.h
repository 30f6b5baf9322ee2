#pragma once

// What a frame hands to whatever draws it: triangles and quads of the turned bands with the
// light at their corners, and the filled half-sections as planar polygons. The renderer's own
// rasterizer takes them, and so does a list of triangles for a yardstick.

#include <cstdint>
#include <span>

namespace zl::solid {

// A corner in image pixels (y down), with its position also in sixteenths of a pixel,
// rounded once for every triangle that shares it, and the depth towards the viewer.
// `lit` is the light on the side of the band's normal n ([0]) and on the other ([1]), as
// a level of 0 … 255.
struct ScreenVertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    std::int32_t fx = 0;
    std::int32_t fy = 0;
    float lit[2] = {0.0f, 0.0f};
};

inline constexpr int kSubpixels = 16;

struct TriangleShade {
    int shade = 0;
    // +1 where the triangle, wound as its band's quads are, turns about +n.
    int parity = 1;
    // 0, or the side of n (+1, −1) that is not drawn: the body's inside, where the whole of
    // a closed body is drawn and that side can only be seen through the body's own surface.
    int culledSide = 0;
};

struct ScreenPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// The depth of a plane at image pixel (x, y): z0 + dzdx·x + dzdy·y.
struct DepthPlane {
    double z0 = 0.0;
    double dzdx = 0.0;
    double dzdy = 0.0;
};

class FrameSink {
public:
    virtual ~FrameSink() = default;
    virtual void triangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const TriangleShade& s) = 0;
    // A planar quad, its corners in order round it: the triangles (a, b, c) and (a, c, d),
    // which a sink may draw in one pass.
    virtual void quad(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const ScreenVertex& d,
                      const TriangleShade& s)
    {
        triangle(a, b, c, s);
        triangle(a, c, d, s);
    }
    // A filled planar polygon (nonzero winding), lit evenly, hatched as a section.
    virtual void section(std::span<const ScreenPoint> polygon, const DepthPlane& plane, int level, int shade) = 0;
};

} // namespace zl::solid
