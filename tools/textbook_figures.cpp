#include "tools/textbook_figures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace zl {

namespace {

constexpr double kPi = 3.14159265358979323846;
// How much a horizontal circle is squashed when seen from a little above.
constexpr double kTilt = 0.28;
// The axial section is cut at this angle, so it does not coincide with the outline.
constexpr double kSectionAngle = 140 * kPi / 180;

// Angle t runs counter-clockwise as seen from above the base; t in (0, pi) is the far half of
// the ellipse, which lies higher on the page.
QPointF onEllipse(QPointF centre, double a, double b, double t)
{
    return {centre.x() + a * std::cos(t), centre.y() - b * std::sin(t)};
}

QPolygonF ellipseArc(QPointF centre, double a, double b, double t0, double t1)
{
    QPolygonF arc;
    const int steps = 120;
    for (int i = 0; i <= steps; ++i) {
        arc << onEllipse(centre, a, b, t0 + (t1 - t0) * i / steps);
    }
    return arc;
}

QPen solidPen(QColor colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen hiddenPen(QColor colour, double width)
{
    QPen pen(colour, width, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    pen.setDashPattern({4.0, 3.0});
    return pen;
}

QPen axisPen(QColor colour)
{
    QPen pen(colour, 1.0, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({12.0, 3.0, 2.0, 3.0});
    return pen;
}

QFont letterFont()
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(21);
    font.setItalic(true);
    return font;
}

QFont wordFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    return font;
}

// Places the text by `align` around `anchor` (AlignLeft: the text starts at the anchor,
// AlignBottom: the text ends above it, ...) with a rim of paper colour, so it stays readable
// where it crosses a line.
QRectF drawLabel(QPainter& p, QPointF anchor, const QString& text, const QFont& font,
                 QColor colour, QColor paper, Qt::Alignment align)
{
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    const double height = metrics.ascent() + metrics.descent();
    double left = anchor.x() - width / 2;
    if (align & Qt::AlignLeft) left = anchor.x();
    if (align & Qt::AlignRight) left = anchor.x() - width;
    double top = anchor.y() - height / 2;
    if (align & Qt::AlignTop) top = anchor.y();
    if (align & Qt::AlignBottom) top = anchor.y() - height;

    QPainterPath path;
    path.addText(left, top + metrics.ascent(), font, text);
    p.save();
    p.setPen(solidPen(paper, 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
    return {left, top, width, height};
}

void drawDot(QPainter& p, QPointF at, QColor colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(at, 3.0, 3.0);
    p.restore();
}

// A thin line from a label to the thing it names, ending in a small dot.
void drawLeader(QPainter& p, QPointF from, QPointF to, QColor colour)
{
    p.save();
    p.setPen(solidPen(colour, 1.0));
    p.drawLine(from, to);
    p.restore();
    drawDot(p, to, colour);
}

void drawArrowHead(QPainter& p, QPointF tip, QPointF from, QColor colour)
{
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{tip, tip - u * 10 + n * 3.5, tip - u * 10 - n * 3.5});
    p.restore();
}

// A dimension line with arrows at both ends and short extension lines reaching back to the
// measured points on the left.
void drawVerticalDimension(QPainter& p, double x, double y0, double y1, double reachLeft,
                           QColor colour)
{
    p.save();
    p.setPen(solidPen(colour, 1.0));
    p.drawLine(QPointF(reachLeft, y0), QPointF(x + 6, y0));
    p.drawLine(QPointF(reachLeft, y1), QPointF(x + 6, y1));
    p.setPen(solidPen(colour, 1.6));
    p.drawLine(QPointF(x, y0 + 4), QPointF(x, y1 - 4));
    p.restore();
    drawArrowHead(p, {x, y0}, {x, y1}, colour);
    drawArrowHead(p, {x, y1}, {x, y0}, colour);
}

QLinearGradient sideShading(double left, double right)
{
    QLinearGradient shade(left, 0, right, 0);
    shade.setColorAt(0.0, QColor(200, 216, 236));
    shade.setColorAt(0.35, QColor(240, 245, 252));
    shade.setColorAt(1.0, QColor(178, 198, 226));
    return shade;
}

} // namespace

void drawCylinderFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    const double a = 112;
    const double b = a * kTilt;
    const double cx = box.center().x() - 30;
    const double yTop = box.top() + 70;
    const double yBottom = box.bottom() - 60;
    const QPointF top(cx, yTop);
    const QPointF bottom(cx, yBottom);
    const QFont letters = letterFont();

    // The body: the near half of the lower base, the two sides, the far half of the upper base.
    QPolygonF outline = ellipseArc(bottom, a, b, kPi, 2 * kPi);
    outline << ellipseArc(top, a, b, 0, kPi);
    p.setPen(Qt::NoPen);
    p.setBrush(sideShading(cx - a, cx + a));
    p.drawPolygon(outline);
    p.setBrush(QColor(226, 236, 248));
    p.drawEllipse(top, a, b);

    p.setPen(axisPen(c.ink));
    p.drawLine(QPointF(cx, yTop - 48), QPointF(cx, yBottom + 44));

    // The axial section through the axis, turned away from the outline.
    const QPointF s0 = onEllipse(top, a, b, kSectionAngle);
    const QPointF s1 = onEllipse(top, a, b, kSectionAngle + kPi);
    const QPointF s2 = onEllipse(bottom, a, b, kSectionAngle + kPi);
    const QPointF s3 = onEllipse(bottom, a, b, kSectionAngle);
    QColor fill = c.section;
    fill.setAlpha(70);
    p.setBrush(fill);
    p.setPen(solidPen(c.section, 1.4));
    p.drawPolygon(QPolygonF{s0, s1, s2, s3});

    p.setBrush(Qt::NoBrush);
    p.setPen(solidPen(c.ink, 1.8));
    p.drawEllipse(top, a, b);
    p.drawPolyline(ellipseArc(bottom, a, b, kPi, 2 * kPi));
    p.drawLine(QPointF(cx + a, yTop), QPointF(cx + a, yBottom));
    p.setPen(hiddenPen(c.ink, 1.4));
    p.drawPolyline(ellipseArc(bottom, a, b, 0, kPi));

    // The left side is the generator l.
    p.setPen(solidPen(c.slant, 2.6));
    p.drawLine(QPointF(cx - a, yTop), QPointF(cx - a, yBottom));
    p.setPen(solidPen(c.radius, 2.2));
    p.drawLine(bottom, QPointF(cx + a, yBottom));
    drawDot(p, top, c.ink);
    drawDot(p, bottom, c.ink);
    drawDot(p, QPointF(cx + a, yBottom), c.radius);

    drawVerticalDimension(p, cx + a + 34, yTop, yBottom, cx + a + 4, c.height);

    const double yMiddle = (yTop + yBottom) / 2;
    drawLabel(p, {cx + a / 2, yBottom - 3}, QStringLiteral("R"), letters, c.radius, c.paper,
              Qt::AlignHCenter | Qt::AlignBottom);
    drawLabel(p, {cx + a + 42, yMiddle}, QStringLiteral("H"), letters, c.height, c.paper,
              Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(p, {cx - a - 10, yMiddle}, QStringLiteral("l"), letters, c.slant, c.paper,
              Qt::AlignRight | Qt::AlignVCenter);
    drawLabel(p, {cx - 8, yTop + 4}, QStringLiteral("O₁"), letters, c.ink, c.paper,
              Qt::AlignRight | Qt::AlignTop);
    drawLabel(p, {cx - 8, yBottom + 2}, QStringLiteral("O"), letters, c.ink, c.paper,
              Qt::AlignRight | Qt::AlignTop);
    drawLabel(p, {cx + 8, yTop - 44}, QStringLiteral("вісь"), wordFont(), c.ink, c.paper,
              Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF sectionText =
        drawLabel(p, {box.left() + 4, yBottom - 30}, QStringLiteral("осьовий переріз"),
                  wordFont(), c.section.darker(130), c.paper, Qt::AlignLeft | Qt::AlignVCenter);
    drawLeader(p, {sectionText.right() + 4, sectionText.center().y()},
               {cx - 46, yBottom - 62}, c.section.darker(130));
}

void drawConeFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    const double a = 122;
    const double b = a * kTilt;
    const double cx = box.center().x() - 24;
    const double yApex = box.top() + 52;
    const double yBase = box.bottom() - 58;
    const double h = yBase - yApex;
    const QPointF apex(cx, yApex);
    const QPointF base(cx, yBase);
    const QFont letters = letterFont();

    // The sides touch the base ellipse where its polar line from the apex meets it, a little
    // behind the ends of the horizontal diameter: sin t = b / h.
    const double touch = std::asin(b / h);
    const QPointF rightTouch = onEllipse(base, a, b, touch);
    const QPointF leftTouch = onEllipse(base, a, b, kPi - touch);

    QPolygonF outline{apex};
    outline << ellipseArc(base, a, b, kPi - touch, 2 * kPi + touch);
    p.setPen(Qt::NoPen);
    p.setBrush(sideShading(cx - a, cx + a));
    p.drawPolygon(outline);

    p.setPen(axisPen(c.ink));
    p.drawLine(QPointF(cx, yApex - 42), QPointF(cx, yBase + 44));

    const QPointF s1 = onEllipse(base, a, b, kSectionAngle);
    const QPointF s2 = onEllipse(base, a, b, kSectionAngle + kPi);
    QColor fill = c.section;
    fill.setAlpha(70);
    p.setBrush(fill);
    p.setPen(solidPen(c.section, 1.4));
    p.drawPolygon(QPolygonF{apex, s1, s2});

    p.setBrush(Qt::NoBrush);
    p.setPen(solidPen(c.ink, 1.8));
    p.drawPolyline(ellipseArc(base, a, b, kPi - touch, 2 * kPi + touch));
    p.drawLine(apex, leftTouch);
    p.setPen(hiddenPen(c.ink, 1.4));
    p.drawPolyline(ellipseArc(base, a, b, touch, kPi - touch));

    p.setPen(solidPen(c.slant, 2.6));
    p.drawLine(apex, rightTouch);
    p.setPen(solidPen(c.height, 2.2));
    p.drawLine(apex, base);
    p.setPen(solidPen(c.radius, 2.2));
    p.drawLine(base, QPointF(cx + a, yBase));
    drawDot(p, apex, c.ink);
    drawDot(p, base, c.ink);
    drawDot(p, QPointF(cx + a, yBase), c.radius);

    drawLabel(p, {cx + a / 2, yBase - 3}, QStringLiteral("R"), letters, c.radius, c.paper,
              Qt::AlignHCenter | Qt::AlignBottom);
    drawLabel(p, {cx + 7, yApex + h * 0.62}, QStringLiteral("H"), letters, c.height, c.paper,
              Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(p, (apex + rightTouch) / 2 + QPointF(12, 0), QStringLiteral("l"), letters, c.slant,
              c.paper, Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(p, {cx - 10, yApex - 2}, QStringLiteral("S"), letters, c.ink, c.paper,
              Qt::AlignRight | Qt::AlignBottom);
    drawLabel(p, {cx - 8, yBase + 2}, QStringLiteral("O"), letters, c.ink, c.paper,
              Qt::AlignRight | Qt::AlignTop);
    drawLabel(p, {cx + 8, yApex - 34}, QStringLiteral("вісь"), wordFont(), c.ink, c.paper,
              Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF sectionText =
        drawLabel(p, {box.left() + 4, yBase - 112}, QStringLiteral("осьовий переріз"),
                  wordFont(), c.section.darker(130), c.paper, Qt::AlignLeft | Qt::AlignVCenter);
    drawLeader(p, {sectionText.right() + 4, sectionText.center().y()}, {cx - 36, yBase - 58},
               c.section.darker(130));
}

void drawSphereFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    const double r = 132;
    const double b = r * kTilt;
    const double cx = box.center().x() - 40;
    const double cy = box.center().y() + 8;
    const QPointF centre(cx, cy);
    const QFont letters = letterFont();

    QRadialGradient shade(QPointF(cx - 0.35 * r, cy - 0.4 * r), 1.45 * r);
    shade.setColorAt(0.0, QColor(252, 253, 255));
    shade.setColorAt(1.0, QColor(176, 198, 228));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(centre, r, r);

    p.setPen(axisPen(c.ink));
    p.drawLine(QPointF(cx, cy - r - 40), QPointF(cx, cy + r + 34));

    // The equator is a great circle: its plane passes through the centre.
    QColor fill = c.section;
    fill.setAlpha(60);
    p.setBrush(fill);
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, r, b);
    p.setBrush(Qt::NoBrush);
    p.setPen(solidPen(c.section.darker(115), 1.6));
    p.drawPolyline(ellipseArc(centre, r, b, kPi, 2 * kPi));
    p.setPen(hiddenPen(c.section.darker(115), 1.4));
    p.drawPolyline(ellipseArc(centre, r, b, 0, kPi));

    p.setPen(solidPen(c.ink, 1.8));
    p.drawEllipse(centre, r, r);

    const QPointF a(cx, cy - r);
    const QPointF bEnd(cx, cy + r);
    p.setPen(solidPen(c.slant, 2.4));
    p.drawLine(a, bEnd);
    p.setPen(solidPen(c.radius, 2.2));
    p.drawLine(centre, QPointF(cx + r, cy));
    drawDot(p, centre, c.ink);
    drawDot(p, a, c.slant);
    drawDot(p, bEnd, c.slant);
    drawDot(p, QPointF(cx + r, cy), c.radius);

    drawLabel(p, {cx + r / 2, cy - 3}, QStringLiteral("R"), letters, c.radius, c.paper,
              Qt::AlignHCenter | Qt::AlignBottom);
    drawLabel(p, {cx - 8, cy + 3}, QStringLiteral("O"), letters, c.ink, c.paper,
              Qt::AlignRight | Qt::AlignTop);
    drawLabel(p, {cx + 9, cy - r - 3}, QStringLiteral("A"), letters, c.slant, c.paper,
              Qt::AlignLeft | Qt::AlignBottom);
    drawLabel(p, {cx + 9, cy + r + 3}, QStringLiteral("B"), letters, c.slant, c.paper,
              Qt::AlignLeft | Qt::AlignTop);
    drawLabel(p, {cx - 10, cy + r * 0.58}, QStringLiteral("d = 2R"), letters, c.slant, c.paper,
              Qt::AlignRight | Qt::AlignVCenter);
    drawLabel(p, {cx - 8, cy - r - 28}, QStringLiteral("вісь"), wordFont(), c.ink, c.paper,
              Qt::AlignRight | Qt::AlignVCenter);

    const QRectF circleText =
        drawLabel(p, {cx + r + 18, cy + r * 0.55}, QStringLiteral("великий круг"), wordFont(),
                  c.section.darker(130), c.paper, Qt::AlignLeft | Qt::AlignVCenter);
    drawLeader(p, {circleText.left() - 4, circleText.center().y()},
               {cx + r * 0.55, cy + b * 0.45}, c.section.darker(130));
    const double diagonal = std::sqrt(0.5);
    const QRectF sphereText =
        drawLabel(p, {cx + r + 18, cy - r * 0.8}, QStringLiteral("сфера"), wordFont(), c.ink,
                  c.paper, Qt::AlignLeft | Qt::AlignVCenter);
    drawLeader(p, {sphereText.left() - 4, sphereText.center().y()},
               {cx + r * diagonal, cy - r * diagonal}, c.ink);
}

} // namespace zl
