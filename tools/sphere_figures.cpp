// The figures of the sphere page for the parts of a sphere, the bodies inscribed in a ball or
// about it, and the sphere in coordinates.
#include "tools/figure_drawing.h"
#include "tools/textbook_figures.h"

#include <algorithm>
#include <cmath>

namespace zl {

using namespace figure;

namespace {

QColor surfaceTint(const FigureColours& c)
{
    QColor tint = c.section;
    tint.setAlpha(95);
    return tint;
}

// The circle where a plane at height z cuts the sphere: in sight on the near side, hidden on
// the far side.
void drawRim(QPainter& p, const BallCircle& cut, QColor ink)
{
    const double b = cut.r * kTilt;
    drawPolyline(p, ellipseArc(cut.centre, cut.r, b, kPi - cut.touch, 2 * kPi + cut.touch),
                 solidPen(ink, 1.7));
    drawPolyline(p, ellipseArc(cut.centre, cut.r, b, cut.touch, kPi - cut.touch),
                 hiddenPen(ink, 1.4));
}

// The near half of a circle of the sphere, from the outline on the left round the front to
// the outline on the right.
QPolygonF nearArc(const BallCircle& cut)
{
    return ellipseArc(cut.centre, cut.r, cut.r * kTilt, kPi - cut.touch, 2 * kPi + cut.touch);
}

QPolygonF reversed(QPolygonF line)
{
    std::reverse(line.begin(), line.end());
    return line;
}

void drawBall(QPainter& p, QPointF centre, double r, QColor ink)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ballShading(centre, r));
    p.drawEllipse(centre, r, r);
    p.restore();
    p.save();
    p.setPen(solidPen(ink, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
    p.restore();
}

// A height along the axis inside the ball, dashed, with its letter to the right.
void drawHeight(QPainter& p, QPointF from, QPointF to, const FigureColours& c)
{
    drawLine(p, from, to, hiddenPen(c.height, 2.0));
    drawDot(p, from, c.ink);
    drawDot(p, to, c.ink);
    drawMath(p, (from + to) / 2 + QPointF(6, 0), QStringLiteral("h"), c.height, c.paper,
             Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

void drawSphereSurfacePartsFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    // To scale for R = 15 of the worked example: the cap above the plane 9 from the centre,
    // and the zone between that plane and the plane through the centre.
    const double r = 90;
    const double zPlane = r * 9 / 15;
    const double cy = box.top() + r + 22;
    const double yWord = cy + r + 22;
    const double pole = r * kUpright;

    // The cap: the part of the sphere above the plane, shaded on the side that faces the eye.
    {
        const QPointF centre(box.left() + 150, cy);
        const BallCircle cut = ballCircle(centre, r, zPlane);
        const double side = outlineTouch(r, zPlane);
        drawBall(p, centre, r, c.ink);
        QPolygonF cap = circleArc(centre, r, side, kPi - side);
        cap << nearArc(cut);
        fillPolygon(p, cap, surfaceTint(c));
        drawPolyline(p, circleArc(centre, r, side, kPi - side),
                     solidPen(c.section.darker(120), 2.4));
        drawRim(p, cut, c.section.darker(120));
        drawHeight(p, cut.centre, QPointF(centre.x(), centre.y() - pole), c);
        drawLine(p, centre, centre + QPointF(r, 0), hiddenPen(c.radius, 2.0));
        drawDot(p, centre, c.ink);
        drawMath(p, centre + QPointF(r / 2, -2), QStringLiteral("R"), c.radius, c.paper,
                 Qt::AlignHCenter | Qt::AlignBottom);
        drawMath(p, centre + QPointF(-6, 3), QStringLiteral("O"), c.ink, c.paper,
                 Qt::AlignRight | Qt::AlignTop);
        drawWords(p, {centre.x(), yWord}, QStringLiteral("поверхня кульового сегмента"), c.ink,
                  c.paper, Qt::AlignHCenter | Qt::AlignVCenter);
    }

    // The zone: the part of the sphere between two parallel planes.
    {
        const QPointF centre(box.right() - 150, cy);
        const BallCircle high = ballCircle(centre, r, zPlane);
        const BallCircle low = ballCircle(centre, r, 0);
        const double sideHigh = outlineTouch(r, zPlane);
        drawBall(p, centre, r, c.ink);
        QPolygonF zone = circleArc(centre, r, 0, sideHigh);
        zone << reversed(nearArc(high));
        zone << circleArc(centre, r, kPi - sideHigh, kPi);
        zone << nearArc(low);
        fillPolygon(p, zone, surfaceTint(c));
        drawPolyline(p, circleArc(centre, r, 0, sideHigh), solidPen(c.section.darker(120), 2.4));
        drawPolyline(p, circleArc(centre, r, kPi - sideHigh, kPi),
                     solidPen(c.section.darker(120), 2.4));
        drawRim(p, high, c.section.darker(120));
        drawRim(p, low, c.section.darker(120));
        drawHeight(p, low.centre, high.centre, c);
        drawMath(p, centre + QPointF(-6, 3), QStringLiteral("O"), c.ink, c.paper,
                 Qt::AlignRight | Qt::AlignTop);
        drawWords(p, {centre.x(), yWord}, QStringLiteral("сферичний пояс"), c.ink, c.paper,
                  Qt::AlignHCenter | Qt::AlignVCenter);
    }
}

void drawInscribedBodiesFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    // Four axial sections side by side, each centred on one middle line and drawn to the
    // scale of its worked example: the body in the colour of sections, the ball's great
    // circle in ink.
    const double cellWidth = box.width() / 4;
    const double yMiddle = box.top() + 80;
    const double yLetter = box.bottom() - 12;
    const QColor bodyInk = c.sectionInk;
    const auto cellCentre = [&](int cell) { return box.left() + cellWidth * (cell + 0.5); };
    const auto circle = [&](QPointF centre, double r) {
        p.save();
        p.setPen(solidPen(c.ink, 1.8));
        p.setBrush(QColor(214, 228, 244, 150));
        p.drawEllipse(centre, r, r);
        p.restore();
    };
    const auto outline = [&](const QPolygonF& shape) {
        p.save();
        p.setPen(solidPen(bodyInk, 2.0));
        p.setBrush(sectionFill(c));
        p.drawPolygon(shape);
        p.restore();
    };
    const auto axis = [&](double x, double top, double bottom) {
        p.save();
        p.setPen(axisPen(c.ink));
        p.drawLine(QPointF(x, top - 12), QPointF(x, bottom + 12));
        p.restore();
    };
    const auto letter = [&](int cell, const char* text) {
        drawMath(p, {cellCentre(cell), yLetter}, QString::fromUtf8(text), c.ink, c.paper,
                 Qt::AlignHCenter | Qt::AlignVCenter);
    };
    const auto radius = [&](QPointF from, QPointF to, const char* name, Qt::Alignment align,
                            QPointF shift) {
        drawLine(p, from, to, solidPen(c.radius, 2.0));
        drawDot(p, from, c.ink);
        drawMath(p, (from + to) / 2 + shift, QString::fromUtf8(name), c.radius, c.paper, align);
        drawMath(p, from + QPointF(-6, 2), QStringLiteral("O"), c.ink, c.paper,
                 Qt::AlignRight | Qt::AlignTop);
    };

    // а) A ball in a cylinder: the axial section is a square, the great circle inscribed in it.
    {
        const double r = 56;
        const double x = cellCentre(0);
        const QPointF centre(x, yMiddle);
        outline(QPolygonF(QRectF(x - r, yMiddle - r, 2 * r, 2 * r)));
        circle(centre, r);
        axis(x, yMiddle - r, yMiddle + r);
        radius(centre, centre + QPointF(r, 0), "R", Qt::AlignHCenter | Qt::AlignBottom,
               QPointF(0, -2));
        letter(0, "а)");
    }

    // б) A ball in a cone, R = 12 and H = 16: the great circle inscribed in the triangle,
    // r = 6. в) The same cone in a ball: the triangle inscribed in the circle of radius 12,5.
    const double unitLength = 5.2;
    const auto coneSection = [&](double x, double yApex) {
        return QPolygonF{QPointF(x, yApex), QPointF(x - 12 * unitLength, yApex + 16 * unitLength),
                         QPointF(x + 12 * unitLength, yApex + 16 * unitLength)};
    };
    {
        const double x = cellCentre(1);
        const QPolygonF triangle = coneSection(x, yMiddle - 8 * unitLength);
        const double r = 6 * unitLength;
        const QPointF centre(x, triangle[1].y() - r);
        outline(triangle);
        circle(centre, r);
        axis(x, triangle[0].y(), triangle[1].y());
        radius(centre, QPointF(x + r, centre.y()), "R", Qt::AlignHCenter | Qt::AlignBottom,
               QPointF(0, -2));
        letter(1, "б)");
    }
    {
        const double x = cellCentre(2);
        const double r = 12.5 * unitLength;
        const QPointF centre(x, yMiddle);
        const QPolygonF triangle = coneSection(x, yMiddle - r);
        circle(centre, r);
        outline(triangle);
        axis(x, yMiddle - r, yMiddle + r);
        radius(centre, triangle[2], "R", Qt::AlignLeft | Qt::AlignBottom, QPointF(6, -2));
        letter(2, "в)");
    }

    // г) A cylinder in a ball, r = 8 and H = 12: the rectangle inscribed in the circle of
    // radius 10.
    {
        const double u = 6.4;
        const double x = cellCentre(3);
        const QPointF centre(x, yMiddle);
        circle(centre, 10 * u);
        outline(QPolygonF(QRectF(x - 8 * u, yMiddle - 6 * u, 16 * u, 12 * u)));
        axis(x, yMiddle - 10 * u, yMiddle + 10 * u);
        radius(centre, centre + QPointF(8 * u, -6 * u), "R", Qt::AlignRight | Qt::AlignBottom,
               QPointF(-2, -2));
        letter(3, "г)");
    }
}

void drawSphereEquationFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    // Seen from a little above, as every figure, and turned by `turn` about the vertical: the
    // x axis comes towards the eye on the left, the y axis goes to the right.
    const double unitLength = 27;
    const double turn = radians(40);
    const QPointF origin(box.center().x() - 110, box.bottom() - 70);
    const auto project = [&](double x, double y, double z) {
        const double across = -x * std::sin(turn) + y * std::cos(turn);
        const double depth = -x * std::cos(turn) - y * std::sin(turn);
        return QPointF(origin.x() + across * unitLength,
                       origin.y() - (depth * kTilt + z * kUpright) * unitLength);
    };
    const double a = 2.2;
    const double b = 5.2;
    const double cz = 4.6;
    const double r = 1.9;
    const QPointF centre = project(a, b, cz);

    // The axes, with arrows.
    const QPointF xEnd = project(3.4, 0, 0);
    const QPointF yEnd = project(0, 8.4, 0);
    const QPointF zEnd = project(0, 0, 7.4);
    for (const QPointF& end : {xEnd, yEnd, zEnd}) {
        drawLine(p, origin, end, solidPen(c.ink, 1.3));
        drawArrowHead(p, end, origin, c.ink);
    }
    drawMath(p, xEnd + QPointF(-4, 2), QStringLiteral("x"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignTop);
    drawMath(p, yEnd + QPointF(8, -2), QStringLiteral("y"), c.ink, c.paper,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawMath(p, zEnd + QPointF(8, 0), QStringLiteral("z"), c.ink, c.paper,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawMath(p, origin + QPointF(-6, -2), QStringLiteral("O"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignBottom);

    drawBall(p, centre, r * unitLength, c.ink);

    // The coordinates of the centre: down to the plane xOy, then to the two axes. These are
    // lines of construction, not of the body, and lie partly behind the ball: dashed.
    const QPointF foot = project(a, b, 0);
    const QPointF onX = project(a, 0, 0);
    const QPointF onY = project(0, b, 0);
    const QPen construction = hiddenPen(c.ink, 1.1);
    drawLine(p, centre, foot, construction);
    drawLine(p, foot, onX, construction);
    drawLine(p, foot, onY, construction);
    drawDot(p, onX, c.ink);
    drawDot(p, onY, c.ink);
    drawDot(p, foot, c.ink);
    drawMath(p, onX + QPointF(-6, 0), QStringLiteral("a"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignBottom);
    drawMath(p, onY + QPointF(0, 4), QStringLiteral("b"), c.ink, c.paper,
             Qt::AlignHCenter | Qt::AlignTop);
    drawMath(p, (centre + foot) / 2 + QPointF(-6, 16), QStringLiteral("c"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignVCenter);

    // A point M of the sphere on its outline, and the radius CM inside the ball.
    const double towardsM = radians(38);
    const QPointF m = centre + QPointF(std::cos(towardsM), -std::sin(towardsM)) * r * unitLength;
    drawLine(p, centre, m, hiddenPen(c.radius, 2.2));
    drawDot(p, centre, c.ink);
    drawDot(p, m, c.radius);
    drawMath(p, (centre + m) / 2 + QPointF(-2, 4), QStringLiteral("R"), c.radius, c.paper,
             Qt::AlignHCenter | Qt::AlignTop);
    drawMath(p, centre + QPointF(-8, 0), QStringLiteral("C"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignVCenter);
    drawMath(p, m + QPointF(6, -4), QStringLiteral("M"), c.ink, c.paper,
             Qt::AlignLeft | Qt::AlignBottom);
}

} // namespace zl
