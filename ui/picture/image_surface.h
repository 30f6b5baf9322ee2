#pragma once

#include "geometry/drawing_surface.h"

#include <QFont>
#include <QImage>

#include <memory>

namespace zl {

// The drawing surface of the main window: a 900 x 601 picture whose pixels follow the
// surface operations exactly. Lines are rasterised straight into the pixels; a line
// includes its first pixel and excludes its last.
class ImageSurface final : public DrawingSurface {
public:
    static constexpr int kWidth = kSurfaceWidth;
    static constexpr int kHeight = kSurfaceHeight;

    ImageSurface();
    // Lines are written through a pointer into this surface's own image: no copies.
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, std::string_view text) override;
    void drawSegments(std::span<const Segment> segments) override;
    void setPenColour(Colour c) override;
    void setBrushColour(Colour c) override;
    void setFontColour(Colour c) override;
    [[nodiscard]] int width() const override { return kWidth; }
    [[nodiscard]] int height() const override { return kHeight; }

    // The picture, a read-only view of the surface's own pixels: show it with
    // QPainter::drawImage or read it. A copy shows later drawing too and is valid while the
    // surface lives; nothing done with a copy reaches the surface.
    [[nodiscard]] const QImage& image() const { return m_image; }
    [[nodiscard]] Pixel position() const { return m_pos; }

private:
    [[nodiscard]] QImage view() const;
    void drawLine(int x0, int y0, int x1, int y1);
    void fillSpan(int x1, int x2, int y, QRgb rgb);

    std::unique_ptr<QRgb[]> m_pixels;   // the surface owns its pixels outright
    QImage m_image;                     // a view of them, never written through
    QRgb* m_bits = nullptr;
    qsizetype m_stride = 0;
    QFont m_font;
    Pixel m_pos{0, 0};
    QRgb m_pen;
    QRgb m_brush;
    QRgb m_fontColour;
};

} // namespace zl
