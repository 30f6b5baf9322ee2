// The hot path of the program: one scroll step of the largest body (10000 rows of 100
// points) rewrites the tables twice and draws the body, inside one event. Measured on the
// image surface, against one QPainter::drawLine per segment, and against the bare table
// traffic of the same two turns.

#include "geometry/profile.h"
#include "geometry/sweep.h"
#include "geometry/view_turn.h"
#include "ui/image_surface.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

class NullSink : public zl::ReadoutSink {
public:
    void Show(zl::Readout, std::string_view) override {}
};

// Records nothing and draws nothing: what remains is the table traffic.
class NullSurface : public zl::DrawingSurface {
public:
    void Rectangle(int, int, int, int) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void TextOut(int, int, std::string_view) override {}
    void setPenColour(zl::Colour) override {}
    void setBrushColour(zl::Colour) override {}
    void setFontColour(zl::Colour) override {}
    [[nodiscard]] int width() const override { return 900; }
    [[nodiscard]] int height() const override { return 601; }
};

// The plain port: every segment one QPainter::drawLine with a 1-pixel cosmetic pen.
class PainterSurface : public zl::DrawingSurface {
public:
    PainterSurface() : m_image(900, 601, QImage::Format_RGB32) { m_image.fill(Qt::black); }
    void Rectangle(int x1, int y1, int x2, int y2) override
    {
        QPainter p(&m_image);
        p.fillRect(x1, y1, x2 - x1, y2 - y1, QColor(zl::ImageSurface::toRgb(m_brush)));
    }
    void MoveTo(int x, int y) override { m_pos = {x, y}; }
    void LineTo(int x, int y) override
    {
        QPainter p(&m_image);
        p.setPen(QPen(QColor(zl::ImageSurface::toRgb(m_pen)), 0));
        p.drawLine(m_pos.x, m_pos.y, x, y);
        m_pos = {x, y};
    }
    void Ellipse(int, int, int, int) override {}
    void TextOut(int, int, std::string_view) override {}
    void setPenColour(zl::Colour c) override { m_pen = c; }
    void setBrushColour(zl::Colour c) override { m_brush = c; }
    void setFontColour(zl::Colour) override {}
    [[nodiscard]] int width() const override { return 900; }
    [[nodiscard]] int height() const override { return 601; }

private:
    QImage m_image;
    zl::Pixel m_pos{0, 0};
    zl::Colour m_pen = zl::kBlack;
    zl::Colour m_brush = zl::kBlack;
};

std::unique_ptr<zl::GeometryState> makeBody(int points, double stepAngle)
{
    auto s = std::make_unique<zl::GeometryState>();
    NullSurface surface;
    NullSink out;
    s->StepAngle = stepAngle;
    zl::ResetSurface(*s, surface);
    for (int k = 0; k < points; ++k) {
        zl::AddProfilePoint(*s, surface, out, 450 + 2 * k + 50, 300 - (250 - 5 * k));
    }
    zl::RevolveOZ(*s, surface, out);
    return s;
}

constexpr double kMaxBodyStep = 0.00062832;

void scrollSteps(benchmark::State& state, zl::GeometryState& s, zl::DrawingSurface& surface)
{
    int pos = 0;
    for (auto _ : state) {
        // Forward steps with an occasional wrap keep TurnAngle in the range a pupil reaches.
        if (++pos > 100) pos = s.LastScrollPos = 0;
        zl::ScrollStep(s, surface, zl::TurnAxis::X, zl::kScrollStepXY, pos);
        benchmark::ClobberMemory();
    }
}

void BM_ScrollStepMaxBody(benchmark::State& state)
{
    auto s = makeBody(100, kMaxBodyStep);
    zl::ImageSurface surface;
    scrollSteps(state, *s, surface);
}
BENCHMARK(BM_ScrollStepMaxBody)->Unit(benchmark::kMillisecond);

void BM_ScrollStepMaxBodyQPainter(benchmark::State& state)
{
    auto s = makeBody(100, kMaxBodyStep);
    PainterSurface surface;
    // Two drawn turns per step, each blanking the picture: the plain port of the event.
    for (auto _ : state) {
        zl::TurnX(*s, surface);
        s->TurnAngle += zl::kScrollStepXY;
        zl::TurnX(*s, surface);
        s->TurnAngle += zl::kScrollStepXY;
    }
}
BENCHMARK(BM_ScrollStepMaxBodyQPainter)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ScrollStepMaxBodyTableTraffic(benchmark::State& state)
{
    auto s = makeBody(100, kMaxBodyStep);
    NullSurface surface;
    scrollSteps(state, *s, surface);
}
BENCHMARK(BM_ScrollStepMaxBodyTableTraffic)->Unit(benchmark::kMillisecond);

void BM_SweepMaxBody(benchmark::State& state)
{
    auto s = makeBody(100, kMaxBodyStep);
    zl::ImageSurface surface;
    NullSink out;
    for (auto _ : state) zl::RevolveOZ(*s, surface, out);
}
BENCHMARK(BM_SweepMaxBody)->Unit(benchmark::kMillisecond);

void BM_ScrollStepTypicalBody(benchmark::State& state)
{
    auto s = makeBody(5, zl::kStartStepAngle);
    zl::ImageSurface surface;
    scrollSteps(state, *s, surface);
}
BENCHMARK(BM_ScrollStepTypicalBody)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
