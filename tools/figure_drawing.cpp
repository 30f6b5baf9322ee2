/*
 * Draws the parts that figures are made of on a QPainter: labels, pens, dimension lines, shaded
 * solids and the ellipses that stand for tilted circles. Both kinds of label become runs of text
 * and meet in one routine, which also reports their colours to the contrast check. That check
 * keeps a single record for the whole program, holding the worst pair met so far. Curves are built
 * as polygons from angles in radians that grow anticlockwise on the page. Helpers that change the
 * painter's pen or brush restore them, so calls don't affect one another except by painting over
 * what is already there.
 */
#include "tools/figure_drawing.h"

#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zl::figure {

namespace {

QFont wordFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kSmallestFigureText);
    return font;
}

struct Run {
    QString text;
    QFont font;
    double rise = 0; // how far the baseline is raised; negative lowers it
};

// Splits a label into runs the way formulas are set: letters italic, digits and signs
// upright, π in the sans-serif face (the serif one is hard to tell from п), and "_x" a
// subscript at two thirds of the size, which at 21 pixels still leaves it 14.
QList<Run> mathRuns(const QString& text)
{
    const QFont italic = serifFont(kLetterPixels, true);
    const QFont upright = serifFont(kLetterPixels, false);
    QFont sans(QStringLiteral("DejaVu Sans"));
    sans.setPixelSize(kLetterPixels);
    QFont index = serifFont(kSmallestFigureText, false);

    QList<Run> runs;
    // Neighbouring characters with the same font and rise join one run, so "12" is laid out as one
    // piece of text and not as two.
    const auto add = [&runs](QChar ch, const QFont& font, double rise) {
        if (!runs.isEmpty() && runs.last().font == font && runs.last().rise == rise) {
            runs.last().text += ch;
        } else {
            runs.append({QString(ch), font, rise});
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // The index is one character long: "x_12" gives a lowered 1 and then a full-size 2. An
        // underscore at the very end has nothing to lower and is drawn as an ordinary sign.
        if (ch == u'_' && i + 1 < text.size()) {
            add(text[++i], index, -0.22 * kLetterPixels);
        } else if (ch == u'π') {
            add(ch, sans, 0);
        } else if (ch.isLetter()) {
            add(ch, italic, 0);
        } else {
            add(ch, upright, 0);
        }
    }
    return runs;
}

// Places the runs by `align` around `anchor` (AlignLeft: the text starts at the anchor,
// AlignBottom: the text ends above it, ...) with a rim of paper colour, so a label stays
// readable where it crosses a line. The first run's face sets the height.
QRectF drawRuns(QPainter& p, QPointF anchor, const QList<Run>& runs, QColor colour, QColor paper,
                Qt::Alignment align)
{
    // Needs at least one run. An empty text gives drawMath an empty list, so its label must have
    // at least one character.
    const QFontMetricsF first(runs.first().font);
    double width = 0;
    for (const Run& run : runs) width += QFontMetricsF(run.font).horizontalAdvance(run.text);
    const double height = first.ascent() + first.descent();
    // Centred unless a flag says otherwise: a width of 40 at anchor x = 100 starts at 80, with
    // AlignLeft at 100, with AlignRight at 60.
    double left = anchor.x() - width / 2;
    if (align & Qt::AlignLeft) left = anchor.x();
    if (align & Qt::AlignRight) left = anchor.x() - width;
    double top = anchor.y() - height / 2;
    if (align & Qt::AlignTop) top = anchor.y();
    if (align & Qt::AlignBottom) top = anchor.y() - height;

    QPainterPath path;
    double x = left;
    for (const Run& run : runs) {
        // All runs share the first run's baseline. Page y grows downwards, so subtracting a
        // negative rise puts an index lower.
        path.addText(x, top + first.ascent() - run.rise, run.font, run.text);
        x += QFontMetricsF(run.font).horizontalAdvance(run.text);
    }
    QString text;
    for (const Run& run : runs) text += run.text;
    noteContrast(colour, paper, text);
    p.save();
    // The rim goes first: half of the 3.5 stroke falls inside the letters, and the fill painted
    // afterwards covers it, leaving about 1.75 outside.
    p.setPen(solidPen(paper, 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
    return {left, top, width, height};
}

} // namespace

double radians(double degrees)
{
    return degrees * kPi / 180;
}

QPointF onEllipse(QPointF centre, double a, double b, double t)
{
    // The sine is subtracted because page y grows downwards, so t = π/2 is the top of the ellipse
    // and 3π/2 the bottom.
    return {centre.x() + a * std::cos(t), centre.y() - b * std::sin(t)};
}

QPolygonF ellipseArc(QPointF centre, double a, double b, double t0, double t1)
{
    QPolygonF arc;
    // About 40 steps per radian, 251 for a full turn, and at least 8 for short arcs. The absolute
    // value lets t1 be smaller than t0, which runs the arc clockwise.
    const int steps = std::max(8, int(std::abs(t1 - t0) * 40));
    for (int i = 0; i <= steps; ++i) {
        arc << onEllipse(centre, a, b, t0 + (t1 - t0) * i / steps);
    }
    return arc;
}

QPolygonF circleArc(QPointF centre, double r, double t0, double t1)
{
    return ellipseArc(centre, r, r, t0, t1);
}

QPointF inPlane(QPointF centre, double x, double depth)
{
    return {centre.x() + x, centre.y() - depth * kTilt};
}

QPointF unit(QPointF v)
{
    // The vector must not be zero, so arrows, dimensions and right angles need distinct points.
    return v / std::hypot(v.x(), v.y());
}

QPen solidPen(QColor colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen hiddenPen(QColor colour, double width)
{
    QPen pen(colour, width, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    // Qt measures dashes in pen widths. Dividing keeps them at 6 and 4 units for any pen: a width
    // of 1.6 gives 3.75 and 2.5.
    pen.setDashPattern({6.0 / width, 4.0 / width});
    return pen;
}

QPen axisPen(QColor colour)
{
    QPen pen(colour, 1.0, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({12.0, 3.0, 2.0, 3.0});
    return pen;
}

QPen faintPen(QColor colour)
{
    QPen pen(colour, 1.4, Qt::CustomDashLine, Qt::RoundCap);
    // The dash is almost nothing, so the round caps turn it into a dot as wide as the pen.
    pen.setDashPattern({0.01, 2.6});
    return pen;
}

QFont serifFont(double pixels, bool italic)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(int(pixels));
    font.setItalic(italic);
    return font;
}

QRectF drawMath(QPainter& p, QPointF anchor, const QString& text, QColor colour, QColor paper,
                Qt::Alignment align)
{
    return drawRuns(p, anchor, mathRuns(text), colour, paper, align);
}

QRectF drawWords(QPainter& p, QPointF anchor, const QString& text, QColor colour, QColor paper,
                 Qt::Alignment align)
{
    return drawRuns(p, anchor, {{text, wordFont()}}, colour, paper, align);
}

void drawDot(QPainter& p, QPointF at, QColor colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(at, 3.0, 3.0);
    p.restore();
}

void drawLine(QPainter& p, QPointF from, QPointF to, const QPen& pen)
{
    p.save();
    p.setPen(pen);
    p.drawLine(from, to);
    p.restore();
}

void drawPolyline(QPainter& p, const QPolygonF& line, const QPen& pen)
{
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
    p.restore();
}

void fillPolygon(QPainter& p, const QPolygonF& area, const QBrush& brush)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPolygon(area);
    p.restore();
}

void drawLeader(QPainter& p, QPointF from, QPointF to, QColor colour)
{
    drawLine(p, from, to, solidPen(colour, 1.0));
    drawDot(p, to, colour);
}

void drawArrowHead(QPainter& p, QPointF tip, QPointF from, QColor colour)
{
    const QPointF u = unit(tip - from);
    const QPointF n(-u.y(), u.x());
    fillPolygon(p, QPolygonF{tip, tip - u * 10 + n * 3.5, tip - u * 10 - n * 3.5}, colour);
}

void drawDimension(QPainter& p, QPointF from, QPointF to, QColor colour)
{
    const QPointF u = unit(to - from);
    // The line stops 4 short of each end, under the arrow heads, which are 10 long; otherwise its
    // round cap would blunt the tips.
    drawLine(p, from + u * 4, to - u * 4, solidPen(colour, 1.6));
    drawArrowHead(p, from, to, colour);
    drawArrowHead(p, to, from, colour);
}

void drawVerticalDimension(QPainter& p, double x, double y0, double y1, double reachLeft,
                           QColor colour)
{
    drawLine(p, QPointF(reachLeft, y0), QPointF(x + 6, y0), solidPen(colour, 1.0));
    drawLine(p, QPointF(reachLeft, y1), QPointF(x + 6, y1), solidPen(colour, 1.0));
    drawDimension(p, {x, y0}, {x, y1}, colour);
}

void drawRightAngle(QPainter& p, QPointF corner, QPointF a, QPointF b, double size, QColor colour)
{
    const QPointF u = unit(a - corner) * size;
    const QPointF v = unit(b - corner) * size;
    drawPolyline(p, QPolygonF{corner + u, corner + u + v, corner + v}, solidPen(colour, 1.1));
}

void drawAngleArc(QPainter& p, QPointF centre, double radius, double t0, double t1, QColor colour)
{
    drawPolyline(p, circleArc(centre, radius, t0, t1), solidPen(colour, 1.3));
}

QLinearGradient sideShading(double left, double right)
{
    QLinearGradient shade(left, 0, right, 0);
    shade.setColorAt(0.0, QColor(200, 216, 236));
    shade.setColorAt(0.35, QColor(240, 245, 252));
    shade.setColorAt(1.0, QColor(178, 198, 226));
    return shade;
}

QRadialGradient ballShading(QPointF centre, double r)
{
    // The light spot sits up and to the left of the centre. Beyond 1.45 r the gradient goes on
    // with its last colour, which shades the far rim evenly.
    QRadialGradient shade(QPointF(centre.x() - 0.35 * r, centre.y() - 0.4 * r), 1.45 * r);
    shade.setColorAt(0.0, QColor(252, 253, 255));
    shade.setColorAt(1.0, QColor(176, 198, 228));
    return shade;
}

QColor sectionFill(const FigureColours& c)
{
    QColor fill = c.section;
    fill.setAlpha(70);
    return fill;
}

void fillCylinder(QPainter& p, const Cylinder& cyl)
{
    // The front of the bottom runs left to right and the back of the top right to left, so the
    // polygon closes along the left side without crossing itself.
    QPolygonF outline = ellipseArc(cyl.bottom(), cyl.a, cyl.b(), kPi, 2 * kPi);
    outline << ellipseArc(cyl.top(), cyl.a, cyl.b(), 0, kPi);
    fillPolygon(p, outline, sideShading(cyl.cx - cyl.a, cyl.cx + cyl.a));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kFace);
    p.drawEllipse(cyl.top(), cyl.a, cyl.b());
    p.restore();
}

void outlineCylinder(QPainter& p, const Cylinder& cyl, QColor ink)
{
    p.save();
    p.setPen(solidPen(ink, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(cyl.top(), cyl.a, cyl.b());
    p.drawPolyline(ellipseArc(cyl.bottom(), cyl.a, cyl.b(), kPi, 2 * kPi));
    p.drawLine(QPointF(cyl.cx - cyl.a, cyl.yTop), QPointF(cyl.cx - cyl.a, cyl.yBottom));
    p.drawLine(QPointF(cyl.cx + cyl.a, cyl.yTop), QPointF(cyl.cx + cyl.a, cyl.yBottom));
    p.restore();
    // The far half of the bottom edge is behind the body, hence dashed.
    drawPolyline(p, ellipseArc(cyl.bottom(), cyl.a, cyl.b(), 0, kPi), hiddenPen(ink, 1.4));
}

// Circle cut from a ball at height z, which must stay within the radius: radius 5 and z = 3 give r
// = 4. The angle is where r·sin t equals z·kSlope. The clamp covers circles that never reach that
// depth, where asin would give no number.
BallCircle ballCircle(QPointF ballCentre, double radius, double z)
{
    const double r = std::sqrt(radius * radius - z * z);
    return {{ballCentre.x(), ballCentre.y() - z * kUpright}, r,
            std::asin(std::clamp(z * kSlope / r, -1.0, 1.0))};
}

double outlineTouch(double radius, double z)
{
    const double r = std::sqrt(radius * radius - z * z);
    const double depth = z * kSlope;
    // Nothing is clamped here, so the circle must really reach the outline: r may not be less than
    // the depth.
    return std::atan2(z / kUpright, std::sqrt(r * r - depth * depth));
}

void drawSectionEdges(QPainter& p, const FigureColours& c, const std::array<QPointF, 4>& corners,
                      double visibleWidth)
{
    // The order of the corners decides what is seen: the edges 0-1 and 1-2 are solid, 2-3 and 3-0
    // dashed.
    drawLine(p, corners[0], corners[1], solidPen(c.section, visibleWidth));
    drawLine(p, corners[1], corners[2], solidPen(c.section, visibleWidth));
    drawLine(p, corners[2], corners[3], hiddenPen(c.section, 1.6));
    drawLine(p, corners[3], corners[0], hiddenPen(c.section, 1.6));
}

} // namespace zl::figure

namespace zl {

namespace {

ContrastNote contrast;

// The relative luminance of a colour of the sRGB space, 0 for black to 1 for white.
double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The larger value goes on top, so the order of the colours doesn't matter. Equal colours give
    // 1, black and white 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void noteContrast(const QColor& text, const QColor& background, const QString& where)
{
    const double ratio = contrastRatio(text, background);
    // Strictly less, so among equal ratios the first label noted stays.
    if (ratio < contrast.lowest) {
        contrast.lowest = ratio;
        contrast.where = QStringLiteral("%1 in %2 on %3")
                             .arg(where.simplified().left(60), text.name(), background.name());
    }
}

const ContrastNote& lowestContrast()
{
    // The reference shows the live record, so read it after the figures are drawn.
    return contrast;
}

} // namespace zl
