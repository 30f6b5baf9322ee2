#pragma once

#include "geometry/drawing_surface.h"
#include "geometry/geometry_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace zl {

// The body as the exports draw it in vectors: on black, the grid and the axes with their
// labels as a new surface shows them, then the body's segments at its current view, each
// in the colour of the point it ends at (or, before a sweep, the profile's segments), in
// pixels of the surface. A segment that the next row of the body draws again on the same
// pixels is left out: the picture is the same, and a dense body repeats most of them.
struct BodyPicture {
    struct Label {
        Pixel at;   // the text's top left corner
        Colour colour;
        std::string text;
    };
    int width = kSurfaceWidth;
    int height = kSurfaceHeight;
    std::vector<Segment> lines;
    std::vector<Label> labels;
};

[[nodiscard]] BodyPicture bodyPicture(const GeometryState& s);

// The picture as an SVG document titled `title`, one path per colour, in pixels of the surface.
[[nodiscard]] std::string svgText(const BodyPicture& picture, std::string_view title);

} // namespace zl
