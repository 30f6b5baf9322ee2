#include "geometry/profile.h"
#include "geometry/rotation_formulas.h"
#include "geometry/sweep.h"
#include "geometry/view_turn.h"
#include "ui/picture/image_surface.h"
#include "tests/turn_path_option.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <random>
#include <string>

// The turns draw a body with tricks that leave parts of the drawing out, and turn it two or
// four vertices at a time. Whatever they are, the picture, the tables and the drawing state
// after every turn, scroll step and mouse movement must equal those of the plain drawing
// below, which maps every vertex with the formulas of geometry/rotation_formulas.h, one at a
// time in plain doubles, and draws every segment in order, through the same rasterizer. The
// formulas themselves are checked against numbers worked out by hand (geometry_tests).
namespace {

using zl::GeometryState;
using zl::ImageSurface;
using zl::Axis;

// The plain turn: blank, white pen, and for every row and every vertex in order the
// turned vertex is written back and a line drawn to it in its point's colour.
void plainTurn(GeometryState& s, ImageSurface& surface, Axis axis)
{
    zl::BlankSurface(surface);
    surface.setPenColour(zl::kWhite);
    if (zl::isPastFullTurn(s.TurnAngle)) s.TurnAngle = 0.0;
    if (s.StepCount < 1) return;
    s.PenPlaced = true;
    const double C = std::cos(s.TurnAngle);
    const double S = std::sin(s.TurnAngle);
    for (int r = 1; r <= s.StepCount; ++r) {
        for (int c = 1; c <= s.BodyPointCount; ++c) {
            double x = s.BodyX.at(r, c);
            double y = s.BodyY.at(r, c);
            double z = s.BodyZ.at(r, c);
            zl::turnVertex(axis, x, y, z, C, S);
            surface.setPenColour(s.Profile[static_cast<std::size_t>(c - 1)].colour);
            const zl::Pixel p = zl::project(surface, x, y);
            if (c == 1) surface.MoveTo(p.x, p.y);
            surface.LineTo(p.x, p.y);
            s.BodyX.at(r, c) = x;
            s.BodyY.at(r, c) = y;
            s.BodyZ.at(r, c) = z;
        }
    }
}

void plainStep(GeometryState& s, ImageSurface& surface, Axis axis, double delta)
{
    plainTurn(s, surface, axis);
    s.TurnAngle += delta;
    plainTurn(s, surface, axis);
    s.TurnAngle += delta;
}

void plainScroll(GeometryState& s, ImageSurface& surface, Axis axis, double delta, int position)
{
    if (position > s.LastScrollPos) plainStep(s, surface, axis, delta);
    if (position < s.LastScrollPos) plainStep(s, surface, axis, -delta);
    s.LastScrollPos = position;
}

void plainMouseMove(GeometryState& s, ImageSurface& surface, int X, int Y)
{
    if (!s.BodyReady) return;
    if (zl::isPastFullTurn(s.TurnAngle) || zl::isPastMinusFullTurn(s.TurnAngle)) {
        s.TurnAngle = 0.0;
    }
    const int LX = s.LastMouseX;
    const int LY = s.LastMouseY;
    if (Y > LY && LX - 5 < X && X < LX + 5) plainStep(s, surface, Axis::Horizontal, 0.05);
    if (Y < LY && LX - 5 < X && X < LX + 5) plainStep(s, surface, Axis::Horizontal, -0.05);
    if (X > LX && LY - 5 < Y && Y < LY + 5) plainStep(s, surface, Axis::Vertical, -0.05);
    if (X < LX && LY - 5 < Y && Y < LY + 5) plainStep(s, surface, Axis::Vertical, 0.05);
    s.LastMouseX = X;
    s.LastMouseY = Y;
}

struct NoReadouts : zl::ReadoutSink {
    void show(zl::Readout, std::string_view) override {}
};

// The program's state and picture beside the plain one, made from the same clicks.
struct Pair {
    std::unique_ptr<GeometryState> program = std::make_unique<GeometryState>();
    std::unique_ptr<GeometryState> plain = std::make_unique<GeometryState>();
    ImageSurface programSurface;
    ImageSurface plainSurface;
    NoReadouts out;

