#include "ui/application.h"

#include "ui/message_box.h"

namespace zl {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(applicationTitle());
    setApplicationDisplayName(applicationTitle());
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    reportErrors([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace zl
