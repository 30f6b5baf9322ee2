#pragma once

#include "ui/keyboard_access.h"

#include <QApplication>
#include <QTranslator>

namespace zl {

// The application object. An error that escapes an event handler (a file that cannot be
// read, a picture that cannot be decoded) is shown in the error box, and the program goes
// on with the next event. Qt's own texts (its dialogs, standard buttons and the context
// menus of text fields) speak Ukrainian, like the program's own fixed texts, whatever the
// system's language. Assistive technology gets our interfaces of the windows and widgets,
// and the keyboard the conventions of KeyboardAccess, in every window.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QTranslator m_qtTexts;
    KeyboardAccess m_keyboardAccess;
};

} // namespace zl
