#include "geometry/profile.h"

#include "common/number_format.h"
#include "common/rounding.h"

#include <algorithm>

#include <array>

namespace zl {

namespace {

// Cell 15 shows white but gives cream; 7 and 8 give silver and grey in that order.
constexpr std::array<Colour, 16> kGridColours = {
    kBlack, kMaroon, kGreen, kOlive, kNavy, kPurple, kTeal, kSilver,
    kGrey,  kRed,    kLime,  kYellow, kBlue, kFuchsia, kAqua, kCream,
};

// Named after the number of points the profile had before the click; from the 42nd
// point on the field is left empty.
std::string_view shapeName(int pointsBefore)
{
    switch (pointsBefore) {
    case 0: return "Точка";
    case 1: return "Відрізок";
    case 2: return "Кут";
    case 3: return "Трикутник";
    case 4: return "Чотирикутник";
    case 5: return "П'ятикутник";
    default: return pointsBefore <= 40 ? "Многокутник" : "";
    }
}

} // namespace

void ResetSurface(GeometryState& s, DrawingSurface& surface)
{
    const int w = surface.width();
    const int h = surface.height();
    surface.setBrushColour(kBlack);
    s.PointCount = 0;
    surface.Rectangle(0, 0, w, h);

    // The last line of each direction lies at or beyond the edge, as the loops stop only
    // after drawing the first coordinate that is not inside.
    for (int x = 10;; x += 10) {
        surface.setPenColour(kGridColour);
        surface.MoveTo(x, 0);
        surface.LineTo(x, h);
        if (x >= w) break;
    }
    for (int y = 10;; y += 10) {
        surface.MoveTo(0, y);
        surface.LineTo(w, y);
        if (y >= h) break;
    }

    surface.setPenColour(kYellow);
    surface.MoveTo(w / 2, 0);
    surface.LineTo(w / 2, h);
    surface.MoveTo(0, h / 2);
    surface.LineTo(w, h / 2);

    // The outer ends of each arrow head are one pixel apart (8 and 9): the picture has
    // always looked like this.
    surface.MoveTo(w / 2 - 3, 8);
    surface.LineTo(w / 2, 0);
    surface.LineTo(w / 2 + 3, 9);
    surface.MoveTo(w - 8, h / 2 - 3);
    surface.LineTo(w, h / 2);
    surface.LineTo(w - 9, h / 2 + 3);

    surface.setFontColour(kYellow);
    surface.TextOut(w / 2 - 15, 5, "Z");
    surface.TextOut(w - 10, h / 2 + 7, "Y");

    s.DrawColour = kWhite;
}

void BlankSurface(DrawingSurface& surface)
{
    surface.setBrushColour(kBlack);
    surface.Rectangle(0, 0, surface.width(), surface.height());
}

void AddProfilePoint(GeometryState& s, DrawingSurface& surface, ReadoutSink& out, int X, int Y)
{
    // The profile has room for 100 points; a further press must neither store a point
    // nor leave a half-drawn one behind.
    if (s.PointCount >= kMaxProfilePoints) return;

    out.show(Readout::ProfileShape, shapeName(s.PointCount));
    surface.setPenColour(s.DrawColour);
    ++s.PointCount;
    showInteger(out, Readout::PointCount, s.PointCount);
    showInteger(out, Readout::LastPointNumberByZ, s.PointCount);
    showInteger(out, Readout::LastPointNumberByY, s.PointCount);

    surface.Ellipse(X - 2, Y - 2, X + 2, Y + 2);
    if (!s.PenPlaced) surface.MoveTo(X, Y);
    s.PenPlaced = true;
    surface.LineTo(X, Y);

    ProfilePoint& p = s.Profile[static_cast<std::size_t>(s.PointCount - 1)];
    p.x = X - surface.width() / 2;
    p.y = surface.height() / 2 - Y;
    p.colour = s.DrawColour;
    showInteger(out, Readout::LastPointY, p.x);
    showInteger(out, Readout::LastPointZ, p.y);

    s.BodyPointCount = s.PointCount;
    s.TurnAngle = 0.0;
    s.BodyReady = false;
}

namespace {

int nearestNode(int pixel, int size)
{
    const int last = std::max(0, (size - 1) / kGridSpacing * kGridSpacing);
    const int node = roundHalfEven(static_cast<double>(pixel) / kGridSpacing) * kGridSpacing;
    return std::clamp(node, 0, last);
}

} // namespace

SurfacePixel nearestGridNode(int x, int y, int width, int height)
{
    return {nearestNode(x, width), nearestNode(y, height)};
}

Colour gridColour(int cell)
{
    if (cell < 0 || cell >= static_cast<int>(kGridColours.size())) return kBlack;
    return kGridColours[static_cast<std::size_t>(cell)];
}

void chooseGridColour(GeometryState& s, int cell)
{
    if (cell < 0 || cell >= static_cast<int>(kGridColours.size())) return;
    s.DrawColour = kGridColours[static_cast<std::size_t>(cell)];
}

void chooseDialogColour(GeometryState& s, std::optional<Colour> chosen)
{
    if (chosen) s.DrawColour = *chosen & 0xFFFFFF;
}

void Clear(GeometryState& s, DrawingSurface& surface, ReadoutSink& out)
{
    ResetSurface(s, surface);
    s.PenPlaced = false;
    s.TurnAngle = 0.0;
    s.StepCount = 0;
    s.BodyReady = false;
    out.show(Readout::ProfileShape, "");
    out.show(Readout::BodyVertexCount, "");
}

void showStepAngle(const GeometryState& s, ReadoutSink& out, std::string_view decimalSeparator)
{
    char buffer[kNumberBufferSize];
    out.show(Readout::StepAngle, formatGeneral(s.StepAngle, decimalSeparator, buffer));
}

void resetAtCreation(GeometryState& s, ReadoutSink& out)
{
    s.StepCount = 0;
    s.TurnAngle = 0.0;
    s.PointCount = 0;
    s.BodyReady = false;
    out.show(Readout::PointCount, "0");
}

} // namespace zl
