#pragma once

// The projection, pens, labels and shapes that every figure of the textbook pages is drawn
// with, so the three pages look alike.

#include "tools/textbook_figures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>

#include <array>
#include <cmath>

namespace zl::figure {

inline constexpr double kPi = 3.14159265358979323846;
// The eye looks down on a figure at the angle whose sine is kTilt: a horizontal circle of
// radius r shows as an ellipse with half-axes r and r·kTilt, and a vertical segment keeps
// kUpright of its length. The poles of a ball therefore lie kUpright·R from its centre,
// inside the outline.
inline constexpr double kTilt = 0.28;
inline const double kUpright = std::sqrt(1 - kTilt * kTilt);
// tan of that angle: a horizontal circle at height z in a ball touches the ball's outline
// where its depth is z·kSlope.
inline const double kSlope = kTilt / kUpright;

// The size of the letters that name points and segments.
inline constexpr int kLetterPixels = 21;

inline const QColor kFace(226, 236, 248);     // a flat face seen from above
inline const QColor kUnrolled(214, 228, 244); // a lateral surface unrolled into the plane

[[nodiscard]] double radians(double degrees);

// Angle t runs counter-clockwise as seen from above the base; t in (0, pi) is the far half of
// the ellipse, which lies higher on the page.
[[nodiscard]] QPointF onEllipse(QPointF centre, double a, double b, double t);
[[nodiscard]] QPolygonF ellipseArc(QPointF centre, double a, double b, double t0, double t1);
// The outline of a ball is a circle; angles as above, 0 to the right, pi/2 at the top.
[[nodiscard]] QPolygonF circleArc(QPointF centre, double r, double t0, double t1);
// A point in the horizontal plane through `centre`: x to the right, depth away from the eye.
[[nodiscard]] QPointF inPlane(QPointF centre, double x, double depth);
[[nodiscard]] QPointF unit(QPointF v);

[[nodiscard]] QPen solidPen(QColor colour, double width);
// Hidden lines: the dashes keep about the same length in pixels whatever the width.
[[nodiscard]] QPen hiddenPen(QColor colour, double width);
[[nodiscard]] QPen axisPen(QColor colour);
// Dots: what is not part of the body shown, so they are not taken for hidden edges.
[[nodiscard]] QPen faintPen(QColor colour);

[[nodiscard]] QFont serifFont(double pixels, bool italic);

// A label set the way formulas are set: letters italic, digits and signs upright, π in the
// sans-serif face (the serif one is hard to tell from п), and "_x" a subscript at two thirds
// of the size, which at 21 pixels still leaves it 14. It is placed by `align` around
// `anchor` (AlignLeft: the text starts at the anchor, AlignBottom: the text ends above it,
// ...) with a rim of paper colour, so it stays readable where it crosses a line. Returns the
// rectangle it takes.
QRectF drawMath(QPainter& p, QPointF anchor, const QString& text, QColor colour, QColor paper,
                Qt::Alignment align);
// Words in the sans-serif face at the least size, placed as drawMath places a label.
QRectF drawWords(QPainter& p, QPointF anchor, const QString& text, QColor colour, QColor paper,
                 Qt::Alignment align);

void drawDot(QPainter& p, QPointF at, QColor colour);
void drawLine(QPainter& p, QPointF from, QPointF to, const QPen& pen);
void drawPolyline(QPainter& p, const QPolygonF& line, const QPen& pen);
void fillPolygon(QPainter& p, const QPolygonF& area, const QBrush& brush);
// A thin line from a label to the thing it names, ending in a small dot.
void drawLeader(QPainter& p, QPointF from, QPointF to, QColor colour);
void drawArrowHead(QPainter& p, QPointF tip, QPointF from, QColor colour);
// A dimension line with arrows at both ends.
void drawDimension(QPainter& p, QPointF from, QPointF to, QColor colour);
// A vertical dimension line with short extension lines reaching back to the measured points
// on the left.
void drawVerticalDimension(QPainter& p, double x, double y0, double y1, double reachLeft,
                           QColor colour);
// The mark of a right angle at `corner` between the directions to `a` and to `b`; in the
// projection it is a small parallelogram, as the angle itself is.
void drawRightAngle(QPainter& p, QPointF corner, QPointF a, QPointF b, double size, QColor colour);
// An arc marking the angle at `centre` from direction t0 to t1 (counter-clockwise, radians).
void drawAngleArc(QPainter& p, QPointF centre, double radius, double t0, double t1, QColor colour);

[[nodiscard]] QLinearGradient sideShading(double left, double right);
[[nodiscard]] QRadialGradient ballShading(QPointF centre, double r);
[[nodiscard]] QColor sectionFill(const FigureColours& c);

// An upright cylinder by the centres of its bases and its radius on the page.
struct Cylinder {
    double cx;
    double yTop;
    double yBottom;
    double a;

    double b() const { return a * kTilt; }
    QPointF top() const { return {cx, yTop}; }
    QPointF bottom() const { return {cx, yBottom}; }
    QPointF onTop(double t) const { return onEllipse(top(), a, b(), t); }
    QPointF onBottom(double t) const { return onEllipse(bottom(), a, b(), t); }
};

// The shaded body and its upper base, seen from above.
void fillCylinder(QPainter& p, const Cylinder& cyl);
// The edges: the upper base and the near half of the lower one are in sight, the far half of
// the lower base is hidden behind the body.
void outlineCylinder(QPainter& p, const Cylinder& cyl, QColor ink);

// A horizontal circle of a ball: its centre and radius on the page, and the angle where it
// touches the ball's outline (the part of it with depth below that is in front).
struct BallCircle {
    QPointF centre;
    double r;
    double touch;
};

[[nodiscard]] BallCircle ballCircle(QPointF ballCentre, double radius, double z);
// The angle on the ball's outline where the circle at height z touches it, on the right.
[[nodiscard]] double outlineTouch(double radius, double z);

// The edges of a four-cornered section of a cylinder, walked from corner to corner: the
// first two in sight, drawn solid, the last two behind the body, dashed.
void drawSectionEdges(QPainter& p, const FigureColours& c, const std::array<QPointF, 4>& corners,
                      double visibleWidth);

} // namespace zl::figure
