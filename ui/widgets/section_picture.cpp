/*
 * Draws a measured body's section, or its flat ring, to scale. setBody keeps a copy of the
 * measures and schedules a repaint; paintEvent works everything out again from that copy. It first
 * gives the fit the points that must stay in view, then fits them into the widget less its margin,
 * and only then maps coordinates. Background, grid, shape, axis and profile follow in that order,
 * each over the ones before.
 */
#include "ui/widgets/section_picture.h"

#include "ui/widgets/picture_fit.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace {

// The test window's dark red for what the pupil drew, a pale fill for the section.
const QColor kLineColour(151, 0, 0);
const QColor kFillColour(255, 214, 170);
const QColor kAxisColour(0, 0, 160);
const QColor kGridColour(225, 220, 205);
constexpr double kMargin = 24.0;

// Needs a fit that has already been fitted to its area. Closing the subpath joins the last point
// to the first, so the list need not repeat its first point.
QPainterPath polygonPath(const PictureFit& fit, const std::vector<zl::PlanePoint>& points)
{
    QPainterPath path;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF p = fit.map(points[i].h, points[i].v);
        if (i == 0) path.moveTo(p);
        else path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

void drawGrid(QPainter& painter, const PictureFit& fit, const QRectF& area)
{
    // Unit cells, where they are far enough apart to be seen as cells.
    if (fit.scale() < 6) return;
    painter.setPen(QPen(kGridColour, 1));
    const QPointF zero = fit.map(0, 0);
    const double s = fit.scale();
    // Steps back from the origin by whole cells, so that a line always falls on zero. With zero at
    // 50, the left edge at 0 and cells of 20, floor(2.5) is 2 and the lines start at 10.
    for (double x = zero.x() - std::floor((zero.x() - area.left()) / s) * s; x <= area.right(); x += s) {
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (double y = zero.y() - std::floor((zero.y() - area.top()) / s) * s; y <= area.bottom(); y += s) {
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
}

} // namespace

SectionPicture::SectionPicture(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent must fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SectionPicture::setBody(const zl::BodyMeasures& body)
{
    m_body = body;
    update();
}

void SectionPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 251, 240));
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const zl::BodyMeasures& b = m_body;

    PictureFit fit;
    for (const auto& p : b.profile) fit.include(p.h, p.v);
    for (const auto& p : b.mirroredSection) fit.include(p.h, p.v);
    if (b.status == zl::BodyStatus::FlatRing) {
        // Two opposite corners of the square around the outer circle bring the whole ring into the
        // fit.
        fit.include(-b.outerRadius, -b.outerRadius);
        fit.include(b.outerRadius, b.outerRadius);
    }
    // A point on the axis, level with the profile's first point, keeps the axis in view without
    // stretching the picture along it.
    if (b.axis == zl::SweepAxis::OZ) fit.include(0, b.profile.empty() ? 0 : b.profile.front().v);
    if (b.axis == zl::SweepAxis::OY) fit.include(b.profile.empty() ? 0 : b.profile.front().h, 0);
    fit.fitInto(area);
    drawGrid(painter, fit, rect());

    if (b.status == zl::BodyStatus::FlatRing) {
        QPainterPath ring;
        // Inside the inner circle a point lies in both ellipses, an even count, so the hole stays
        // unfilled.
        ring.setFillRule(Qt::OddEvenFill);
        const QPointF c = fit.map(0, 0);
        ring.addEllipse(c, b.outerRadius * fit.scale(), b.outerRadius * fit.scale());
        ring.addEllipse(c, b.innerRadius * fit.scale(), b.innerRadius * fit.scale());
        painter.setPen(QPen(kLineColour, 1.5));
        painter.setBrush(kFillColour);
        painter.drawPath(ring);
        painter.setPen(QPen(kAxisColour, 1));
        painter.setBrush(kAxisColour);
        painter.drawEllipse(c, 3, 3);
        painter.drawText(c + QPointF(6, -6), QStringLiteral("OX"));
    } else if (b.status == zl::BodyStatus::Measured) {
        const bool filled = b.noVolume == zl::NoVolumeReason::None;
        painter.setPen(QPen(kLineColour, 1.5));
        painter.setBrush(filled ? QBrush(kFillColour) : QBrush(Qt::NoBrush));
        painter.drawPath(polygonPath(fit, b.mirroredSection));
        painter.drawPath(polygonPath(fit, b.halfSection));
    }

    // The axis of the sweep, across the whole picture, dash and dot as drawn in class.
    painter.setPen(QPen(kAxisColour, 1, Qt::DashDotLine));
    const QPointF zero = fit.map(0, 0);
    if (b.axis == zl::SweepAxis::OZ) {
        painter.drawLine(QPointF(zero.x(), 0), QPointF(zero.x(), height()));
        painter.drawText(QPointF(zero.x() + 5, 14), QStringLiteral("OZ"));
    } else if (b.axis == zl::SweepAxis::OY) {
        painter.drawLine(QPointF(0, zero.y()), QPointF(width(), zero.y()));
        painter.drawText(QPointF(width() - 24, zero.y() - 5), QStringLiteral("OY"));
    }

    // The profile the pupil drew, over the section.
    painter.setPen(QPen(kLineColour, 2.5));
    painter.setBrush(Qt::NoBrush);
    // Written as i + 1 because size() - 1 would wrap round on an empty profile. The line stays
    // open, and it is drawn whatever the status.
    for (std::size_t i = 0; i + 1 < b.profile.size(); ++i) {
        painter.drawLine(fit.map(b.profile[i].h, b.profile[i].v), fit.map(b.profile[i + 1].h, b.profile[i + 1].v));
    }
}
