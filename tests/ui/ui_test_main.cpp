#include "ui/application.h"
#include "ui/resources_init.h"
#include "tests/turn_path_option.h"

#include <gtest/gtest.h>

#include <string>

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

// A message box or another dialog (a file, print or colour dialog) that no test closes
// would hold its test in the dialog's own loop until ctest gives up. One still open at two
// checks a second apart is an error of the test running: it fails, saying what the dialog
// is and what a box said, and the dialog is closed so that the run goes on.
void failOnForgottenBoxes(QTimer& timer)
{
    static QPointer<QDialog> seen;
    timer.setInterval(1000);
    QObject::connect(&timer, &QTimer::timeout, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog != seen) {
            seen = dialog;
            return;
        }
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        ADD_FAILURE() << "a " << dialog->metaObject()->className() << " nobody closed: \""
                      << dialog->windowTitle().toStdString() << "\""
                      << (box != nullptr ? ": " + box->text().toStdString() : std::string());
        seen = nullptr;
        dialog->reject();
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
