#include "ui/application.h"

#include "ui/message_box.h"

#include <exception>

namespace zl {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(applicationTitle());
    setApplicationDisplayName(applicationTitle());
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showErrorBox(QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace zl
