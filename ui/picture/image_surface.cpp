#include "ui/picture/image_surface.h"

#include "ui/picture/qt_colour.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zl {

namespace {

// Bresenham's walk along a line of `major` steps that rises `minor` steps, its end left out:
// `at` goes one major step each time and a minor step besides when the error runs out. The
// minor step is taken by a mask instead of a branch, which a line of a few pixels would
// mostly mispredict. `at` is a place in the pixels or a pair of coordinates.
template <typename Place, typename Plot>
inline void walkLine(Place at, Place majorStep, Place minorStep, int major, int minor, Plot plot)
{
    int err = major / 2;
    for (int i = 0; i < major; ++i) {
        plot(at);
        err -= minor;
        const int behind = err >> 31;   // all ones when err < 0
        at = at + majorStep + (minorStep & behind);
        err += major & behind;
    }
}

struct Coordinates {
    int x;
    int y;
    friend Coordinates operator+(Coordinates a, Coordinates b) { return {a.x + b.x, a.y + b.y}; }
    friend Coordinates operator&(Coordinates a, int mask) { return {a.x & mask, a.y & mask}; }
};

} // namespace

ImageSurface::ImageSurface()
    : m_pixels(std::make_unique<QRgb[]>(std::size_t{kWidth} * kHeight)),
      m_image(view()),
      m_pen(toQRgb(kBlack)),
      m_brush(toQRgb(kWhite)),
      m_fontColour(toQRgb(kBlack))
{
    m_bits = m_pixels.get();
    m_stride = kWidth;
    std::fill(m_bits, m_bits + std::size_t{kWidth} * kHeight, toQRgb(kWhite));
    m_font.setFamily(QStringLiteral("DejaVu Sans"));
    m_font.setPixelSize(12);
}

QImage ImageSurface::view() const
{
    return QImage(reinterpret_cast<const uchar*>(m_pixels.get()), kWidth, kHeight,
                  kWidth * static_cast<int>(sizeof(QRgb)), QImage::Format_RGB32);
}

void ImageSurface::setPenColour(Colour c) { m_pen = toQRgb(c); }
void ImageSurface::setBrushColour(Colour c) { m_brush = toQRgb(c); }
void ImageSurface::setFontColour(Colour c) { m_fontColour = toQRgb(c); }

void ImageSurface::fillSpan(int x1, int x2, int y, QRgb rgb)
{
    if (y < 0 || y >= kHeight) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, kWidth);
    if (x1 >= x2) return;
    QRgb* row = m_bits + y * m_stride;
    std::fill(row + x1, row + x2, rgb);
}

void ImageSurface::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1) return;
    for (int y = y1; y < y2; ++y) fillSpan(x1, x2, y, m_brush);
    fillSpan(x1, x2, y1, m_pen);
    fillSpan(x1, x2, y2 - 1, m_pen);
    for (int y = y1; y < y2; ++y) {
        fillSpan(x1, x1 + 1, y, m_pen);
        fillSpan(x2 - 1, x2, y, m_pen);
    }
}

void ImageSurface::MoveTo(int x, int y) { m_pos = {x, y}; }

void ImageSurface::LineTo(int x, int y)
{
    const Pixel from = m_pos;
    m_pos = {x, y};
    if (from.x != x || from.y != y) drawLine(from.x, from.y, x, y);
}

void ImageSurface::drawSegments(std::span<const Segment> segments)
{
    for (const Segment& g : segments) {
        m_pen = toQRgb(g.colour);
        if (g.from != g.to) drawLine(g.from.x, g.from.y, g.to.x, g.to.y);
        m_pos = g.to;
    }
}

// Bresenham's line from (x0, y0) towards (x1, y1), (x1, y1) itself left out. Clipping is
// decided once per segment: a segment inside the picture is drawn without any test, one
// wholly beside it is skipped, and only a segment that crosses an edge tests its pixels.
void ImageSurface::drawLine(int x0, int y0, int x1, int y1)
{
    const int minX = std::min(x0, x1), maxX = std::max(x0, x1);
    const int minY = std::min(y0, y1), maxY = std::max(y0, y1);
    if (maxX < 0 || minX >= kWidth || maxY < 0 || minY >= kHeight) return;
    const bool inside = minX >= 0 && maxX < kWidth && minY >= 0 && maxY < kHeight;

    QRgb* const bits = m_bits;
    const qsizetype stride = m_stride;
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const QRgb pen = m_pen;

    const bool alongX = dx >= dy;
    const int major = alongX ? dx : dy, minor = alongX ? dy : dx;
    if (inside) {
        // Walked by address: no pixel can fall outside.
        const qsizetype stepX = sx, stepY = sy * stride;
        walkLine(y0 * stride + x0, alongX ? stepX : stepY, alongX ? stepY : stepX, major, minor,
                 [=](qsizetype at) { bits[at] = pen; });
    } else {
        const Coordinates stepX{sx, 0}, stepY{0, sy};
        walkLine(Coordinates{x0, y0}, alongX ? stepX : stepY, alongX ? stepY : stepX, major, minor,
                 [=](Coordinates at) {
                     if (at.x >= 0 && at.x < kWidth && at.y >= 0 && at.y < kHeight) bits[at.y * stride + at.x] = pen;
                 });
    }
}

// The ellipse inscribed in x1 <= x < x2, y1 <= y < y2: a pixel belongs to it when its
// centre lies inside; those with a neighbour outside form the border.
void ImageSurface::Ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1) return;
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double a = (x2 - x1) / 2.0, b = (y2 - y1) / 2.0;
    auto in = [&](int x, int y) {
        if (x < x1 || x >= x2 || y < y1 || y >= y2) return false;
        const double u = (x + 0.5 - cx) / a, v = (y + 0.5 - cy) / b;
        return u * u + v * v <= 1.0;
    };
    for (int y = std::max(y1, 0); y < std::min(y2, kHeight); ++y) {
        QRgb* row = m_bits + y * m_stride;
        for (int x = std::max(x1, 0); x < std::min(x2, kWidth); ++x) {
            if (!in(x, y)) continue;
            const bool border = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
            row[x] = border ? m_pen : m_brush;
        }
    }
}

void ImageSurface::TextOut(int x, int y, std::string_view text)
{
    const QString s = QString::fromUtf8(text);
    const QFontMetrics metrics(m_font);
    const int w = metrics.horizontalAdvance(s);
    // A painter of its own over the surface's pixels: the picture handed out by image()
    // is never written through, so no copy of it can take the drawing elsewhere.
    QImage canvas(reinterpret_cast<uchar*>(m_bits), kWidth, kHeight,
                  kWidth * static_cast<int>(sizeof(QRgb)), QImage::Format_RGB32);
    QPainter painter(&canvas);
    painter.setFont(m_font);
    painter.fillRect(x, y, w, metrics.height(), QColor(m_brush));
    painter.setPen(QColor(m_fontColour));
    painter.drawText(x, y + metrics.ascent(), s);
    painter.end();
    m_pos = {x + w, y};
}

} // namespace zl
