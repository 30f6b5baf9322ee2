#include "ui/application.h"
#include "ui/qt_path.h"
#include "ui/resources_init.h"
#include "ui/startup.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"

#include <QIcon>
#include <QStringList>
#include <QTimer>
#if defined(__linux__)
#include <malloc.h>
#endif

// The splash window owns the program's lifetime: when it closes, before or after the main
// window has run, the program ends with exit code 0.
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
    QObject::connect(windows->form1.get(), &TForm1::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // This loop runs the splash. The main window's own loop runs inside it: when the gauge is
    // full the splash hides, and its hide event (TForm1::FormHide) shows the main window and
    // waits in TForm2::showModal until it closes; then the splash closes and programEnded
    // ends this loop.
    return app.exec();
}
