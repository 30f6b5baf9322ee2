#include "ui/application.h"
#include "ui/qt_path.h"
#include "ui/resources_init.h"
#include "ui/startup.h"
#include "ui/windows/Unit2.h"

#include <QIcon>
#include <QStringList>
#include <QTimer>
#if defined(__linux__)
#include <malloc.h>
#endif

// The program's start and end. zl::createWindows makes the windows and wires the run: when
// the splash's gauge is full the main window shows, and closing the main window closes the
// splash. The one event loop below runs the whole program, the splash and the main window
// alike, and ends with exit code 0 at Windows::programEnded: the splash has closed, by its
// close box before the hand-over or with the main window after it.
int main(int argc, char** argv)
{
    zl::Application app(argc, argv);
    zl::initResources();
    // The menu entry and the icon theme know the program by its application id; the
    // window system matches the windows to them through it (X11 and Wayland alike). The
    // built-in icon stands in where the theme has none.
    const QString applicationId = QStringLiteral("io.github.zorelad.Zorelad");
    QGuiApplication::setDesktopFileName(applicationId);
    app.setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    app.setQuitOnLastWindowClosed(false);

    const auto windows = zl::createWindows();
    // The one argument, what Qt leaves of the command line, is a file of the pupil's work.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 2) windows->form2->openWork(zl::stdPath(arguments[1]));
    // Finding the icon in the theme reads the theme's whole index, a tenth of the start-up:
    // it waits until the splash is on the screen. Then the memory that the start-up used
    // and freed goes back to the system.
    QTimer::singleShot(0, &app, [&app, applicationId] {
        if (QIcon::hasThemeIcon(applicationId)) app.setWindowIcon(QIcon::fromTheme(applicationId));
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    });
    QObject::connect(windows.get(), &zl::Windows::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    return app.exec();
}
