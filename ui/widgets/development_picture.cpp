#include "ui/widgets/development_picture.h"

#include "ui/widgets/picture_fit.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QColor kLineColour(151, 0, 0);
const QColor kFillColour(255, 214, 170);
const QColor kTextColour(0, 0, 0);
// Room around the figure for the measures written beside it.
constexpr double kSideMargin = 80.0;
constexpr double kMargin = 34.0;
constexpr double kDegree = std::numbers::pi / 180;

using Shape = zl::Development::Shape;

// A sector opens upwards, symmetric about the vertical through its centre.
double startAngle(double angle) { return 90.0 - angle / 2; }

QPointF onCircle(const PictureFit& fit, double radius, double degrees)
{
    return fit.map(radius * std::cos(degrees * kDegree), radius * std::sin(degrees * kDegree));
}

void includeSector(PictureFit& fit, double outer, double inner, double angle)
{
    const double from = startAngle(angle);
    for (int i = 0; i <= 360; ++i) {
        const double a = (from + angle * i / 360) * kDegree;
        fit.include(outer * std::cos(a), outer * std::sin(a));
        fit.include(inner * std::cos(a), inner * std::sin(a));
    }
}

// A sector of a ring, or of a disc where `inner` is 0, centred at the model's origin.
QPainterPath sectorPath(const PictureFit& fit, double outer, double inner, double angle)
{
    const QPointF c = fit.map(0, 0);
    const double so = outer * fit.scale();
    const double si = inner * fit.scale();
    const QRectF outerBox(c.x() - so, c.y() - so, 2 * so, 2 * so);
    const QRectF innerBox(c.x() - si, c.y() - si, 2 * si, 2 * si);
    const double from = startAngle(angle);
    QPainterPath path;
    if (inner > 0) {
        path.arcMoveTo(innerBox, from);
    } else {
        path.moveTo(c);
    }
    path.arcTo(outerBox, from, angle);
    if (inner > 0) path.arcTo(innerBox, from + angle, -angle);
    path.closeSubpath();
    return path;
}

// A text beside `at` (centred on it, or starting or ending there), moved as far as needed to
// lie whole inside the picture.
void label(QPainter& painter, QPointF at, const QString& shown, Qt::Alignment align = Qt::AlignCenter)
{
    const double width = painter.fontMetrics().horizontalAdvance(shown) + 4.0;
    const QRectF bounds(0, 0, painter.device()->width(), painter.device()->height());
    painter.drawText(labelBox(bounds, at, width, 20, align), Qt::AlignCenter, shown);
}

} // namespace

DevelopmentPicture::DevelopmentPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DevelopmentPicture::setDevelopment(const zl::Development& development, const zl::DevelopmentText& text)
{
    m_development = development;
    m_text = text;
    update();
}

void DevelopmentPicture::clear()
{
    m_development.reset();
    update();
}

void DevelopmentPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 251, 240));
    if (!m_development) return;
    painter.setRenderHint(QPainter::Antialiasing);
    const zl::Development& d = *m_development;
    const QRectF area = QRectF(rect()).adjusted(kSideMargin, kMargin, -kSideMargin, -kMargin);

    PictureFit fit;
    switch (d.shape) {
    case Shape::Rectangle:
        fit.include(0, 0);
        fit.include(d.width.value, d.height);
        break;
    case Shape::Sector: includeSector(fit, d.outerRadius, 0, d.angle); break;
    case Shape::RingSector: includeSector(fit, d.outerRadius, d.innerRadius, d.angle); break;
    case Shape::Disc:
    case Shape::Ring:
        fit.include(-d.outerRadius, -d.outerRadius);
        fit.include(d.outerRadius, d.outerRadius);
        break;
    }
    fit.fitInto(area);

    painter.setPen(QPen(kLineColour, 1.5));
    painter.setBrush(kFillColour);
    const QPointF c = fit.map(0, 0);
    switch (d.shape) {
    case Shape::Rectangle: {
        const QRectF box(fit.map(0, d.height), fit.map(d.width.value, 0));
        painter.drawRect(box);
        painter.setPen(kTextColour);
        label(painter, QPointF(box.center().x(), box.bottom() + 14), m_text.width);
        label(painter, QPointF(box.right() + 6, box.center().y()), m_text.height, Qt::AlignLeft);
        break;
    }
    case Shape::Sector:
    case Shape::RingSector: {
        const double inner = d.shape == Shape::Sector ? 0.0 : d.innerRadius;
        if (inner > 0) {
            // The cut-off cone's part, to the apex, thin and dashed.
            painter.save();
            painter.setPen(QPen(kLineColour, 1, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(sectorPath(fit, inner, 0, d.angle));
            painter.restore();
        }
        painter.drawPath(sectorPath(fit, d.outerRadius, inner, d.angle));
        painter.setPen(kTextColour);
        const double from = startAngle(d.angle);
        // Radii beside the sector's first edge, outside it; the angle at the apex.
        const double normal = (from - 90) * kDegree;
        const QPointF away(14 * std::cos(normal), -14 * std::sin(normal));
        const Qt::Alignment side = std::abs(away.x()) < std::abs(away.y()) ? Qt::AlignHCenter
                                 : away.x() > 0                          ? Qt::AlignLeft
                                                                         : Qt::AlignRight;
        label(painter, onCircle(fit, (d.outerRadius + inner) / 2, from) + away, m_text.outerRadius, side);
        if (inner > 0) label(painter, onCircle(fit, inner / 2, from) + away, m_text.innerRadius, side);
        // The angle up the sector's bisector from the apex, as far as the sector is wide enough
        // for its text to lie between the edges (a narrow sector pushes it out along).
        const double textWidth = painter.fontMetrics().horizontalAdvance(m_text.angle) + 8.0;
        const double halfAngle = std::min(d.angle, 180.0) / 2 * kDegree;
        const double along = std::clamp(textWidth / (2 * std::sin(halfAngle)), 18.0,
                                        std::max(18.0, 0.85 * d.outerRadius * fit.scale()));
        label(painter, c + QPointF(0, -along), m_text.angle);
        break;
    }
    case Shape::Disc:
    case Shape::Ring: {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addEllipse(c, d.outerRadius * fit.scale(), d.outerRadius * fit.scale());
        if (d.shape == Shape::Ring) path.addEllipse(c, d.innerRadius * fit.scale(), d.innerRadius * fit.scale());
        painter.drawPath(path);
        painter.setPen(QPen(kTextColour, 1));
        painter.drawLine(c, fit.map(d.outerRadius, 0));
        label(painter, fit.map(d.outerRadius / 2, 0) + QPointF(0, -10), m_text.outerRadius);
        if (d.shape == Shape::Ring) {
            // The inner radius up and its text to the left, away from the outer one's.
            painter.drawLine(c, fit.map(0, -d.innerRadius));
            label(painter, fit.map(0, -d.innerRadius / 2) + QPointF(-4, 0), m_text.innerRadius, Qt::AlignRight);
        }
        break;
    }
    }
}
