#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/resources_init.h"
#include "ui/startup.h"

#include <QIcon>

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
    app.setWindowIcon(QIcon::fromTheme(applicationId, QIcon(QStringLiteral(":/icon.png"))));
    app.setQuitOnLastWindowClosed(false);

    const auto windows = zl::createWindows();
    QObject::connect(windows->form1.get(), &TForm1::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    return app.exec();
}
