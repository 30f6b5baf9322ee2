// The figures of the cone page that show a cone cut or shaped in a particular way: the
// equilateral cone, the section parallel to the base and the section through the vertex.
#include "tools/figure_drawing.h"
#include "tools/textbook_figures.h"

#include <cmath>

namespace zl {

using namespace figure;

namespace {

// An upright cone on the page: its apex, the centre of its base, and the radius of the base.
struct Cone {
    QPointF apex;
    QPointF base;
    double a;

    double b() const { return a * kTilt; }
    // The sides touch the base ellipse where its polar line from the apex meets it, a little
    // behind the ends of the horizontal diameter: sin t = b / h.
    double touch() const { return std::asin(b() / (base.y() - apex.y())); }
    QPointF onBase(double t) const { return onEllipse(base, a, b(), t); }
    // The point of the generatrix through the base point at angle t, at `share` of its
    // length from the apex.
    QPointF onSide(double t, double share) const { return apex + (onBase(t) - apex) * share; }
};

void fillCone(QPainter& p, const Cone& cone)
{
    const double touch = cone.touch();
    QPolygonF outline{cone.apex};
    outline << ellipseArc(cone.base, cone.a, cone.b(), kPi - touch, 2 * kPi + touch);
    fillPolygon(p, outline, sideShading(cone.base.x() - cone.a, cone.base.x() + cone.a));
}

// The two sides and the near half of the base are in sight; the far half of the base is
// hidden behind the body.
void outlineCone(QPainter& p, const Cone& cone, QColor ink)
{
    const double touch = cone.touch();
    drawPolyline(p, ellipseArc(cone.base, cone.a, cone.b(), kPi - touch, 2 * kPi + touch),
                 solidPen(ink, 1.8));
    drawPolyline(p, ellipseArc(cone.base, cone.a, cone.b(), touch, kPi - touch),
                 hiddenPen(ink, 1.4));
    drawLine(p, cone.apex, cone.onBase(kPi - touch), solidPen(ink, 1.8));
    drawLine(p, cone.apex, cone.onBase(touch), solidPen(ink, 1.8));
}

void drawAxis(QPainter& p, const Cone& cone, QColor ink, double above, double below)
{
    p.save();
    p.setPen(axisPen(ink));
    p.drawLine(cone.apex - QPointF(0, above), cone.base + QPointF(0, below));
    p.restore();
}

} // namespace

void drawEquilateralConeFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    // H = R·√3; the height shows kUpright of its length.
    const double a = 80;
    const double height = a * std::sqrt(3.0) * kUpright;
    const QPointF apex(box.left() + 100, box.top() + 34);
    const Cone cone{apex, apex + QPointF(0, height), a};

    fillCone(p, cone);
    drawAxis(p, cone, c.ink, 24, 30);
    // The axial section in the plane facing the eye: its sides are the outline of the body,
    // its base the diameter across the base, behind the body.
    const QPointF left = cone.base - QPointF(a, 0);
    const QPointF right = cone.base + QPointF(a, 0);
    fillPolygon(p, QPolygonF{apex, left, right}, sectionFill(c));
    outlineCone(p, cone, c.ink);
    drawLine(p, apex, left, solidPen(c.slant, 2.2));
    drawLine(p, apex, right, solidPen(c.slant, 2.2));
    drawLine(p, left, right, hiddenPen(c.section, 1.6));
    // The angle at the base, 60° as in any equilateral triangle. Its value stands on the
    // bisector just beyond the arc, close to the corner and clear of the axis, whose angle with
    // the generatrix is 30°.
    const double slope = std::atan2(height, a);
    const double arcRadius = 24;
    drawAngleArc(p, right, arcRadius, kPi - slope, kPi, c.ink);
    drawAngleArc(p, left, arcRadius, 0, slope, c.ink);
    drawDot(p, apex, c.ink);
    drawDot(p, cone.base, c.ink);

