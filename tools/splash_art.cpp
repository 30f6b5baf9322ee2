#include "tools/window_art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>

namespace zl {

namespace {

constexpr int kWidth = 580;
constexpr int kHeight = 435;
constexpr double kPi = 3.14159265358979323846;

// A body of revolution about a vertical axis, seen from a little above: every parallel is an
// ellipse squashed by `tilt`, every meridian follows the profile radius(v) for v in [0, 1]
// from the top (y0) to the bottom (y1).
void drawWireBody(QPainter& p, double cx, double y0, double y1,
                  const std::function<double(double)>& radius, int parallels, int meridians,
                  double tilt)
{
    const auto at = [&](double v, double phi) {
        const double r = radius(v);
        return QPointF(cx + r * std::cos(phi), y0 + (y1 - y0) * v + r * tilt * std::sin(phi));
    };
    for (int i = 0; i <= parallels; ++i) {
        const double v = double(i) / parallels;
        QPolygonF ring;
        for (int k = 0; k <= 96; ++k) {
            ring << at(v, 2 * kPi * k / 96);
        }
        p.drawPolyline(ring);
    }
    for (int j = 0; j < meridians; ++j) {
        const double phi = 2 * kPi * j / meridians;
        QPolygonF line;
        for (int k = 0; k <= 60; ++k) {
            line << at(double(k) / 60, phi);
        }
        p.drawPolyline(line);
    }
}

void drawSoftSpot(QPainter& p, QPointF centre, double radius, QColor colour)
{
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0.0, colour);
    QColor clear = colour;
    clear.setAlpha(0);
    glow.setColorAt(1.0, clear);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
}

void drawCentredText(QPainter& p, const QString& text, const QFont& font, double baseline,
                     QColor colour, QColor halo)
{
    QPainterPath path;
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    path.addText((kWidth - width) / 2, baseline, font, text);
    if (halo.alpha() > 0) {
        p.setPen(QPen(halo, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

} // namespace

QImage drawSplash()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient paper(0, 0, 0, kHeight);
    paper.setColorAt(0.0, QColor(244, 245, 247));
    paper.setColorAt(1.0, QColor(212, 215, 221));
    p.fillRect(image.rect(), paper);

    drawSoftSpot(p, {110, 70}, 220, QColor(255, 255, 255, 170));
    drawSoftSpot(p, {520, 40}, 160, QColor(205, 214, 230, 140));
    drawSoftSpot(p, {500, 400}, 240, QColor(196, 203, 215, 110));
    drawSoftSpot(p, {40, 420}, 200, QColor(232, 234, 238, 150));

    // Faint wire bodies at both sides of the title: a sphere on the left, a vase on the right.
    // Both end above y 255, so the controls below stand on plain ground.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(96, 116, 150, 70), 1.0));
    const auto sphere = [](double v) {
        const double z = 2 * v - 1;
        return 60 * std::sqrt(std::max(0.0, 1 - z * z));
    };
    const auto vase = [](double v) {
        return 22 + 22 * std::sin(kPi * (1.25 * v - 0.15)) + 8 * v * v;
    };
    drawWireBody(p, 68, 38, 158, sphere, 10, 14, 0.30);
    drawWireBody(p, 522, 40, 240, vase, 9, 16, 0.28);

    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(64);
    title.setBold(true);
    // A soft shadow, then the letters in deep slate blue with a light rim.
    p.save();
    p.translate(2.5, 3);
    drawCentredText(p, QStringLiteral("Зорелад"), title, 128, QColor(40, 50, 70, 60),
                    Qt::transparent);
    p.restore();
    drawCentredText(p, QStringLiteral("Зорелад"), title, 128, QColor(36, 62, 108),
                    QColor(255, 255, 255, 200));

    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(18);
    drawCentredText(p, QStringLiteral("Навчальна програма зі стереометрії"), subtitle, 170,
                    QColor(58, 68, 84), Qt::transparent);

    QLinearGradient rule(150, 0, 430, 0);
    rule.setColorAt(0.0, QColor(70, 96, 140, 0));
    rule.setColorAt(0.5, QColor(70, 96, 140, 200));
    rule.setColorAt(1.0, QColor(70, 96, 140, 0));
    p.setPen(QPen(QBrush(rule), 1.5));
    p.drawLine(QPointF(150, 192), QPointF(430, 192));

    QFont topics(QStringLiteral("DejaVu Serif"));
    topics.setPixelSize(15);
    topics.setItalic(true);
    drawCentredText(p, QStringLiteral("циліндр  ·  конус  ·  куля"), topics, 222,
                    QColor(84, 96, 118), Qt::transparent);

    // A quiet, slightly lighter panel behind the gauge, the caption and the button.
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.0));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRectF(183.5, 266.5, 213, 134), 10, 10);
    return image;
}

} // namespace zl
