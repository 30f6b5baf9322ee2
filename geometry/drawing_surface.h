#pragma once

#include "common/colour.h"
#include "common/rounding.h"

#include <compare>
#include <span>
#include <string_view>

namespace zl {

// The size of the main window's surface in pixels; its centre, (450, 300), is the origin
// of the profile's coordinates.
inline constexpr int kSurfaceWidth = 900;
inline constexpr int kSurfaceHeight = 601;

struct Pixel {
    int x;
    int y;
    friend auto operator<=>(const Pixel&, const Pixel&) = default;
};

// A line from one pixel to another in a colour of its own.
struct Segment {
    Pixel from;
    Pixel to;
    Colour colour;
};

// The picture the geometry draws on, with the drawing state (pen, brush and font colour,
// current position) that persists from one operation and one event to the next.
// Pixel (0, 0) is the top-left corner and y grows downward.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Fills x1 <= x < x2, y1 <= y < y2 with the brush colour and draws the one-pixel
    // border of that area in the pen colour.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // A line in the pen colour from the current position to (x, y), the end pixel
    // excluded; (x, y) becomes the current position.
    virtual void LineTo(int x, int y) = 0;
    // The ellipse inscribed in the area that Rectangle would fill: border in the pen
    // colour, inside in the brush colour.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // The text with its top-left corner at (x, y), in the font colour on the brush colour;
    // the current position moves to just right of it.
    virtual void TextOut(int x, int y, std::string_view text) = 0;

    // Draws the segments in order, each as setPenColour, MoveTo and LineTo would: the pen
    // ends in the last one's colour at its end. A surface may draw them without the three
    // calls; a turn hands over a whole row of the body at once.
    virtual void drawSegments(std::span<const Segment> segments)
    {
        for (const Segment& g : segments) {
            setPenColour(g.colour);
            MoveTo(g.from.x, g.from.y);
            LineTo(g.to.x, g.to.y);
        }
    }

    virtual void setPenColour(Colour c) = 0;
    virtual void setBrushColour(Colour c) = 0;
    virtual void setFontColour(Colour c) = 0;

    [[nodiscard]] virtual int width() const = 0;
    [[nodiscard]] virtual int height() const = 0;
};

// The only place where model y (up) becomes pixel y (down). The projection is parallel:
// depth takes no part.
[[nodiscard]] inline Pixel project(int width, int height, double bx, double by)
{
    return {roundHalfEven(width / 2 + bx), roundHalfEven(height / 2 - by)};
}

[[nodiscard]] inline Pixel project(const DrawingSurface& surface, double bx, double by)
{
    return project(surface.width(), surface.height(), bx, by);
}

} // namespace zl