    template <typename Step>
    void both(Step step)
    {
        step(*program, programSurface);
        step(*plain, plainSurface);
    }
};

::testing::AssertionResult same(Pair& p)
{
    const GeometryState& a = *p.program;
    const GeometryState& b = *p.plain;
    if (a.TurnAngle != b.TurnAngle) return ::testing::AssertionFailure() << "TurnAngle differs";
    if (a.PenPlaced != b.PenPlaced) return ::testing::AssertionFailure() << "PenPlaced differs";
    for (int r = 1; r <= a.StepCount; ++r) {
        for (int c = 1; c <= a.BodyPointCount; ++c) {
            if (a.BodyX.at(r, c) != b.BodyX.at(r, c) || a.BodyY.at(r, c) != b.BodyY.at(r, c)
                || a.BodyZ.at(r, c) != b.BodyZ.at(r, c)) {
                return ::testing::AssertionFailure() << "tables differ at row " << r << ", column " << c;
            }
        }
    }
    if (p.programSurface.image() != p.plainSurface.image()) {
        return ::testing::AssertionFailure() << "pictures differ";
    }
    if (p.programSurface.position() != p.plainSurface.position()) {
        return ::testing::AssertionFailure() << "the pen stands elsewhere";
    }
    // The pen colour shows in a line drawn with it; the next turn blanks the surface.
    p.programSurface.LineTo(3, 3);
    p.plainSurface.LineTo(3, 3);
    if (p.programSurface.image() != p.plainSurface.image()) {
        return ::testing::AssertionFailure() << "the pen has another colour";
    }
    return ::testing::AssertionSuccess();
}

struct Scenario {
    unsigned seed;
    friend void PrintTo(const Scenario& c, std::ostream* os) { *os << "seed " << c.seed; }
};

class TurnDrawing : public testing::TestWithParam<Scenario> {};

TEST_P(TurnDrawing, EqualsThePlainDrawingAfterEveryStep)
{
    std::mt19937 random(GetParam().seed);
    const auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Pair p;

    // A profile: any number of points anywhere, in runs of one colour or a colour each,
    // dense or sparse, swept about any axis.
    const int points = uniform(1, zl::kMaxProfilePoints);
    const int runLength = uniform(1, 8);
    const int spread = uniform(3, 300);
    int x = uniform(0, 899);
    int y = uniform(0, 600);
    int cell = uniform(0, 15);
    for (int i = 0; i < points; ++i) {
        if (i % runLength == 0) cell = uniform(0, 15);
        x = std::clamp(x + uniform(-spread, spread), 0, 899);
        y = std::clamp(y + uniform(-spread, spread), 0, 600);
        p.both([&](GeometryState& s, ImageSurface& surface) {
            zl::chooseGridColour(s, cell);
            zl::AddProfilePoint(s, surface, p.out, x, y);
        });
    }
    const double stepAngle = std::uniform_real_distribution<double>(0.004, 0.4)(random);
    const int axis = uniform(0, 2);
    p.both([&](GeometryState& s, ImageSurface& surface) {
        s.StepAngle = stepAngle;
        if (axis == 0) zl::RevolveOX(s, surface, p.out);
        if (axis == 1) zl::RevolveOY(s, surface, p.out);
        if (axis == 2) zl::RevolveOZ(s, surface, p.out);
    });
    ASSERT_TRUE(same(p));

    // Then turns, scroll events and mouse movements in any order.
    for (int event = 0; event < 12; ++event) {
        SCOPED_TRACE("event " + std::to_string(event));
        const int kind = uniform(0, 2);
        if (kind == 0) {
            // A turn of its own, as the hidden buttons make one, from any angle.
            const double angle = std::uniform_real_distribution<double>(-7.0, 7.0)(random);
            p.program->TurnAngle = angle;
            p.plain->TurnAngle = angle;
            const auto turnAxis = static_cast<Axis>(uniform(0, 2));
            if (turnAxis == Axis::Horizontal) zl::TurnX(*p.program, p.programSurface, zl::test::turnPath());
            if (turnAxis == Axis::Vertical) zl::TurnY(*p.program, p.programSurface, zl::test::turnPath());
            if (turnAxis == Axis::Depth) zl::TurnZ(*p.program, p.programSurface, zl::test::turnPath());
            plainTurn(*p.plain, p.plainSurface, turnAxis);
        } else if (kind == 1) {
            const auto bar = static_cast<Axis>(uniform(0, 2));
            const double delta = bar == Axis::Depth ? zl::kScrollStepZ : zl::kScrollStepXY;
            const int position = uniform(0, 100);
            zl::scrollStep(*p.program, p.programSurface, bar, delta, position, zl::test::turnPath());
            plainScroll(*p.plain, p.plainSurface, bar, delta, position);
        } else {
            // Small movements near the last pixel, so that most of them turn.
            const int mx = std::clamp(p.program->LastMouseX + uniform(-6, 6), 0, 899);
            const int my = std::clamp(p.program->LastMouseY + uniform(-6, 6), 0, 600);
            zl::mouseMoveOverSurface(*p.program, p.programSurface, p.out, mx, my, zl::test::turnPath());
            plainMouseMove(*p.plain, p.plainSurface, mx, my);
        }
        ASSERT_TRUE(same(p));
    }
}

INSTANTIATE_TEST_SUITE_P(RandomBodies, TurnDrawing,
                         testing::Values(Scenario{1}, Scenario{2}, Scenario{3}, Scenario{4}, Scenario{5},
                                         Scenario{6}, Scenario{7}, Scenario{8}, Scenario{9}, Scenario{10},
                                         Scenario{11}, Scenario{12}),
                         [](const auto& info) { return "Seed" + std::to_string(info.param.seed); });

} // namespace
