// The hot path of the program: one scroll step of the largest body (10000 rows of 100
// points) rewrites the tables twice and draws the body, inside one event. Measured on the
// image surface, against one QPainter::drawLine per segment, against the bare table traffic
// of the same two turns, and on each turn path. Beside it, a frame of the same body in the
// solid view, against a plain QPainter drawing of the same triangles.

#include "geometry/profile.h"
#include "geometry/sweep.h"
#include "geometry/view_turn.h"
#include "tests/geometry/null_surface.h"
#include "bench/max_body_window.h"
#include "geometry/body_picture.h"
#include "geometry/work_file.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/picture_export.h"
#include "ui/picture/image_surface.h"
#include "ui/resources_init.h"
#include "ui/picture/qt_colour.h"
#include "solid/frame_triangles.h"
#include "solid/solid_view.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <memory>
#include <string>
#include <thread>

namespace {

// The profile of the largest body: `points` points down a slanting line. With `manyColours`
// each point takes a colour of its own from the 16 of the grid, cycling, as a pupil who
// colours a profile does.
std::unique_ptr<zl::GeometryState> makeBody(int points, double stepAngle, bool manyColours = false)
{
    auto s = std::make_unique<zl::GeometryState>();
    NullSurface surface;
    NullSink out;
    s->StepAngle = stepAngle;
    zl::ResetSurface(*s, surface);
    for (int k = 0; k < points; ++k) {
        if (manyColours) zl::chooseGridColour(*s, k % 16);
        zl::AddProfilePoint(*s, surface, out, 450 + 2 * k + 50, 300 - (250 - 5 * k));
    }
    zl::RevolveOZ(*s, surface, out);
    return s;
}

using bench::kMaxBodyStep;

// ScrollBar2 steps on `path`; on the widest this processor has, as in the program, unless
// told.
void scrollSteps(benchmark::State& state, zl::GeometryState& s, zl::DrawingSurface& surface,
                 zl::TurnPath path = zl::widestTurnPath())
{
    int pos = 0;
    for (auto _ : state) {
        // Forward steps with an occasional wrap keep TurnAngle in the range a pupil reaches.
        if (++pos > 100) pos = s.LastScrollPos = 0;
        zl::scrollStep(s, surface, zl::Axis::Horizontal, zl::kScrollStepXY, pos, path);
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

// What each turn path gains: the same step on each path this processor has, drawn, and with
// nothing drawn (the turn of the tables, the projection and the choice of the segments).
// Registered in main() as BM_ScrollStepMaxBodyOn:<path> and BM_ScrollStepMaxBodyUndrawnOn:<path>.
void scrollStepMaxBodyOnPath(benchmark::State& state, zl::TurnPath path)
{
    auto s = makeBody(100, kMaxBodyStep);
    zl::ImageSurface surface;
    scrollSteps(state, *s, surface, path);
}

void scrollStepMaxBodyUndrawnOnPath(benchmark::State& state, zl::TurnPath path)
{
    auto s = makeBody(100, kMaxBodyStep);
    NullSurface surface;
    scrollSteps(state, *s, surface, path);
}

void registerTurnPaths()
{
    for (const zl::TurnPath path : zl::kTurnPaths) {
        if (!zl::hasTurnPath(path)) continue;
        const std::string name(zl::turnPathName(path));
        benchmark::RegisterBenchmark(("BM_ScrollStepMaxBodyOn:" + name).c_str(), scrollStepMaxBodyOnPath, path)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_ScrollStepMaxBodyUndrawnOn:" + name).c_str(), scrollStepMaxBodyUndrawnOnPath, path)
            ->Unit(benchmark::kMillisecond);
    }
}

void BM_ScrollStepMaxBodyManyColours(benchmark::State& state)
{
    auto s = makeBody(100, kMaxBodyStep, true);
    zl::ImageSurface surface;
    scrollSteps(state, *s, surface);
}
BENCHMARK(BM_ScrollStepMaxBodyManyColours)->Unit(benchmark::kMillisecond);

// The plain port of a forward ScrollBar2 step: two turns about the horizontal axis, each
// blanking a 900 x 601 picture and drawing every segment of the turned body with one
// QPainter::drawLine (1-pixel cosmetic pen, no antialiasing).
void qpainterSteps(benchmark::State& state, bool manyColours)
{
    auto s = makeBody(100, kMaxBodyStep, manyColours);
    QImage image(900, 601, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    double angle = 0.0;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            painter.fillRect(image.rect(), Qt::black);
            const double C = std::cos(angle);
            const double S = std::sin(angle);
            QRgb pen = 0;
            for (int r = 1; r <= s->StepCount; ++r) {
                const double* x = s->BodyX.row(r);
                double* y = s->BodyY.row(r);
                double* z = s->BodyZ.row(r);
                zl::Pixel from{};
                for (int c = 0; c < s->BodyPointCount; ++c) {
                    const double ny = C * y[c] - S * z[c];
                    z[c] = -(S * y[c] + C * z[c]);
                    y[c] = ny;
                    const QRgb colour = zl::toQRgb(s->Profile[static_cast<std::size_t>(c)].colour);
                    if (colour != pen || (r == 1 && c == 0)) {
                        painter.setPen(QPen(QColor(colour), 0));
                        pen = colour;
                    }
                    const zl::Pixel to = zl::project(900, 601, x[c], y[c]);
                    if (c > 0) painter.drawLine(from.x, from.y, to.x, to.y);
                    from = to;
                }
            }
            angle += zl::kScrollStepXY;
        }
        if (angle > 6.2) angle = 0.0;
    }
}

void BM_ScrollStepMaxBodyQPainter(benchmark::State& state) { qpainterSteps(state, false); }
BENCHMARK(BM_ScrollStepMaxBodyQPainter)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ScrollStepMaxBodyManyColoursQPainter(benchmark::State& state) { qpainterSteps(state, true); }
BENCHMARK(BM_ScrollStepMaxBodyManyColoursQPainter)->Unit(benchmark::kMillisecond)->Iterations(3);

// The table traffic of a forward ScrollBar2 step and nothing else: the two turns about the
// horizontal axis rewrite every vertex, each in a pass of its own.
void rotateTables(zl::GeometryState& s, double angle)
{
    const double C = std::cos(angle);
    const double S = std::sin(angle);
    for (int r = 1; r <= s.StepCount; ++r) {
        double* y = s.BodyY.row(r);
        double* z = s.BodyZ.row(r);
        for (int c = 0; c < s.BodyPointCount; ++c) {
            const double ny = C * y[c] - S * z[c];
            z[c] = -(S * y[c] + C * z[c]);
            y[c] = ny;
        }
    }
}

void BM_ScrollStepMaxBodyTableTraffic(benchmark::State& state)
{
    auto s = makeBody(100, kMaxBodyStep);
    double angle = 0.0;
    for (auto _ : state) {
        rotateTables(*s, angle);
        angle += zl::kScrollStepXY;
        rotateTables(*s, angle);
        angle += zl::kScrollStepXY;
        if (angle > 6.2) angle = 0.0;
        benchmark::ClobberMemory();
    }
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

// Opening a file of the largest body: reading the file, pressing its 100 points again and
// making its sweep, on the image surface.
void BM_OpenMaxBodyFile(benchmark::State& state)
{
    auto made = makeBody(100, kMaxBodyStep, true);
    const auto file = std::filesystem::temp_directory_path() / "zl_bench_largest.zorelad";
    {
        std::ofstream(file, std::ios::binary) << zl::workFileText(zl::currentWork(*made));
    }
    auto s = std::make_unique<zl::GeometryState>();
    zl::ImageSurface surface;
    NullSink out;
    for (auto _ : state) {
        const zl::PupilWork work = zl::readWorkFile(file);
        zl::openWork(*s, surface, out, work, ",");
        benchmark::ClobberMemory();
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_OpenMaxBodyFile)->Unit(benchmark::kMillisecond);

// The PDF of the largest body at its view, as "Експортувати зображення…" writes it.
void BM_PdfExportMaxBody(benchmark::State& state)
{
    auto s = makeBody(100, kMaxBodyStep, true);
    zl::ImageSurface surface;
    const auto file = std::filesystem::temp_directory_path() / "zl_bench_largest.pdf";
    for (auto _ : state) {
        exportPicture(file, surface.image(), zl::bodyPicture(*s));
        benchmark::ClobberMemory();
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_PdfExportMaxBody)->Unit(benchmark::kMillisecond)->Iterations(3);

// The main window as a pupil meets it: the largest body in many colours, and one mouse
// movement over the surface that turns it about both axes (a small diagonal step), the
// event handled and the surface painted, as a whole. Between two moves the program waits
// `idleMs` milliseconds, untimed.
void mouseTurnMaxBodyWindow(benchmark::State& state, int idleMs)
{
    TForm2 form(ZL_CONTENT_DIR);   // the language file is read at creation
    form.show();
    QWidget* image = bench::makeMaxBody(form);
    bench::MouseTurnPath path;
    bench::sendMouse(image, QEvent::MouseMove, path.x, path.y);
    for (auto _ : state) {
        path.next();
        bench::sendMouse(image, QEvent::MouseMove, path.x, path.y);
        image->repaint();
        if (idleMs > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
            state.ResumeTiming();
        }
    }
}

// The moves one after another, the tables and the picture still in the caches.
void BM_MouseTurnMaxBodyWindow(benchmark::State& state) { mouseTurnMaxBodyWindow(state, 0); }
BENCHMARK(BM_MouseTurnMaxBodyWindow)->Iterations(bench::kMouseTurnMoves)->Unit(benchmark::kMillisecond);

// The same moves 50 ms apart, as a slow hand makes them. While the program waits, its
// processor and caches go over to other work, and a move costs more than one that follows
// another at once: the part of the cost that a window system plays no part in.
void BM_MouseTurnMaxBodyWindowAfterIdle(benchmark::State& state) { mouseTurnMaxBodyWindow(state, 50); }
BENCHMARK(BM_MouseTurnMaxBodyWindowAfterIdle)->Iterations(bench::kMouseTurnMoves)->Unit(benchmark::kMillisecond);

// One frame of the solid view of the same largest body, as the mouse turns it: the view
// turned a little further at every frame from an oblique start, at 900 x 600 and the view's
// finest angular resolution, background, depth buffer, every band and the axis.
zl::PupilWork maxBodyWork()
{
    auto s = makeBody(100, kMaxBodyStep, true);
    return zl::currentWork(*s);
}

zl::SolidCamera solidStart()
{
    zl::SolidCamera camera;
    camera.turn = zl::composeTurns(zl::turnAbout(1, 0, 0, 20), zl::turnAbout(0, 1, 0, 30));
    return camera;
}

void BM_SolidFrameMaxBody(benchmark::State& state)
{
    const zl::PupilWork work = maxBodyWork();
    const zl::SolidOptions options;
    zl::SolidCamera camera = solidStart();
    const zl::SolidTurn step = zl::turnAbout(1, 1, 0, 0.5);
    zl::SolidImage image;
    image.width = 900;
    image.height = 600;
    zl::renderSolid(work, options, camera, image);   // the buffers and the mesh, once
    for (auto _ : state) {
        camera.turn = zl::composeTurns(camera.turn, step);
        zl::renderSolid(work, options, camera, image);
        benchmark::DoNotOptimize(image.pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SolidFrameMaxBody)->Unit(benchmark::kMillisecond);

// The yardstick: the same frame's triangles, each drawn with one QPainter::drawPolygon in the
// flat colour of the same light, sorted back to front so that the nearer ones cover the
// farther (the painter's algorithm, no depth buffer), on the same background.
void BM_SolidFrameMaxBodyQPainter(benchmark::State& state)
{
    const zl::PupilWork work = maxBodyWork();
    const zl::SolidOptions options;
    zl::SolidCamera camera = solidStart();
    const zl::SolidTurn step = zl::turnAbout(1, 1, 0, 0.5);
    QImage image(900, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    std::vector<zl::SolidTriangle> triangles;
    for (auto _ : state) {
        camera.turn = zl::composeTurns(camera.turn, step);
        zl::solidTriangles(work, options, camera, 900, 600, triangles);
        std::sort(triangles.begin(), triangles.end(),
                  [](const zl::SolidTriangle& a, const zl::SolidTriangle& b) { return a.depth < b.depth; });
        painter.fillRect(image.rect(), QColor(148, 152, 160));
        for (const zl::SolidTriangle& t : triangles) {
            const QPointF corners[3] = {{t.x[0], t.y[0]}, {t.x[1], t.y[1]}, {t.x[2], t.y[2]}};
            painter.setBrush(QColor::fromRgb(t.colour));
            painter.drawPolygon(corners, 3);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SolidFrameMaxBodyQPainter)->Unit(benchmark::kMillisecond)->Iterations(3);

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
    QApplication app(argc, argv);
    zl::initResources();   // the main window's pictures
    registerTurnPaths();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