    const double bisector = kPi - slope / 2;
    drawMath(p, right + QPointF(std::cos(bisector), -std::sin(bisector)) * (arcRadius + 20),
             QStringLiteral("60°"), c.ink, c.paper, Qt::AlignHCenter | Qt::AlignVCenter);
    drawMath(p, (apex + right) / 2 + QPointF(8, 0), QStringLiteral("l = 2R"), c.slant, c.paper,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawMath(p, apex + QPointF(-8, -2), QStringLiteral("S"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignBottom);
    const double yDimension = cone.base.y() + cone.b() + 16;
    drawLine(p, left + QPointF(0, 4), {left.x(), yDimension + 6}, solidPen(c.ink, 1.0));
    drawLine(p, right + QPointF(0, 4), {right.x(), yDimension + 6}, solidPen(c.ink, 1.0));
    drawDimension(p, {left.x(), yDimension}, {right.x(), yDimension}, c.ink);
    drawMath(p, {cone.base.x(), yDimension + 2}, QStringLiteral("2R"), c.radius, c.paper,
             Qt::AlignHCenter | Qt::AlignTop);
}

void drawConeParallelSectionFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    // To scale for R = 10, H = 15 and x = 6 of the worked example, so r = 4.
    const double unitLength = 13;
    const double bigR = 10 * unitLength;
    const double share = 6.0 / 15.0;
    const double height = 15 * unitLength * kUpright;
    const QPointF apex(box.center().x() - 70, box.top() + 36);
    const Cone cone{apex, apex + QPointF(0, height), bigR};
    const double smallR = bigR * share;
    const QPointF cut = apex + QPointF(0, height * share);
    const double smallB = smallR * kTilt;
    // The section lies on the cone's surface: its circle is in sight where the surface is,
    // from one side of the outline round the near half to the other.
    const double touch = cone.touch();

    fillCone(p, cone);
    drawAxis(p, cone, c.ink, 30, 34);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(sectionFill(c));
    p.drawEllipse(cut, smallR, smallB);
    p.restore();
    outlineCone(p, cone, c.ink);
    drawPolyline(p, ellipseArc(cut, smallR, smallB, kPi - touch, 2 * kPi + touch),
                 solidPen(c.section, 1.8));
    drawPolyline(p, ellipseArc(cut, smallR, smallB, touch, kPi - touch),
                 hiddenPen(c.section, 1.6));

    // The right triangles SOB and SO₁M: the radii and the height run inside the body, the
    // generatrix SB on its surface.
    const QPointF b = cone.base + QPointF(bigR, 0);
    const QPointF m = cut + QPointF(smallR, 0);
    drawLine(p, apex, b, solidPen(c.slant, 2.2));
    drawLine(p, apex, cone.base, hiddenPen(c.height, 2.2));
    drawLine(p, cone.base, b, hiddenPen(c.radius, 2.2));
    drawLine(p, cut, m, hiddenPen(c.radius, 2.2));
    drawRightAngle(p, cone.base, apex, b, 9, c.ink);
    drawRightAngle(p, cut, apex, m, 8, c.ink);
    for (const QPointF& point : {apex, cut, cone.base}) drawDot(p, point, c.ink);
    drawDot(p, m, c.radius);
    drawDot(p, b, c.radius);

    // x = SO₁ and H = SO, measured on the right.
    const double xDimension = b.x() + 34;
    const double hDimension = b.x() + 78;
    drawLine(p, apex + QPointF(6, 0), {hDimension + 6, apex.y()}, solidPen(c.height, 1.0));
    drawLine(p, m + QPointF(6, 0), {xDimension + 6, m.y()}, solidPen(c.height, 1.0));
    drawLine(p, b + QPointF(6, 0), {hDimension + 6, b.y()}, solidPen(c.height, 1.0));
    drawDimension(p, {xDimension, apex.y()}, {xDimension, m.y()}, c.height);
    drawDimension(p, {hDimension, apex.y()}, {hDimension, b.y()}, c.height);
    drawMath(p, {xDimension + 8, (apex.y() + m.y()) / 2}, QStringLiteral("x"), c.height, c.paper,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawMath(p, {hDimension + 8, (apex.y() + b.y()) / 2}, QStringLiteral("H"), c.height, c.paper,
             Qt::AlignLeft | Qt::AlignVCenter);

    drawMath(p, apex + QPointF(-8, -2), QStringLiteral("S"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignBottom);
    drawMath(p, cut + QPointF(5, 3), QStringLiteral("O_1"), c.ink, c.paper,
             Qt::AlignLeft | Qt::AlignTop);
    drawMath(p, cone.base + QPointF(-8, 2), QStringLiteral("O"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignTop);
    drawMath(p, m + QPointF(8, 0), QStringLiteral("M"), c.ink, c.paper,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawMath(p, b + QPointF(6, 2), QStringLiteral("B"), c.ink, c.paper,
             Qt::AlignLeft | Qt::AlignTop);
    drawMath(p, (cut + m) / 2 + QPointF(0, -2), QStringLiteral("r"), c.radius, c.paper,
             Qt::AlignHCenter | Qt::AlignBottom);
    drawMath(p, (cone.base + b) / 2 + QPointF(0, -3), QStringLiteral("R"), c.radius, c.paper,
             Qt::AlignHCenter | Qt::AlignBottom);

    const QRectF sectionText =
        drawWords(p, {box.left() + 4, cut.y() - 30}, QStringLiteral("переріз — круг"), c.sectionInk,
                  c.paper, Qt::AlignLeft | Qt::AlignVCenter);
    drawLeader(p, {sectionText.right() + 4, sectionText.center().y()},
               cut + QPointF(-smallR * 0.6, 0), c.sectionInk);
}

void drawConeVertexSectionFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    // To scale for R = 10, H = 15 and the chord MN = 16 of the worked example, so OK = 6.
    const double unitLength = 15;
    const double bigR = 10 * unitLength;
    const double height = 15 * unitLength * kUpright;
    const QPointF apex(box.center().x() - 40, box.top() + 36);
    const Cone cone{apex, apex + QPointF(0, height), bigR};
    const QPointF o = cone.base;

    // K lies 6 units from the centre towards the near right; the chord is perpendicular to OK
    // in the plane of the base, 8 units to either side of K. Both ends are on the near half,
    // and OK runs far enough across the page for the angle at K to open wide.
    const double towardsK = radians(-56);
    const auto onBasePlane = [&](double along, double across) {
        const double x = along * std::cos(towardsK) - across * std::sin(towardsK);
        const double depth = along * std::sin(towardsK) + across * std::cos(towardsK);
        return inPlane(o, x * unitLength, depth * unitLength);
    };
    const QPointF k = onBasePlane(6, 0);
    const QPointF m = onBasePlane(6, -8);
    const QPointF n = onBasePlane(6, 8);

    fillCone(p, cone);
    drawAxis(p, cone, c.ink, 28, 40);
    // The triangle SMN: its sides SM and SN lie on the near side of the lateral surface and
    // are in sight; the chord MN on the base, and SK, OK and SO inside the body, are hidden.
    fillPolygon(p, QPolygonF{apex, m, n}, sectionFill(c));
    outlineCone(p, cone, c.ink);
    drawLine(p, apex, m, solidPen(c.section, 2.0));
    drawLine(p, apex, n, solidPen(c.section, 2.0));
    drawLine(p, m, n, hiddenPen(c.section, 1.8));
    drawLine(p, apex, k, hiddenPen(c.sectionInk, 1.8));
    drawLine(p, o, k, hiddenPen(c.ink, 1.6));
    drawLine(p, apex, o, hiddenPen(c.height, 2.0));
    drawRightAngle(p, k, o, n, 8, c.ink);
    drawRightAngle(p, o, apex, k, 8, c.ink);
    // The angle φ = ∠SKO between the plane of the section and the plane of the base.
    const QPointF toO = o - k;
    const QPointF toS = apex - k;
    const double t0 = std::atan2(-toO.y(), toO.x());
    const double t1 = std::atan2(-toS.y(), toS.x());
    drawAngleArc(p, k, 18, std::min(t0, t1), std::max(t0, t1), c.ink);
    drawAngleArc(p, k, 22, std::min(t0, t1), std::max(t0, t1), c.ink);
    for (const QPointF& point : {apex, o, k, m, n}) drawDot(p, point, c.ink);

    drawMath(p, apex + QPointF(-8, -2), QStringLiteral("S"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignBottom);
    drawMath(p, o + QPointF(-8, -2), QStringLiteral("O"), c.ink, c.paper,
             Qt::AlignRight | Qt::AlignBottom);
    drawMath(p, k + QPointF(2, 6), QStringLiteral("K"), c.ink, c.paper,
             Qt::AlignLeft | Qt::AlignTop);
    drawMath(p, m + QPointF(-4, 4), QStringLiteral("M"), c.sectionInk, c.paper,
             Qt::AlignRight | Qt::AlignTop);
    drawMath(p, n + QPointF(8, 2), QStringLiteral("N"), c.sectionInk, c.paper,
             Qt::AlignLeft | Qt::AlignTop);
    // φ stands inside the angle just beyond its arcs, nearer K than O.
    const double middle = (t0 + t1) / 2;
    drawMath(p, k + QPointF(35 * std::cos(middle), -35 * std::sin(middle)), QStringLiteral("φ"),
             c.ink, c.paper, Qt::AlignHCenter | Qt::AlignVCenter);
    drawMath(p, (apex + m) / 2 + QPointF(-8, 0), QStringLiteral("l"), c.sectionInk,
             c.paper, Qt::AlignRight | Qt::AlignVCenter);
    drawMath(p, (apex + n) / 2 + QPointF(8, 0), QStringLiteral("l"), c.sectionInk,
             c.paper, Qt::AlignLeft | Qt::AlignVCenter);
}

void drawConeCylinderFigure(QPainter& p, const QRectF& box, const FigureColours& c)
{
    // Two axial sections side by side, each drawn to the scale of its worked example: the
    // outer body in the colour of sections, the inner one in ink. The sections are plane
    // figures, so no line of them is hidden.
    const double cellWidth = box.width() / 2;
    const double yBase = box.top() + 164;
    const double yLetter = box.bottom() - 12;
    const auto cellCentre = [&](int cell) { return box.left() + cellWidth * (cell + 0.5); };
    const auto outer = [&](const QPolygonF& shape) {
        p.save();
        p.setPen(solidPen(c.sectionInk, 2.0));
        p.setBrush(sectionFill(c));
        p.drawPolygon(shape);
        p.restore();
    };
    const auto inner = [&](const QPolygonF& shape) {
        p.save();
        p.setPen(solidPen(c.ink, 1.8));
        p.setBrush(kFace);
        p.drawPolygon(shape);
        p.restore();
    };
    const auto axis = [&](double x, double top) {
        p.save();
        p.setPen(axisPen(c.ink));
        p.drawLine(QPointF(x, top - 14), QPointF(x, yBase + 14));
        p.restore();
    };
    // The radius of the inner body's upper base, its letter above it.
    const auto radius = [&](QPointF from, double length, const char* name) {
        drawLine(p, from, from + QPointF(length, 0), solidPen(c.radius, 2.2));
        drawDot(p, from, c.ink);
        drawMath(p, from + QPointF(length / 2, -3), QString::fromUtf8(name), c.radius, c.paper,
                 Qt::AlignHCenter | Qt::AlignBottom);
    };
    // The radius R of the outer body's base, its letter below the base.
    const auto baseRadius = [&](double x, double length) {
        drawLine(p, {x, yBase}, {x + length, yBase}, solidPen(c.radius, 2.2));
        drawDot(p, {x, yBase}, c.ink);
        drawMath(p, {x + length / 2, yBase + 3}, QStringLiteral("R"), c.radius, c.paper,
                 Qt::AlignHCenter | Qt::AlignTop);
    };
    // The height H of the outer body, measured on its right.
    const auto outerHeight = [&](double x, double yTop, double reachTop, double reachBottom) {
        drawLine(p, {reachTop + 6, yTop}, {x + 6, yTop}, solidPen(c.height, 1.0));
        drawLine(p, {reachBottom + 6, yBase}, {x + 6, yBase}, solidPen(c.height, 1.0));
        drawDimension(p, {x, yTop}, {x, yBase}, c.height);
        drawMath(p, {x + 8, (yTop + yBase) / 2}, QStringLiteral("H"), c.height, c.paper,
                 Qt::AlignLeft | Qt::AlignVCenter);
    };
    const auto letter = [&](int cell, const char* text) {
        drawMath(p, {cellCentre(cell), yLetter}, QString::fromUtf8(text), c.ink, c.paper,
                 Qt::AlignHCenter | Qt::AlignVCenter);
    };

    // а) A cone in a cylinder, R = 7 and H = 10: the triangle's base is the rectangle's lower
    // side, its apex the middle of the upper one.
    {
        const double u = 13;
        const double x = cellCentre(0) - 14;
        const double yTop = yBase - 10 * u;
        const QRectF rectangle(QPointF(x - 7 * u, yTop), QPointF(x + 7 * u, yBase));
        outer(QPolygonF(rectangle));
        inner(QPolygonF{QPointF(x, yTop), rectangle.bottomLeft(), rectangle.bottomRight()});
        axis(x, yTop);
        baseRadius(x, 7 * u);
        drawDot(p, {x, yTop}, c.ink);
        outerHeight(rectangle.right() + 18, yTop, rectangle.right(), rectangle.right());
        letter(0, "а)");
    }

    // б) A cylinder in a cone, R = 6 and H = 9, of height h = 3 and so of radius r = 4: the
    // rectangle stands on the triangle's base, its upper corners on the triangle's sides.
    {
        const double u = 14;
        const double x = cellCentre(1) - 14;
        const QPointF apex(x, yBase - 9 * u);
        const QPolygonF triangle{apex, QPointF(x - 6 * u, yBase), QPointF(x + 6 * u, yBase)};
        const QRectF rectangle(QPointF(x - 4 * u, yBase - 3 * u), QPointF(x + 4 * u, yBase));
        outer(triangle);
        inner(QPolygonF(rectangle));
        axis(x, apex.y());
        drawDot(p, apex, c.ink);
        radius({x, yBase - 3 * u}, 4 * u, "r");
        drawLine(p, rectangle.bottomLeft(), rectangle.topLeft(), solidPen(c.height, 2.2));
        drawMath(p, {rectangle.left() + 6, rectangle.center().y() + 4}, QStringLiteral("h"),
                 c.height, c.paper, Qt::AlignLeft | Qt::AlignVCenter);
        baseRadius(x, 6 * u);
        outerHeight(x + 6 * u + 18, apex.y(), apex.x(), x + 6 * u);
        letter(1, "б)");
    }
}

} // namespace zl
