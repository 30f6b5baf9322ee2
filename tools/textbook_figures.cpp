#include "tools/textbook_figures.h"
#include "tools/figure_drawing.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zl {

using namespace figure;

namespace {

// The axial sections are cut at this angle, so they do not coincide with the outline.
constexpr double kSectionAngle = 140 * kPi / 180;

} // namespace

void drawCylinderFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    const Cylinder cyl{box.center().x() - 30, box.top() + 70, box.bottom() - 60, 112};
    const double a = cyl.a;
    const double cx = cyl.cx;

    fillCylinder(p, cyl);
    p.setPen(axisPen(c.ink));
    p.drawLine(QPointF(cx, cyl.yTop - 48), QPointF(cx, cyl.yBottom + 44));

    // The axial section ABCD. Its side DC lies on the upper base and CB on the near half of
    // the lateral surface, both in sight; AB on the lower base and AD on the far half are
    // hidden by the body.
    const QPointF pa = cyl.onBottom(kSectionAngle);
    const QPointF pb = cyl.onBottom(kSectionAngle + kPi);
    const QPointF pc = cyl.onTop(kSectionAngle + kPi);
    const QPointF pd = cyl.onTop(kSectionAngle);
    fillPolygon(p, QPolygonF{pa, pb, pc, pd}, sectionFill(c));
    outlineCylinder(p, cyl, c.ink);
    drawSectionEdges(p, c, {pd, pc, pb, pa}, 1.6);

    // The left side is the generator l = MM₁, whose ends are corresponding points of the two
    // base circles; the radius is drawn on the upper base, in sight.
    const QPointF m(cx - a, cyl.yBottom);
    const QPointF m1(cx - a, cyl.yTop);
    drawLine(p, m1, m, solidPen(c.slant, 2.6));
    drawLine(p, cyl.top(), QPointF(cx + a, cyl.yTop), solidPen(c.radius, 2.2));
    drawDot(p, cyl.top(), c.ink);
    drawDot(p, cyl.bottom(), c.ink);
    drawDot(p, QPointF(cx + a, cyl.yTop), c.radius);
    drawDot(p, m, c.slant);
    drawDot(p, m1, c.slant);
    drawMath(p, m + QPointF(-7, 2), QStringLiteral("M"), c.slant, c.paper,
             Qt::AlignRight | Qt::AlignTop);
    drawMath(p, m1 + QPointF(-7, -2), QStringLiteral("M_1"), c.slant, c.paper,
             Qt::AlignRight | Qt::AlignBottom);
    for (const QPointF& vertex : {pa, pb, pc, pd}) drawDot(p, vertex, c.sectionInk);

    drawVerticalDimension(p, cx + a + 34, cyl.yTop, cyl.yBottom, cx + a + 4, c.height);

    const double yMiddle = (cyl.yTop + cyl.yBottom) / 2;
    const Qt::Alignment below = Qt::AlignHCenter | Qt::AlignBottom;
    drawMath(p, {cx + a / 2 + 6, cyl.yTop - 2}, QStringLiteral("R"), c.radius, c.paper, below);
    drawMath(p, {cx + a + 42, yMiddle}, QStringLiteral("H"), c.height, c.paper,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawMath(p, {cx - a - 10, yMiddle}, QStringLiteral("l"), c.slant, c.paper,
             Qt::AlignRight | Qt::AlignVCenter);
    drawMath(p, {cx - 8, cyl.yTop + 3}, QStringLiteral("O_1"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignTop);
    drawMath(p, {cx - 8, cyl.yBottom + 2}, QStringLiteral("O"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignTop);
    // A and D stand outside the section, left of its side AD.
    drawMath(p, pa + QPointF(-5, -2), QStringLiteral("A"), c.sectionInk, c.paper,
             Qt::AlignRight | Qt::AlignBottom);
    drawMath(p, pb + QPointF(5, 1), QStringLiteral("B"), c.sectionInk, c.paper,
             Qt::AlignLeft | Qt::AlignTop);
    drawMath(p, pc + QPointF(5, 1), QStringLiteral("C"), c.sectionInk, c.paper,
             Qt::AlignLeft | Qt::AlignTop);
    drawMath(p, pd + QPointF(-5, -2), QStringLiteral("D"), c.sectionInk, c.paper,
             Qt::AlignRight | Qt::AlignBottom);
    drawWords(p, {cx + 8, cyl.yTop - 44}, QStringLiteral("вісь"), c.ink, c.paper,
              Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF sectionText =
        drawWords(p, {box.left() + 4, cyl.yBottom - 62}, QStringLiteral("осьовий переріз"),
                  c.sectionInk, c.paper, Qt::AlignLeft | Qt::AlignVCenter);
    drawLeader(p, {sectionText.right() + 4, sectionText.center().y()},
               {cx - 46, cyl.yBottom - 96}, c.sectionInk);
}

void drawCylinderNetFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    // Drawn to scale for R = 7 and H = 10, the numbers of the worked example.
    const double unitLength = 10;
    const double r = 7 * unitLength;
    const double width = 2 * kPi * r;
    const double height = 10 * unitLength;
    const double x0 = box.left() + 24;
    const double yRect = box.top() + 8 + 2 * r;
    const QRectF side(x0, yRect, width, height);
    const QPointF upper(x0 + 0.27 * width, yRect - r);
    const QPointF lower(x0 + 0.73 * width, yRect + height + r);

    p.save();
    p.setPen(solidPen(c.ink, 1.8));
    p.setBrush(kUnrolled);
    p.drawRect(side);
    p.setBrush(kFace);
    p.drawEllipse(upper, r, r);
    p.drawEllipse(lower, r, r);
    p.restore();

    const double yArrow = yRect + height * 0.62;
    drawDimension(p, {x0 + 2, yArrow}, {x0 + width - 2, yArrow}, c.ink);
    drawMath(p, {x0 + width / 2, yArrow - 3}, QStringLiteral("2πR"), c.ink, c.paper,
             Qt::AlignHCenter | Qt::AlignBottom);
    drawWords(p, {x0 + width - 10, yRect + 16}, QStringLiteral("бічна поверхня"), c.ink,
              c.paper, Qt::AlignRight | Qt::AlignVCenter);
    drawVerticalDimension(p, x0 + width + 24, yRect, yRect + height, x0 + width + 4, c.height);
    drawMath(p, {x0 + width + 32, yRect + height / 2}, QStringLiteral("H"), c.height, c.paper,
             Qt::AlignLeft | Qt::AlignVCenter);

    for (const QPointF& centre : {upper, lower}) {
        drawLine(p, centre, centre + QPointF(r, 0), solidPen(c.radius, 2.2));
        drawDot(p, centre, c.ink);
        drawMath(p, centre + QPointF(r / 2, -2), QStringLiteral("R"), c.radius, c.paper,
                 Qt::AlignHCenter | Qt::AlignBottom);
        drawWords(p, centre + QPointF(r + 12, r * 0.45), QStringLiteral("основа"), c.ink,
                  c.paper, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void drawCylinderSectionsFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    const double yTop = box.top() + 34;
    const double yBottom = yTop + 170;
    const double yLetter = box.bottom() - 12;

    // The plane of section a) stands at 3/7 of the radius from the axis, as in the worked
    // example; its normal points to the near right, so the rectangle shows broad.
    const double distance = 3.0 / 7.0;
    const double normal = radians(-30);
    const double half = std::acos(distance);
    const double farEnd = normal + half;  // on the far half: that side of the section is hidden
    const double nearEnd = normal - half; // on the near half: in sight

    // a) The section parallel to the axis.
    {
        const Cylinder cyl{box.left() + 92, yTop, yBottom, 80};
        fillCylinder(p, cyl);
        p.setPen(axisPen(c.ink));
        p.drawLine(QPointF(cyl.cx, yTop - 28), QPointF(cyl.cx, yBottom + 30));
        const QPointF k = cyl.onTop(farEnd);
        const QPointF l = cyl.onTop(nearEnd);
        const QPointF m = cyl.onBottom(nearEnd);
        const QPointF n = cyl.onBottom(farEnd);
        fillPolygon(p, QPolygonF{k, l, m, n}, sectionFill(c));
        outlineCylinder(p, cyl, c.ink);
        drawSectionEdges(p, c, {k, l, m, n}, 1.8);
        // The perpendicular d from the centre of the upper base to the chord, as in b); seen
        // from a little above, its right angle opens wide.
        const QPointF foot = onEllipse(cyl.top(), distance * cyl.a, distance * cyl.b(), normal);
        drawLine(p, cyl.top(), foot, solidPen(c.ink, 1.4));
        drawRightAngle(p, foot, cyl.top(), k, 14, c.ink);
        drawDot(p, cyl.top(), c.ink);
        drawDot(p, foot, c.ink);
        // d stands above the perpendicular, below the far edge of the base.
        drawMath(p, (cyl.top() + foot) / 2 + QPointF(-5, 0), QStringLiteral("d"), c.ink, c.paper,
                 Qt::AlignHCenter | Qt::AlignBottom);
        drawMath(p, {cyl.cx, yLetter}, QStringLiteral("а)"), c.ink, c.paper,
                 Qt::AlignHCenter | Qt::AlignVCenter);
    }

    // b) The upper base of a) seen from above: the chord of the section at distance d from
    // the centre, and the right triangle that gives half of it.
    {
        const double r = 80;
        const QPointF centre(box.left() + 276, (yTop + yBottom) / 2);
        p.save();
        p.setPen(solidPen(c.ink, 1.8));
        p.setBrush(kFace);
        p.drawEllipse(centre, r, r);
        p.restore();
        const QPointF k = onEllipse(centre, r, r, farEnd);
        const QPointF l = onEllipse(centre, r, r, nearEnd);
        const QPointF foot = onEllipse(centre, distance * r, distance * r, normal);
        drawLine(p, k, l, solidPen(c.section, 2.6));
        drawLine(p, centre, foot, solidPen(c.ink, 2.0));
        drawLine(p, centre, k, solidPen(c.radius, 2.2));
        drawRightAngle(p, foot, centre, k, 9, c.ink);
        drawDot(p, centre, c.ink);
        drawDot(p, foot, c.ink);
        drawDot(p, k, c.sectionInk);
        drawDot(p, l, c.sectionInk);
        drawMath(p, (centre + foot) / 2 + QPointF(-4, 4), QStringLiteral("d"), c.ink, c.paper,
                 Qt::AlignRight | Qt::AlignTop);
        drawMath(p, (centre + k) / 2 + QPointF(-4, -3), QStringLiteral("R"), c.radius, c.paper,
                 Qt::AlignHCenter | Qt::AlignBottom);
        drawMath(p, centre + QPointF(-6, -3), QStringLiteral("O_1"), c.ink, c.paper,
                 Qt::AlignRight | Qt::AlignBottom);
        drawMath(p, {centre.x(), yLetter}, QStringLiteral("б)"), c.ink, c.paper,
                 Qt::AlignHCenter | Qt::AlignVCenter);
    }

    // c) The section parallel to the base: its near half lies on the near side of the lateral
    // surface, its far half and its radius are hidden.
    {
        const Cylinder cyl{box.left() + 460, yTop, yBottom, 80};
        fillCylinder(p, cyl);
        p.setPen(axisPen(c.ink));
        p.drawLine(QPointF(cyl.cx, yTop - 28), QPointF(cyl.cx, yBottom + 30));
        const QPointF middle(cyl.cx, (yTop + yBottom) / 2);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(sectionFill(c));
        p.drawEllipse(middle, cyl.a, cyl.b());
        p.restore();
        outlineCylinder(p, cyl, c.ink);
        drawPolyline(p, ellipseArc(middle, cyl.a, cyl.b(), kPi, 2 * kPi),
                     solidPen(c.section, 1.8));
        drawPolyline(p, ellipseArc(middle, cyl.a, cyl.b(), 0, kPi), hiddenPen(c.section, 1.6));
        drawLine(p, middle, middle + QPointF(cyl.a, 0), hiddenPen(c.radius, 2.0));
        drawDot(p, middle, c.ink);
        drawDot(p, middle + QPointF(cyl.a, 0), c.radius);
        drawMath(p, middle + QPointF(cyl.a / 2, -2), QStringLiteral("R"), c.radius, c.paper,
                 Qt::AlignHCenter | Qt::AlignBottom);
        drawMath(p, {cyl.cx, yLetter}, QStringLiteral("в)"), c.ink, c.paper,
                 Qt::AlignHCenter | Qt::AlignVCenter);
    }
}

void drawEquilateralCylinderFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    const double a = 62;
    const Cylinder cyl{box.left() + 84, box.top() + 30, box.top() + 30 + 2 * a * kUpright, a};

    fillCylinder(p, cyl);
    p.setPen(axisPen(c.ink));
    p.drawLine(QPointF(cyl.cx, cyl.yTop - 26), QPointF(cyl.cx, cyl.yBottom + 28));
    // The axial section in the plane facing the eye: its sides are the outline of the body.
    const QRectF square(QPointF(cyl.cx - a, cyl.yTop), QPointF(cyl.cx + a, cyl.yBottom));
    fillPolygon(p, QPolygonF(square), sectionFill(c));
    outlineCylinder(p, cyl, c.ink);
    drawLine(p, square.topLeft(), square.topRight(), solidPen(c.section, 1.8));
    drawLine(p, square.bottomLeft(), square.bottomRight(), hiddenPen(c.section, 1.6));
    drawDot(p, cyl.top(), c.ink);
    drawDot(p, cyl.bottom(), c.ink);

    drawWords(p, square.center() + QPointF(0, 8), QStringLiteral("квадрат"), c.sectionInk, c.paper,
              Qt::AlignHCenter | Qt::AlignVCenter);
    const double yDimension = cyl.yBottom + cyl.b() + 16;
    drawLine(p, square.bottomLeft() + QPointF(0, 4), {square.left(), yDimension + 6},
             solidPen(c.ink, 1.0));
    drawLine(p, square.bottomRight() + QPointF(0, 4), {square.right(), yDimension + 6},
             solidPen(c.ink, 1.0));
    drawDimension(p, {square.left(), yDimension}, {square.right(), yDimension}, c.ink);
    drawMath(p, {cyl.cx, yDimension + 2}, QStringLiteral("2R"), c.radius, c.paper,
             Qt::AlignHCenter | Qt::AlignTop);
    drawVerticalDimension(p, square.right() + 22, cyl.yTop, cyl.yBottom, square.right() + 4,
                          c.height);
    drawMath(p, {square.right() + 30, square.center().y()}, QStringLiteral("H = 2R"), c.height,
             c.paper, Qt::AlignLeft | Qt::AlignVCenter);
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

    // The sides touch the base ellipse where its polar line from the apex meets it, a little
    // behind the ends of the horizontal diameter: sin t = b / h.
    const double touch = std::asin(b / h);
    const QPointF rightTouch = onEllipse(base, a, b, touch);
    const QPointF leftTouch = onEllipse(base, a, b, kPi - touch);

    QPolygonF outline{apex};
    outline << ellipseArc(base, a, b, kPi - touch, 2 * kPi + touch);
    fillPolygon(p, outline, sideShading(cx - a, cx + a));

    p.setPen(axisPen(c.ink));
    p.drawLine(QPointF(cx, yApex - 42), QPointF(cx, yBase + 44));

    // The axial section SAB: SB runs on the near side of the lateral surface and is in sight;
    // SA on the far side and AB on the base are hidden by the body.
    const QPointF pa = onEllipse(base, a, b, kSectionAngle);
    const QPointF pb = onEllipse(base, a, b, kSectionAngle + kPi);
    fillPolygon(p, QPolygonF{apex, pa, pb}, sectionFill(c));

    drawPolyline(p, ellipseArc(base, a, b, kPi - touch, 2 * kPi + touch), solidPen(c.ink, 1.8));
    drawPolyline(p, ellipseArc(base, a, b, touch, kPi - touch), hiddenPen(c.ink, 1.4));
    drawLine(p, apex, leftTouch, solidPen(c.ink, 1.8));
    drawLine(p, apex, pb, solidPen(c.section, 1.6));
    drawLine(p, apex, pa, hiddenPen(c.section, 1.6));
    drawLine(p, pa, pb, hiddenPen(c.section, 1.6));

    // The height and the radius run inside the body.
    drawLine(p, apex, rightTouch, solidPen(c.slant, 2.6));
    drawLine(p, apex, base, hiddenPen(c.height, 2.2));
    drawLine(p, base, QPointF(cx + a, yBase), hiddenPen(c.radius, 2.2));
    drawDot(p, apex, c.ink);
    drawDot(p, base, c.ink);
    drawDot(p, QPointF(cx + a, yBase), c.radius);
    drawDot(p, pa, c.sectionInk);
    drawDot(p, pb, c.sectionInk);

    drawMath(p, {cx + a / 2, yBase - 3}, QStringLiteral("R"), c.radius, c.paper,
             Qt::AlignHCenter | Qt::AlignBottom);
    drawMath(p, {cx + 7, yApex + h * 0.62}, QStringLiteral("H"), c.height, c.paper,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawMath(p, (apex + rightTouch) / 2 + QPointF(12, 0), QStringLiteral("l"), c.slant, c.paper,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawMath(p, {cx - 10, yApex - 2}, QStringLiteral("S"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignBottom);
    drawMath(p, {cx - 8, yBase + 2}, QStringLiteral("O"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignTop);
    drawMath(p, pa + QPointF(-4, 1), QStringLiteral("A"), c.sectionInk, c.paper,
             Qt::AlignRight | Qt::AlignTop);
    drawMath(p, pb + QPointF(4, 1), QStringLiteral("B"), c.sectionInk, c.paper,
             Qt::AlignLeft | Qt::AlignTop);
    drawWords(p, {cx + 8, yApex - 34}, QStringLiteral("вісь"), c.ink, c.paper,
              Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF sectionText =
        drawWords(p, {box.left() + 4, yBase - 112}, QStringLiteral("осьовий переріз"),
                  c.sectionInk, c.paper, Qt::AlignLeft | Qt::AlignVCenter);
    drawLeader(p, {sectionText.right() + 4, sectionText.center().y()}, {cx - 36, yBase - 58},
               c.sectionInk);
}

void drawConeAxialSectionFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    // To scale for R = 8 and H = 15, the numbers of the worked example.
    const double unitLength = 11;
    const double r = 8 * unitLength;
    const double h = 15 * unitLength;
    const double cx = box.left() + 104;
    const QPointF s(cx, box.top() + 30);
    const QPointF o(cx, s.y() + h);
    const QPointF a(cx - r, o.y());
    const QPointF b(cx + r, o.y());

    fillPolygon(p, QPolygonF{s, a, b}, sectionFill(c));
    drawLine(p, s, a, solidPen(c.slant, 2.4));
    drawLine(p, s, b, solidPen(c.slant, 2.4));
    drawLine(p, a, b, solidPen(c.radius, 2.2));
    drawLine(p, s, o, solidPen(c.height, 2.2));
    drawRightAngle(p, o, s, b, 10, c.ink);
    const double phi = std::atan2(h, r);
    drawAngleArc(p, b, 30, kPi - phi, kPi, c.ink);
    drawAngleArc(p, b, 34, kPi - phi, kPi, c.ink);
    for (const QPointF& point : {s, a, b, o}) drawDot(p, point, c.ink);

    drawMath(p, s + QPointF(0, -4), QStringLiteral("S"), c.ink, c.paper,
             Qt::AlignHCenter | Qt::AlignBottom);
    drawMath(p, a + QPointF(-6, 0), QStringLiteral("A"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignVCenter);
    drawMath(p, b + QPointF(6, 0), QStringLiteral("B"), c.ink, c.paper,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawMath(p, o + QPointF(0, 3), QStringLiteral("O"), c.ink, c.paper,
             Qt::AlignHCenter | Qt::AlignTop);
    drawMath(p, (o + b) / 2 + QPointF(0, 3), QStringLiteral("R"), c.radius, c.paper,
             Qt::AlignHCenter | Qt::AlignTop);
    drawMath(p, (s + o) / 2 + QPointF(-5, 10), QStringLiteral("H"), c.height, c.paper,
             Qt::AlignRight | Qt::AlignVCenter);
    drawMath(p, (s + b) / 2 + QPointF(8, 0), QStringLiteral("l"), c.slant, c.paper,
             Qt::AlignLeft | Qt::AlignVCenter);
    const double middle = kPi - phi / 2;
    drawMath(p, b + QPointF(48 * std::cos(middle), -48 * std::sin(middle)), QStringLiteral("φ"),
             c.ink, c.paper, Qt::AlignHCenter | Qt::AlignVCenter);
}

void drawConeNetFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    // To scale for R = 8 and l = 17: the sector's angle is 360°·8/17.
    const double l = 150;
    const double r = l * 8 / 17;
    const double angle = 2 * kPi * r / l;
    const QPointF apex(box.center().x() - 20, box.top() + 36);
    const double t0 = 1.5 * kPi - angle / 2;
    const double t1 = 1.5 * kPi + angle / 2;
    const QPointF disc(apex.x(), apex.y() + l + r);

    QPolygonF sector{apex};
    sector << circleArc(apex, l, t0, t1);
    p.save();
    p.setPen(solidPen(c.ink, 1.8));
    p.setBrush(kUnrolled);
    p.drawPolygon(sector);
    p.setBrush(kFace);
    p.drawEllipse(disc, r, r);
    p.restore();
    const QPointF left = onEllipse(apex, l, l, t0);
    const QPointF right = onEllipse(apex, l, l, t1);
    drawLine(p, apex, left, solidPen(c.slant, 2.4));
    drawLine(p, apex, right, solidPen(c.slant, 2.4));
    drawAngleArc(p, apex, 26, t0, t1, c.ink);
    drawDot(p, apex, c.ink);

    drawMath(p, apex + QPointF(0, 30), QStringLiteral("α"), c.ink, c.paper,
             Qt::AlignHCenter | Qt::AlignTop);
    drawMath(p, (apex + left) / 2 + QPointF(0, -3), QStringLiteral("l"), c.slant, c.paper,
             Qt::AlignHCenter | Qt::AlignBottom);
    drawMath(p, (apex + right) / 2 + QPointF(0, -3), QStringLiteral("l"), c.slant, c.paper,
             Qt::AlignHCenter | Qt::AlignBottom);
    const QPointF arcPoint = onEllipse(apex, l, l, radians(-35));
    drawMath(p, arcPoint + QPointF(8, 4), QStringLiteral("2πR"), c.ink, c.paper,
             Qt::AlignLeft | Qt::AlignTop);
    drawWords(p, apex + QPointF(0, 0.68 * l), QStringLiteral("бічна поверхня"), c.ink, c.paper,
              Qt::AlignHCenter | Qt::AlignVCenter);

    drawLine(p, disc, disc + QPointF(r, 0), solidPen(c.radius, 2.2));
    drawDot(p, disc, c.ink);
    drawMath(p, disc + QPointF(r / 2, -2), QStringLiteral("R"), c.radius, c.paper,
             Qt::AlignHCenter | Qt::AlignBottom);
    drawWords(p, disc + QPointF(r + 12, r * 0.45), QStringLiteral("основа"), c.ink, c.paper,
              Qt::AlignLeft | Qt::AlignVCenter);
}

void drawFrustumFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    // The radii in the ratio 10 : 4 of the worked example.
    const double bigR = 130;
    const double smallR = 52;
    const double height = 110;
    const double cx = box.center().x() - 40;
    const double yBottom = box.bottom() - 48;
    const double yTop = yBottom - height;
    const double yApex = yBottom - height * bigR / (bigR - smallR);
    const QPointF bottom(cx, yBottom);
    const QPointF top(cx, yTop);
    const QPointF apex(cx, yApex);
    const double bigB = bigR * kTilt;
    const double smallB = smallR * kTilt;
    // Both bases are seen from the apex of the whole cone under the same tangents, so the
    // sides touch them at the same angle.
    const double touch = std::asin(bigB / (yBottom - yApex));

    QPolygonF outline = ellipseArc(bottom, bigR, bigB, kPi - touch, 2 * kPi + touch);
    outline << ellipseArc(top, smallR, smallB, touch, kPi - touch);
    fillPolygon(p, outline, sideShading(cx - bigR, cx + bigR));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kFace);
    p.drawEllipse(top, smallR, smallB);
    p.restore();

    // The cone cut off the frustum, in dots.
    const QPointF topLeft = onEllipse(top, smallR, smallB, kPi - touch);
    const QPointF topRight = onEllipse(top, smallR, smallB, touch);
    drawLine(p, topLeft, apex, faintPen(c.faint));
    drawLine(p, topRight, apex, faintPen(c.faint));

    p.setPen(axisPen(c.ink));
    p.drawLine(QPointF(cx, yApex - 30), QPointF(cx, yBottom + 42));

    drawPolyline(p, ellipseArc(bottom, bigR, bigB, kPi - touch, 2 * kPi + touch),
                 solidPen(c.ink, 1.8));
    drawPolyline(p, ellipseArc(bottom, bigR, bigB, touch, kPi - touch), hiddenPen(c.ink, 1.4));
    p.save();
    p.setPen(solidPen(c.ink, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(top, smallR, smallB);
    p.restore();
    drawLine(p, topLeft, onEllipse(bottom, bigR, bigB, kPi - touch), solidPen(c.ink, 1.8));
    const QPointF bottomRight = onEllipse(bottom, bigR, bigB, touch);
    drawLine(p, topRight, bottomRight, solidPen(c.slant, 2.6));

    // The height OO₁ and the lower radius run inside the body; the upper radius lies on the
    // upper base, in sight.
    drawLine(p, bottom, top, hiddenPen(c.height, 2.2));
    drawLine(p, bottom, bottom + QPointF(bigR, 0), hiddenPen(c.radius, 2.2));
    drawLine(p, top, top + QPointF(smallR, 0), solidPen(c.radius, 2.2));
    drawDot(p, bottom, c.ink);
    drawDot(p, top, c.ink);
    drawDot(p, apex, c.faint);
    drawDot(p, bottom + QPointF(bigR, 0), c.radius);
    drawDot(p, top + QPointF(smallR, 0), c.radius);

    drawMath(p, bottom + QPointF(bigR / 2, -3), QStringLiteral("R"), c.radius, c.paper,
             Qt::AlignHCenter | Qt::AlignBottom);
    drawMath(p, top + QPointF(smallR + 6, -3), QStringLiteral("r"), c.radius, c.paper,
             Qt::AlignLeft | Qt::AlignBottom);
    drawMath(p, {cx + 7, (yTop + yBottom) / 2 + 6}, QStringLiteral("h"), c.height, c.paper,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawMath(p, (topRight + bottomRight) / 2 + QPointF(10, 0), QStringLiteral("l"), c.slant,
             c.paper, Qt::AlignLeft | Qt::AlignVCenter);
    drawMath(p, bottom + QPointF(-8, 2), QStringLiteral("O"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignTop);
    drawMath(p, top + QPointF(-8, 0), QStringLiteral("O_1"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignVCenter);
    const QRectF cutText =
        drawWords(p, {cx + bigR + 10, yApex + 8}, QStringLiteral("відтятий конус"),
                  c.faintInk, c.paper, Qt::AlignLeft | Qt::AlignVCenter);
    // The pointer ends inside the cut-off cone, halfway between its axis and its right side.
    const QPointF inCutCone = apex * 0.45 + top * 0.3 + topRight * 0.25;
    drawLeader(p, {cutText.left() - 4, cutText.center().y()}, inCutCone, c.faintInk);
}

void drawSphereFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    const double r = 132;
    const double b = r * kTilt;
    const double pole = r * kUpright;
    const double cx = box.center().x() - 40;
    const double cy = box.center().y() + 8;
    const QPointF centre(cx, cy);

    p.setPen(Qt::NoPen);
    p.setBrush(ballShading(centre, r));
    p.drawEllipse(centre, r, r);

    p.setPen(axisPen(c.ink));
    p.drawLine(QPointF(cx, cy - r - 40), QPointF(cx, cy + r + 34));

    // The equator is a great circle: its plane passes through the centre. Seen from above,
    // its near half is in front and its far half behind the ball.
    QColor fill = c.section;
    fill.setAlpha(60);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(centre, r, b);
    p.setBrush(Qt::NoBrush);
    drawPolyline(p, ellipseArc(centre, r, b, kPi, 2 * kPi), solidPen(c.section.darker(115), 1.6));
    drawPolyline(p, ellipseArc(centre, r, b, 0, kPi), hiddenPen(c.sectionInk, 1.6));

    p.setPen(solidPen(c.ink, 1.8));
    p.drawEllipse(centre, r, r);

    // The poles: the upper one on the half of the sphere that faces the eye, the lower one
    // behind. The diameter between them and the radius run inside the ball.
    const QPointF a(cx, cy - pole);
    const QPointF bEnd(cx, cy + pole);
    drawLine(p, a, bEnd, hiddenPen(c.slant, 2.4));
    drawLine(p, centre, QPointF(cx + r, cy), hiddenPen(c.radius, 2.2));
    drawDot(p, centre, c.ink);
    drawDot(p, a, c.slant);
    drawDot(p, bEnd, c.slant);
    drawDot(p, QPointF(cx + r, cy), c.radius);

    drawMath(p, {cx + r / 2, cy - 3}, QStringLiteral("R"), c.radius, c.paper,
             Qt::AlignHCenter | Qt::AlignBottom);
    drawMath(p, {cx - 8, cy + 3}, QStringLiteral("O"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignTop);
    drawMath(p, a + QPointF(8, 2), QStringLiteral("A"), c.slant, c.paper,
             Qt::AlignLeft | Qt::AlignTop);
    drawMath(p, bEnd + QPointF(8, -2), QStringLiteral("B"), c.slant, c.paper,
             Qt::AlignLeft | Qt::AlignBottom);
    drawWords(p, {cx - 8, cy - r - 28}, QStringLiteral("вісь"), c.ink, c.paper,
              Qt::AlignRight | Qt::AlignVCenter);

    const QRectF circleText =
        drawWords(p, {cx + r + 18, cy + r * 0.55}, QStringLiteral("великий круг"), c.sectionInk,
                  c.paper, Qt::AlignLeft | Qt::AlignVCenter);
    drawLeader(p, {circleText.left() - 4, circleText.center().y()},
               {cx + r * 0.55, cy + b * 0.45}, c.sectionInk);
    const double diagonal = std::sqrt(0.5);
    const QRectF sphereText =
        drawWords(p, {cx + r + 18, cy - r * 0.8}, QStringLiteral("сфера"), c.ink, c.paper,
                  Qt::AlignLeft | Qt::AlignVCenter);
    drawLeader(p, {sphereText.left() - 4, sphereText.center().y()},
               {cx + r * diagonal, cy - r * diagonal}, c.ink);
}

void drawSphereSectionFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    // To scale for R = 13 and d = 5, so r = 12.
    const double r = 120;
    const double d = r * 5 / 13;
    const QPointF centre(box.center().x() + 20, box.top() + 140);
    const BallCircle cut = ballCircle(centre, r, d);
    const double b = cut.r * kTilt;

    p.setPen(Qt::NoPen);
    p.setBrush(ballShading(centre, r));
    p.drawEllipse(centre, r, r);
    p.setPen(axisPen(c.ink));
    p.drawLine(QPointF(centre.x(), centre.y() - r - 30), QPointF(centre.x(), centre.y() + r + 24));

    // The circle of the section lies on the sphere: in sight where the sphere faces the eye,
    // from one point where it touches the outline round the near side to the other.
    p.setPen(Qt::NoPen);
    p.setBrush(sectionFill(c));
    p.drawEllipse(cut.centre, cut.r, b);
    drawPolyline(p, ellipseArc(cut.centre, cut.r, b, kPi - cut.touch, 2 * kPi + cut.touch),
                 solidPen(c.section, 1.8));
    drawPolyline(p, ellipseArc(cut.centre, cut.r, b, cut.touch, kPi - cut.touch),
                 hiddenPen(c.section, 1.6));
    p.setPen(solidPen(c.ink, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);

    // The right triangle OO₁M lies inside the ball.
    const QPointF m = cut.centre + QPointF(cut.r, 0);
    drawLine(p, centre, cut.centre, hiddenPen(c.ink, 2.0));
    drawLine(p, cut.centre, m, hiddenPen(c.sectionInk, 2.2));
    drawLine(p, centre, m, hiddenPen(c.radius, 2.2));
    drawRightAngle(p, cut.centre, centre, m, 9, c.ink);
    drawDot(p, centre, c.ink);
    drawDot(p, cut.centre, c.ink);
    drawDot(p, m, c.ink);

    drawMath(p, centre + QPointF(-8, 3), QStringLiteral("O"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignTop);
    drawMath(p, cut.centre + QPointF(-8, -4), QStringLiteral("O_1"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignBottom);
    drawMath(p, m + QPointF(6, -6), QStringLiteral("M"), c.ink, c.paper,
             Qt::AlignLeft | Qt::AlignBottom);
    drawMath(p, (centre + cut.centre) / 2 + QPointF(-6, 0), QStringLiteral("d"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignVCenter);
    drawMath(p, (cut.centre + m) / 2 + QPointF(0, -3), QStringLiteral("r"), c.sectionInk, c.paper,
             Qt::AlignHCenter | Qt::AlignBottom);
    drawMath(p, (centre + m) / 2 + QPointF(6, 4), QStringLiteral("R"), c.radius, c.paper,
             Qt::AlignLeft | Qt::AlignTop);
    const QRectF sectionText =
        drawWords(p, {centre.x() - r - 30, centre.y() - r * 0.75}, QStringLiteral("переріз — круг"),
                  c.sectionInk, c.paper, Qt::AlignRight | Qt::AlignVCenter);
    drawLeader(p, {sectionText.right() + 4, sectionText.center().y()},
               cut.centre + QPointF(-cut.r * 0.6, -b * 0.2), c.sectionInk);
}

void drawTangentPlaneFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    const double r = 80;
    const QPointF centre(box.left() + 128, box.top() + 150);
    const QPointF touch(centre.x(), centre.y() - r * kUpright);

    p.setPen(Qt::NoPen);
    p.setBrush(ballShading(centre, r));
    p.drawEllipse(centre, r, r);
    p.setPen(solidPen(c.ink, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
    drawDot(p, centre, c.ink);

    // The plane through the top of the ball, a rectangle turned a little in its own plane so
    // it shows as a parallelogram. It lies above the ball and hides the top of it from the
    // eye: the outline under it and the radius to the point of contact are dashed.
    const double along = radians(25);
    const QPointF u = inPlane({0, 0}, 100 * std::cos(along), 100 * std::sin(along));
    const QPointF w = inPlane({0, 0}, -78 * std::sin(along), 78 * std::cos(along));
    const QPolygonF plane{touch + u + w, touch + u - w, touch - u - w, touch - u + w};
    p.save();
    p.setPen(solidPen(c.ink, 1.4));
    p.setBrush(QColor(214, 230, 216, 235));
    p.drawPolygon(plane);
    QPainterPath under;
    under.addPolygon(plane);
    p.setClipPath(under);
    p.setPen(hiddenPen(c.ink, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
    p.restore();
    drawLine(p, centre, touch, hiddenPen(c.radius, 2.2));
    // A line a in the plane through A; the radius OA is perpendicular to it.
    drawLine(p, touch - u * 0.8, touch + u * 0.8, solidPen(c.ink, 1.0));
    drawRightAngle(p, touch, centre, touch + u, 9, c.ink);
    drawDot(p, touch, c.ink);

    drawMath(p, touch + QPointF(-6, -4), QStringLiteral("A"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignBottom);
    drawMath(p, centre + QPointF(-8, 3), QStringLiteral("O"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignTop);
    drawMath(p, (centre + touch) / 2 + QPointF(6, 8), QStringLiteral("R"), c.radius, c.paper,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawMath(p, touch - u * 0.78 - w * 0.1, QStringLiteral("α"), c.ink, c.paper,
             Qt::AlignHCenter | Qt::AlignVCenter);
    drawMath(p, touch + u * 0.55 + QPointF(0, -1), QStringLiteral("a"), c.ink, c.paper,
             Qt::AlignHCenter | Qt::AlignBottom);
}

void drawSpherePartsFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    // Four balls side by side, each named by its letter below it.
    const double r = 58;
    const double cy = box.top() + 74;
    const double yLetter = cy + r + 20;
    const double pole = r * kUpright;
    const QColor ink = c.ink;
    const double cellWidth = box.width() / 4;
    const auto cellCentre = [&](int cell) { return box.left() + cellWidth * (cell + 0.5); };
    const auto letter = [&](int cell, const char* text) {
        drawMath(p, {cellCentre(cell), yLetter}, QString::fromUtf8(text), ink, c.paper,
                 Qt::AlignHCenter | Qt::AlignVCenter);
    };

    // The part of the ball shaded like the ball, the rest of the ball in a thin line.
    const auto shade = [&](QPointF centre, const QPolygonF& part) {
        p.save();
        p.setPen(solidPen(c.faint, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, r, r);
        QPainterPath clip;
        clip.addPolygon(part);
        p.setClipPath(clip);
        p.setPen(Qt::NoPen);
        p.setBrush(ballShading(centre, r));
        p.drawEllipse(centre, r, r);
        p.restore();
    };
    // The circle where a plane at height z cuts the sphere: in sight on the near side, hidden
    // on the far side; `face` fills it as a flat face seen from above.
    const auto rim = [&](const BallCircle& cut, bool face) {
        const double b = cut.r * kTilt;
        if (face) {
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(kFace);
            p.drawEllipse(cut.centre, cut.r, b);
            p.restore();
            drawPolyline(p, ellipseArc(cut.centre, cut.r, b, 0, 2 * kPi), solidPen(ink, 1.6));
        } else {
            drawPolyline(p, ellipseArc(cut.centre, cut.r, b, kPi - cut.touch, 2 * kPi + cut.touch),
                         solidPen(ink, 1.6));
            drawPolyline(p, ellipseArc(cut.centre, cut.r, b, cut.touch, kPi - cut.touch),
                         hiddenPen(ink, 1.3));
        }
    };
    // A height inside the ball, from the centre of a base up to `top`: dashed, with h to the
    // right of it just above its lower end, below the hidden far edge of that base.
    const QFontMetricsF metrics(serifFont(kLetterPixels, true));
    const auto height = [&](const BallCircle& base, QPointF top, QColor topDot) {
        drawLine(p, base.centre, top, hiddenPen(c.height, 2.0));
        drawDot(p, top, topDot);
        drawDot(p, base.centre, ink);
        drawMath(p, base.centre + QPointF(6, metrics.descent() + 4), QStringLiteral("h"),
                 c.height, c.paper, Qt::AlignLeft | Qt::AlignBottom);
    };
    // The height of a cap, from the centre of its base to the top of the ball.
    const auto capHeight = [&](QPointF centre, const BallCircle& cut) {
        height(cut, QPointF(centre.x(), centre.y() - pole), c.height);
    };

    // а) The segment: the cap above a plane.
    {
        const QPointF centre(cellCentre(0), cy);
        const double z = 0.3 * r;
        const BallCircle cut = ballCircle(centre, r, z);
        const double side = outlineTouch(r, z);
        QPolygonF part = circleArc(centre, r, side, kPi - side);
        part << ellipseArc(cut.centre, cut.r, cut.r * kTilt, kPi - cut.touch, 2 * kPi + cut.touch);
        shade(centre, part);
        drawPolyline(p, circleArc(centre, r, side, kPi - side), solidPen(ink, 1.8));
        rim(cut, false);
        capHeight(centre, cut);
        letter(0, "а)");
    }

    // б) The layer between two parallel planes; its upper base faces the eye.
    {
        const QPointF centre(cellCentre(1), cy);
        const double zLow = -0.32 * r;
        const double zHigh = 0.42 * r;
        const BallCircle low = ballCircle(centre, r, zLow);
        const BallCircle high = ballCircle(centre, r, zHigh);
        const double sideLow = outlineTouch(r, zLow);
        const double sideHigh = outlineTouch(r, zHigh);
        QPolygonF part =
            ellipseArc(high.centre, high.r, high.r * kTilt, high.touch, kPi - high.touch);
        part << circleArc(centre, r, kPi - sideHigh, kPi - sideLow);
        part << ellipseArc(low.centre, low.r, low.r * kTilt, kPi - low.touch, 2 * kPi + low.touch);
        part << circleArc(centre, r, sideLow, sideHigh);
        shade(centre, part);
        drawPolyline(p, circleArc(centre, r, kPi - sideHigh, kPi - sideLow), solidPen(ink, 1.8));
        drawPolyline(p, circleArc(centre, r, sideLow, sideHigh), solidPen(ink, 1.8));
        rim(high, true);
        rim(low, false);
        // The height of the layer: the distance between its planes, along the axis.
        height(low, high.centre, ink);
        letter(1, "б)");
    }

    // в) The sector of a segment smaller than half the ball: the cap and the cone from its
    // base to the centre.
    {
        const QPointF centre(cellCentre(2), cy);
        const double z = 0.55 * r;
        const BallCircle cut = ballCircle(centre, r, z);
        const double b = cut.r * kTilt;
        const double side = outlineTouch(r, z);
        // The cone's sides touch the base from the centre below: sin t = -b / distance.
        const double coneTouch = std::asin(-b / (centre.y() - cut.centre.y()));
        const QPointF coneLeft = onEllipse(cut.centre, cut.r, b, kPi - coneTouch);
        const QPointF coneRight = onEllipse(cut.centre, cut.r, b, coneTouch);
        QPolygonF part = circleArc(centre, r, side, kPi - side);
        part << ellipseArc(cut.centre, cut.r, b, kPi - cut.touch, kPi - coneTouch);
        part << centre;
        part << ellipseArc(cut.centre, cut.r, b, 2 * kPi + coneTouch, 2 * kPi + cut.touch);
        shade(centre, part);
        drawPolyline(p, circleArc(centre, r, side, kPi - side), solidPen(ink, 1.8));
        rim(cut, false);
        drawLine(p, centre, coneLeft, solidPen(ink, 1.8));
        drawLine(p, centre, coneRight, solidPen(c.radius, 2.0));
        capHeight(centre, cut);
        drawDot(p, centre, ink);
        drawMath(p, centre + QPointF(0, 3), QStringLiteral("O"), ink, c.paper,
                 Qt::AlignHCenter | Qt::AlignTop);
        drawMath(p, (centre + coneRight) / 2 + QPointF(6, 4), QStringLiteral("R"), c.radius,
                 c.paper, Qt::AlignLeft | Qt::AlignVCenter);
        letter(2, "в)");
    }

    // г) The sector of a segment larger than half the ball: the ball above a plane below the
    // centre, less the cone from the centre down to the segment's base. The hollow the cone
    // leaves opens downwards, so all of it is hidden.
    {
        const QPointF centre(cellCentre(3), cy);
        const double z = -0.45 * r;
        const BallCircle cut = ballCircle(centre, r, z);
        const double b = cut.r * kTilt;
        const double side = outlineTouch(r, z);
        // The cone's sides touch its base from the centre above: sin t = b / distance.
        const double coneTouch = std::asin(b / (cut.centre.y() - centre.y()));
        const QPointF coneLeft = onEllipse(cut.centre, cut.r, b, kPi - coneTouch);
        const QPointF coneRight = onEllipse(cut.centre, cut.r, b, coneTouch);
        QPolygonF part = circleArc(centre, r, side, kPi - side);
        part << ellipseArc(cut.centre, cut.r, b, kPi - cut.touch, 2 * kPi + cut.touch);
        shade(centre, part);
        drawPolyline(p, circleArc(centre, r, side, kPi - side), solidPen(ink, 1.8));
        rim(cut, false);
        drawLine(p, centre, coneLeft, hiddenPen(ink, 1.3));
        drawLine(p, centre, coneRight, hiddenPen(c.radius, 2.0));
        // The height of the segment, from the centre of its base up to the top of the ball.
        const QPointF top(centre.x(), centre.y() - pole);
        drawLine(p, cut.centre, top, hiddenPen(c.height, 2.0));
        drawDot(p, top, c.height);
        drawDot(p, cut.centre, ink);
        drawDot(p, centre, ink);
        drawMath(p, (centre + top) / 2 + QPointF(6, 0), QStringLiteral("h"), c.height, c.paper,
                 Qt::AlignLeft | Qt::AlignVCenter);
        drawMath(p, centre + QPointF(-6, -2), QStringLiteral("O"), ink, c.paper,
                 Qt::AlignRight | Qt::AlignBottom);
        drawMath(p, (centre + coneRight) / 2 + QPointF(2, -3), QStringLiteral("R"), c.radius,
                 c.paper, Qt::AlignHCenter | Qt::AlignBottom);
        letter(3, "г)");
    }
}

} // namespace zl
