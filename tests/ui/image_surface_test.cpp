#include "geometry/profile.h"
#include "geometry/sweep.h"
#include "geometry/view_turn.h"
#include "tests/geometry/null_surface.h"
#include "ui/picture/image_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <vector>

namespace {

zl::Colour colourAt(const zl::ImageSurface& surface, int x, int y)
{
    const QRgb p = surface.image().pixel(x, y);
    return zl::colourFromRgb(qRed(p), qGreen(p), qBlue(p));
}

TEST(ImageSurface, ResetDrawsGridAndYellowAxes)
{
    auto s = std::make_unique<zl::GeometryState>();
    zl::ImageSurface surface;
    zl::ResetSurface(*s, surface);
    struct Case { int x, y; zl::Colour colour; };
    const Case cases[] = {
        {10, 5, 0x313131},            // vertical grid line
        {5, 10, 0x313131},            // horizontal grid line
        {15, 15, zl::kBlack},         // between grid lines
        {450, 100, zl::kYellow},      // vertical axis
        {100, 300, zl::kYellow},      // horizontal axis
        {447, 8, zl::kYellow},        // arrow leg starts at its first pixel
        {899, 300, zl::kYellow},      // the horizontal axis reaches the right edge
        {0, 0, zl::kBlack},           // the first border takes the black start pen
    };
    for (const auto& c : cases) EXPECT_EQ(colourAt(surface, c.x, c.y), c.colour) << c.x << "," << c.y;
    // The "Z" label is yellow text on black somewhere right of the axis.
    bool yellowText = false;
    for (int y = 5; y < 20; ++y) {
        for (int x = 436; x < 449; ++x) yellowText = yellowText || colourAt(surface, x, y) != zl::kBlack;
    }
    EXPECT_TRUE(yellowText);
}

TEST(ImageSurface, LineIncludesItsFirstPixelAndExcludesItsLast)
{
    zl::ImageSurface surface;
    surface.setBrushColour(zl::kBlack);
    surface.setPenColour(zl::kBlack);
    surface.Rectangle(0, 0, 900, 601);
    surface.setPenColour(zl::kRed);
    struct Case { int x0, y0, x1, y1; };
    const Case cases[] = {{10, 10, 20, 10}, {30, 10, 30, 20}, {40, 40, 50, 47}, {70, 40, 60, 60}};
    for (const auto& c : cases) {
        surface.MoveTo(c.x0, c.y0);
        surface.LineTo(c.x1, c.y1);
        EXPECT_EQ(colourAt(surface, c.x0, c.y0), zl::kRed);
        EXPECT_EQ(colourAt(surface, c.x1, c.y1), zl::kBlack);
        EXPECT_EQ(surface.position(), (zl::Pixel{c.x1, c.y1}));
    }
    // A line to the current position draws nothing.
    surface.MoveTo(100, 100);
    surface.LineTo(100, 100);
    EXPECT_EQ(colourAt(surface, 100, 100), zl::kBlack);
    // Lines beyond the edges are clipped, not wrapped.
    surface.MoveTo(-50, 200);
    surface.LineTo(950, 200);
    EXPECT_EQ(colourAt(surface, 0, 200), zl::kRed);
    EXPECT_EQ(colourAt(surface, 899, 200), zl::kRed);
    EXPECT_EQ(colourAt(surface, 0, 201), zl::kBlack);
    surface.MoveTo(-5000, -5000);
    surface.LineTo(-4000, 7000);
}

// Bresenham's line as the textbook writes it, with a branch for the minor step: the pixels
// from (x0, y0) up to, not including, (x1, y1).
std::vector<zl::Pixel> textbookLine(int x0, int y0, int x1, int y1)
{
    std::vector<zl::Pixel> pixels;
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int x = x0, y = y0;
    if (dx >= dy) {
        int err = dx / 2;
        for (int i = 0; i < dx; ++i) {
            pixels.push_back({x, y});
            x += sx;
            err -= dy;
            if (err < 0) {
                y += sy;
                err += dx;
            }
        }
    } else {
        int err = dy / 2;
        for (int i = 0; i < dy; ++i) {
            pixels.push_back({x, y});
            y += sy;
            err -= dx;
            if (err < 0) {
                x += sx;
                err += dy;
            }
        }
    }
    return pixels;
}

// Every line from a point to each end within 12 pixels of it, in the middle of the picture
// and across its corner (where the pixels beyond the edges are left out), paints exactly the
// textbook's pixels: no pixel more, none less.
TEST(ImageSurface, LinesPaintBresenhamsPixelsInEveryDirection)
{
    for (const zl::Pixel from : {zl::Pixel{450, 300}, zl::Pixel{3, 2}, zl::Pixel{896, 598}}) {
        zl::ImageSurface surface;
        surface.setBrushColour(zl::kBlack);
        for (int dy = -12; dy <= 12; ++dy) {
            for (int dx = -12; dx <= 12; ++dx) {
                // Black again around the point, where the last line was drawn.
                surface.setPenColour(zl::kBlack);
                surface.Rectangle(from.x - 13, from.y - 13, from.x + 14, from.y + 14);
                surface.setPenColour(zl::kRed);
                surface.MoveTo(from.x, from.y);
                surface.LineTo(from.x + dx, from.y + dy);
                std::vector<zl::Pixel> painted;
                for (int y = std::max(from.y - 13, 0); y <= std::min(from.y + 13, 600); ++y) {
                    for (int x = std::max(from.x - 13, 0); x <= std::min(from.x + 13, 899); ++x) {
                        if (colourAt(surface, x, y) == zl::kRed) painted.push_back({x, y});
                    }
                }
                std::vector<zl::Pixel> expected;
                for (const zl::Pixel p : textbookLine(from.x, from.y, from.x + dx, from.y + dy)) {
                    if (p.x >= 0 && p.x < 900 && p.y >= 0 && p.y < 601) expected.push_back(p);
                }
                std::sort(expected.begin(), expected.end(),
                          [](zl::Pixel a, zl::Pixel b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
                ASSERT_EQ(painted, expected) << "from " << from.x << "," << from.y << " by " << dx << "," << dy;
            }
        }
    }
}

TEST(ImageSurface, RectangleFillsHalfOpenAreaWithPenBorder)
{
    zl::ImageSurface surface;
    surface.setBrushColour(zl::kBlack);
    surface.setPenColour(zl::kBlack);
    surface.Rectangle(0, 0, 900, 601);
    surface.setBrushColour(zl::kBlue);
    surface.setPenColour(zl::kLime);
    surface.Rectangle(10, 20, 15, 26);
    EXPECT_EQ(colourAt(surface, 10, 20), zl::kLime);
    EXPECT_EQ(colourAt(surface, 14, 25), zl::kLime);
    EXPECT_EQ(colourAt(surface, 12, 22), zl::kBlue);
    EXPECT_EQ(colourAt(surface, 15, 22), zl::kBlack);
    EXPECT_EQ(colourAt(surface, 12, 26), zl::kBlack);
    EXPECT_EQ(surface.position(), (zl::Pixel{0, 0}));
}

TEST(ImageSurface, ProfilePointIsASmallRingInItsColour)
{
    auto s = std::make_unique<zl::GeometryState>();
    zl::ImageSurface surface;
    NullSink out;
    zl::ResetSurface(*s, surface);
    zl::chooseGridColour(*s, 9);
    zl::AddProfilePoint(*s, surface, out, 105, 105);
    EXPECT_EQ(colourAt(surface, 104, 103), zl::kRed); // top of the ring
    EXPECT_EQ(colourAt(surface, 103, 104), zl::kRed); // left of the ring
    EXPECT_EQ(colourAt(surface, 104, 104), zl::kBlack); // inside: black brush
    EXPECT_EQ(colourAt(surface, 103, 103), zl::kBlack); // the corner is outside
}

// A copy of the picture, kept while drawing goes on and then dropped, must neither take
// the drawing away from the surface nor leave it writing into freed memory (run under
// AddressSanitizer by the asan preset).
TEST(ImageSurface, CopyOfThePictureNeitherTakesNorBreaksTheDrawing)
{
    zl::ImageSurface surface;
    surface.setBrushColour(zl::kBlack);
    surface.setPenColour(zl::kBlack);
    surface.Rectangle(0, 0, 900, 601);
    auto copy = std::make_unique<QImage>(surface.image());
    surface.setPenColour(zl::kRed);
    surface.TextOut(10, 10, "A");
    surface.Rectangle(100, 100, 110, 110);
    surface.MoveTo(200, 50);
    surface.LineTo(260, 50);
    copy.reset();
    surface.MoveTo(200, 60);
    surface.LineTo(260, 60);
    EXPECT_EQ(colourAt(surface, 230, 50), zl::kRed);
    EXPECT_EQ(colourAt(surface, 230, 60), zl::kRed);
    EXPECT_EQ(colourAt(surface, 100, 105), zl::kRed); // the rectangle's border
}

} // namespace
