#include "tools/window_art.h"

#include <QPainter>
#include <QPainterPath>

namespace zl {

void paintIcon(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);

    // The set square: a right triangle with its right angle at the bottom left and the usual
    // triangular hole, which stays transparent.
    QPainterPath square;
    square.addPolygon(QPolygonF{{2.5, 3.5}, {2.5, 29.5}, {28.5, 29.5}});
    square.closeSubpath();
    QPainterPath hole;
    hole.addPolygon(QPolygonF{{7.5, 15.5}, {7.5, 25}, {17, 25}});
    hole.closeSubpath();
    p.setPen(QPen(QColor(34, 64, 104), 1.2));
    p.setBrush(QColor(196, 228, 238, 230));
    p.drawPath(square.subtracted(hole));

    // The protractor: a blue half disc standing on the triangle's lower edge.
    const QRectF disc(11.5, 15.5, 18, 18);
    QPainterPath half;
    half.moveTo(disc.center());
    half.arcTo(disc, 0, 180);
    half.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 130, 235, 90));
    p.drawPath(half);
    p.setPen(QPen(QColor(20, 80, 215), 1.8, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(disc, 0, 180 * 16);
    p.setPen(QPen(QColor(20, 80, 215), 1.0));
    p.drawLine(QPointF(11.5, 24.5), QPointF(29.5, 24.5));

    // The pencil, laid from the top right down across the square; the point at the lower left.
    p.translate(7.5, 24.5);
    p.rotate(-45);
    const double length = 29.0;
    const double halfWidth = 2.6;
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(6, -halfWidth);
    wood.lineTo(6, halfWidth);
    wood.closeSubpath();
    p.setPen(QPen(QColor(110, 80, 40), 0.8));
    p.setBrush(QColor(238, 204, 150));
    p.drawPath(wood);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 50, 56));
    p.drawPolygon(QPolygonF{{0, 0}, {2.2, -0.95}, {2.2, 0.95}});
    p.setPen(QPen(QColor(150, 105, 0), 0.8));
    p.setBrush(QColor(250, 204, 28));
    p.drawRect(QRectF(6, -halfWidth, length - 10, 2 * halfWidth));
    p.setPen(QPen(QColor(255, 236, 140), 0.8));
    p.drawLine(QPointF(6.5, -0.9), QPointF(length - 4.5, -0.9));
    p.setPen(QPen(QColor(90, 90, 100), 0.6));
    p.setBrush(QColor(176, 180, 188));
    p.drawRect(QRectF(length - 4, -halfWidth, 1.6, 2 * halfWidth));
    p.setPen(QPen(QColor(160, 70, 80), 0.6));
    p.setBrush(QColor(236, 130, 140));
    p.drawRoundedRect(QRectF(length - 2.4, -halfWidth, 2.6, 2 * halfWidth), 0.8, 0.8);
}

QImage drawIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.scale(size / 32.0, size / 32.0);
    paintIcon(p);
    return icon;
}

} // namespace zl
