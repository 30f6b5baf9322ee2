// The main window on a real X server as a pupil turns the largest body with the mouse: the
// pointer moves over the surface through the server's XTest extension (xdotool), the
// program handles each move it is given (a turn about both axes, the surface repainted and
// put on the screen), and the program's CPU time per handled move is printed:
//     BM_MouseTurnMaxBodyOnDisplay <ms> ms   (<moves> moves handled, <paints> paints)
//     display_turn [pause]
// The pointer moves every `pause` milliseconds, 16 unless told: a pointer reported at 60 Hz,
// as a hand moving a mouse gives it. Where a move takes longer than that to handle, the
// moves that wait meanwhile reach the program as one, and the count of handled moves shows
// it. Run by bench/run on an X server of its own (tests/desktop/on_x_server).

#include "bench/max_body_window.h"
#include "ui/resources_init.h"
#include "ui/windows/Unit2.h"

#include <QApplication>
#include <QEventLoop>
#include <QEvent>
#include <QProcess>
#include <QTest>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Counts the moves that reach the surface.
class MoveCounter : public QObject {
public:
    int moves = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) ++moves;
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

double cpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The moves of BM_MouseTurnMaxBodyWindow, in screen pixels; a pause after each lets the
// program handle every move rather than only the last of a burst.
QStringList pointerPath(const QPoint& origin, int pauseMs)
{
    const QString pause = QString::number(pauseMs / 1000.0, 'f', 3);
    QStringList arguments;
    bench::MouseTurnPath path;
    for (int i = 0; i < bench::kMouseTurnMoves; ++i) {
        path.next();
        arguments << QStringLiteral("mousemove") << QString::number(origin.x() + path.x)
                  << QString::number(origin.y() + path.y) << QStringLiteral("sleep") << pause;
    }
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zl::initResources();
    const int pauseMs = argc > 1 ? std::atoi(argv[1]) : 16;
    if (pauseMs <= 0 || pauseMs > 1000) {
        std::fprintf(stderr, "display_turn: the pause between moves is 1 to 1000 milliseconds\n");
        return 2;
    }

    TForm2 form(ZL_CONTENT_DIR);
    form.showMaximizedOnWorkArea();
    if (!QTest::qWaitForWindowExposed(&form, 10000)) {
        std::fprintf(stderr, "display_turn: the main window was not shown\n");
        return 2;
    }
    QWidget* image = bench::makeMaxBody(form);
    QTest::qWait(500);   // the sweep's picture on the screen, the window manager done

    MoveCounter counter;
    image->installEventFilter(&counter);
    const QPoint origin = image->mapToGlobal(QPoint(0, 0));
    // The first move places the pointer; the turns start with the second.
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(origin.x() + bench::kMouseTurnStart),
                       QString::number(origin.y() + bench::kMouseTurnStart)});
    QTest::qWait(300);
    counter.moves = 0;
    counter.paints = 0;

    QProcess pointer;
    QEventLoop untilMoved;
    QObject::connect(&pointer, &QProcess::finished, &untilMoved, &QEventLoop::quit);
    QObject::connect(&pointer, &QProcess::errorOccurred, &untilMoved, &QEventLoop::quit);
    const double cpuBefore = cpuMilliseconds();
    pointer.start(QStringLiteral("xdotool"), pointerPath(origin, pauseMs));
    untilMoved.exec();
    QTest::qWait(200);   // the last moves handled
    const double cpu = cpuMilliseconds() - cpuBefore;
    if (counter.moves == 0) {
        std::fprintf(stderr, "display_turn: no move reached the surface\n");
        return 2;
    }
    std::printf("BM_MouseTurnMaxBodyOnDisplay %.3f ms   (%d moves handled, %d paints)\n",
                cpu / counter.moves, counter.moves, counter.paints);
    return 0;
}
