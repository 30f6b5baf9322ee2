#pragma once

#include <QString>

#include <exception>
#include <new>

class QWidget;

namespace zl {

// The program's name: the caption of every message box and of the error box.
QString applicationTitle();

// A message: the text, one OK button, the program's name as caption, no icon, centred
// and modal.
void showMessage(const QString& text);

// The error box: the message with the full-stop rule, the program's name and an error
// icon. The program goes on afterwards.
void showErrorBox(const QString& message);

// The error box for a step whose memory ran out, in the program's language.
void showOutOfMemoryBox();

// Runs a command and shows an error that escapes it in the error box. A command that Qt
// starts through a signal (a menu item, a check box) is run this way, so the error stops
// the command without unwinding through Qt's own code; errors escaping plain event
// handlers reach the application object, which shows them the same way.
template <typename Command>
void reportErrors(Command&& command)
{
    try {
        command();
    } catch (const std::bad_alloc&) {
        showOutOfMemoryBox();
    } catch (const std::exception& e) {
        showErrorBox(QString::fromUtf8(e.what()));
    }
}

} // namespace zl
