#include "geometry/development_sheet.h"

#include "common/pi_value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zl {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// A point on a circle about the origin; angles from the upward vertical, clockwise.
SheetPoint onCircle(double radius, double degrees)
{
    return {radius * std::sin(degrees * kDegree), -radius * std::cos(degrees * kDegree)};
}

// The arc from -angle/2 to angle/2, in steps of at most a degree.
std::vector<SheetPoint> arc(double radius, double angle, bool backwards)
{
    const int steps = std::max(8, static_cast<int>(std::ceil(angle)));
    std::vector<SheetPoint> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = backwards ? steps - i : i;
        points.push_back(onCircle(radius, -angle / 2 + angle * t / steps));
    }
    return points;
}

// A flap along the edge from `a` to `b`, on the left of the way from a to b as the sheet is
// seen (y grows downwards): outside a piece whose outline runs clockwise past that edge.
std::vector<SheetPoint> glueTab(SheetPoint a, SheetPoint b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return {};
    const double nx = dy / length * kGlueTabWidth;
    const double ny = -dx / length * kGlueTabWidth;
    const double inset = std::min(kGlueTabWidth, length / 4) / length;
    return {a, {a.x + dx * inset + nx, a.y + dy * inset + ny}, {b.x - dx * inset + nx, b.y - dy * inset + ny}, b};
}

SheetMeasure measure(SheetMeasure::Kind kind, double value) { return {kind, PiValue::approximate(value)}; }

struct Box {
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    void include(const std::vector<SheetPoint>& points)
    {
        for (const SheetPoint& p : points) {
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
    }
};

// The sheet at 1 cell = `mm` millimetres, before it is moved to the origin.
DevelopmentSheet layOut(const Piece& piece, double mm)
{
    const Development& d = piece.development;
    DevelopmentSheet sheet;
    using Shape = Development::Shape;
    using Kind = SheetMeasure::Kind;
    switch (d.shape) {
    case Shape::Rectangle: {
        const double w = d.width.value * mm;
        const double h = d.height * mm;
        sheet.outline = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        sheet.glueTabs.push_back(glueTab({w, 0}, {w, h}));
        sheet.measures = {{Kind::Circumference, d.width}, measure(Kind::Height, d.height)};
        break;
    }
    case Shape::Sector: {
        const double l = d.outerRadius * mm;
        sheet.outline = arc(l, d.angle, false);
        sheet.outline.insert(sheet.outline.begin(), SheetPoint{0, 0});
        sheet.glueTabs.push_back(glueTab({0, 0}, onCircle(l, -d.angle / 2)));
        sheet.measures = {measure(Kind::Slant, d.outerRadius), measure(Kind::Angle, d.angle)};
        break;
    }
    case Shape::RingSector: {
        const double outer = d.outerRadius * mm;
        const double inner = d.innerRadius * mm;
        sheet.outline = arc(outer, d.angle, false);
        const std::vector<SheetPoint> back = arc(inner, d.angle, true);
        sheet.outline.insert(sheet.outline.end(), back.begin(), back.end());
        sheet.glueTabs.push_back(glueTab(onCircle(inner, -d.angle / 2), onCircle(outer, -d.angle / 2)));
        sheet.measures = {measure(Kind::Radius, d.outerRadius), measure(Kind::InnerRadius, d.innerRadius),
                          measure(Kind::Angle, d.angle)};
        break;
    }
    case Shape::Disc:
    case Shape::Ring: {
        sheet.outline = arc(d.outerRadius * mm, 360, false);
        sheet.outline.pop_back();
        sheet.measures = {measure(Kind::Radius, d.outerRadius)};
        if (d.shape == Shape::Ring) {
            sheet.innerOutline = arc(d.innerRadius * mm, 360, true);
            sheet.innerOutline.pop_back();
            sheet.measures.push_back(measure(Kind::InnerRadius, d.innerRadius));
        }
        break;
    }
    }
    return sheet;
}

} // namespace

DevelopmentSheet developmentSheet(const Piece& piece, double width, double height)
{
    for (int reduction = 1;; ++reduction) {
        DevelopmentSheet sheet = layOut(piece, kMillimetresPerCell / reduction);
        Box box;
        box.include(sheet.outline);
        for (const auto& tab : sheet.glueTabs) box.include(tab);
        const double w = box.right - box.left;
        const double h = box.bottom - box.top;
        // A piece of no size, or one that would need more than a hundredfold, is drawn as
        // it comes rather than searched for without end.
        if ((w <= width && h <= height) || reduction >= 100 || !(w > 0 || h > 0)) {
            const auto move = [&](std::vector<SheetPoint>& points) {
                for (SheetPoint& p : points) p = {p.x - box.left, p.y - box.top};
            };
            move(sheet.outline);
            move(sheet.innerOutline);
            for (auto& tab : sheet.glueTabs) move(tab);
            sheet.reduction = reduction;
            sheet.width = w;
            sheet.height = h;
            return sheet;
        }
    }
}

} // namespace zl
