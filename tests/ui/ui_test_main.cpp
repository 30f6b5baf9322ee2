#include "ui/application.h"
#include "ui/resources_init.h"
#include "tests/turn_path_option.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

// A message box that no test closes would hold its test in the box's own loop until ctest
// gives up. One still open at two checks a second apart is an error of the test running:
// it fails, saying what the box said, and the box is closed so that the run goes on.
void failOnForgottenBoxes(QTimer& timer)
{
    static QPointer<QMessageBox> seen;
    timer.setInterval(1000);
    QObject::connect(&timer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box != seen) {
            seen = box;
            return;
        }
        ADD_FAILURE() << "a message box nobody closed: \"" << box->windowTitle().toStdString() << "\": "
                      << box->text().toStdString();
        seen = nullptr;
        box->reject();
    });
    timer.start();
}

} // namespace

// The window tests need one application object for the whole program: the program's own,
// so that errors escaping a handler reach the error box as they do in the program.
int main(int argc, char** argv)
{
#ifdef _WIN32
    // Wine hands no QT_* variable to a Windows program; its runner passes the platform so.
    if (qEnvironmentVariableIsSet("ZL_QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", qgetenv("ZL_QT_QPA_PLATFORM"));
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    zl::Application app(argc, argv);
    zl::initResources();
    QTimer boxWatch;
    failOnForgottenBoxes(boxWatch);
    testing::InitGoogleTest(&argc, argv);
    zl::test::applyTurnPathOption(argc, argv);
    return RUN_ALL_TESTS();
}
