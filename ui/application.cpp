#include "ui/application.h"

#include "ui/accessible_tree.h"
#include "ui/form_fonts.h"
#include "ui/message_box.h"

#include <QLibraryInfo>

namespace zl {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // The name, not a display name: Qt appends a display name to every window title,
    // and the windows show their own captions exactly.
    setApplicationName(applicationTitle());
    prepareFormFaces();
    // Without Qt's translations installed, its texts stay English; nothing else changes.
    if (m_qtTexts.load(QStringLiteral("qtbase_uk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(&m_qtTexts);
    }
    installAccessibleInterfaces();
    installEventFilter(&m_keyboardAccess);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    reportErrors([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace zl
