#pragma once

#include <QPointF>
#include <Qt>
#include <QRectF>

#include <algorithm>
#include <limits>

// Puts a model-space box (h to the right, v up, one scale for both) in the middle of a
// widget's area, as large as it fits. The only place where model v (up) becomes pixel y
// (down) in the measures window's pictures.
class PictureFit {
public:
    void include(double h, double v)
    {
        m_minH = std::min(m_minH, h);
        m_maxH = std::max(m_maxH, h);
        m_minV = std::min(m_minV, v);
        m_maxV = std::max(m_maxV, v);
    }

    void fitInto(const QRectF& area)
    {
        if (m_minH > m_maxH) include(0, 0);
        const double w = std::max(m_maxH - m_minH, 1e-9);
        const double h = std::max(m_maxV - m_minV, 1e-9);
        m_scale = std::min(area.width() / w, area.height() / h);
        m_origin = {area.center().x() - (m_minH + m_maxH) / 2 * m_scale,
                    area.center().y() + (m_minV + m_maxV) / 2 * m_scale};
    }

    [[nodiscard]] QPointF map(double h, double v) const { return {m_origin.x() + h * m_scale, m_origin.y() - v * m_scale}; }
    [[nodiscard]] double scale() const { return m_scale; }

private:
    double m_minH = std::numeric_limits<double>::max();
    double m_maxH = std::numeric_limits<double>::lowest();
    double m_minV = std::numeric_limits<double>::max();
    double m_maxV = std::numeric_limits<double>::lowest();
    double m_scale = 1.0;
    QPointF m_origin;
};

// The box of a label `width` wide and `height` high beside `at` (centred on it, or starting
// or ending there, by `align`), moved as little as needed to lie whole inside `bounds`.
[[nodiscard]] inline QRectF labelBox(const QRectF& bounds, QPointF at, double width, double height,
                                     Qt::Alignment align)
{
    QRectF box(at.x() - width / 2, at.y() - height / 2, width, height);
    if (align & Qt::AlignLeft) box.moveLeft(at.x());
    if (align & Qt::AlignRight) box.moveRight(at.x());
    box.moveLeft(std::clamp(box.left(), bounds.left(), std::max(bounds.left(), bounds.right() - width)));
    box.moveTop(std::clamp(box.top(), bounds.top(), std::max(bounds.top(), bounds.bottom() - height)));
    return box;
}

