#pragma once

#include "common/error.h"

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

// The error box for a step whose memory ran out, in the words of the installed translation.
void showOutOfMemoryBox();

// A fault of the program itself, never of the pupil's files: it stops a debug build at
// once and, in a release build, leaves a line in the log and lets the program go on. The
// pupil never gets a box for it.
void programmingError(const char* what);

// What the error box says of `e`, in the words of the installed translation: the fault it
// carries by value, or a file of a work that cannot be opened.
[[nodiscard]] QString errorText(const Error& e);

// The one way a command that can fail is run: every slot whose work reads a file or decodes
// a picture goes through it, so the error stops the command where it failed without
// unwinding through Qt's own code. A zl::Error (a file that cannot be read, a picture that
// cannot be decoded) shows in the error box, and memory running out in the program's own
// words; anything else escaping is a programming error. The application object catches
// the same way whatever escapes a plain event handler.
template <typename Command>
void reportErrors(Command&& command)
{
    try {
        command();
    } catch (const Error& e) {
        showErrorBox(errorText(e));
    } catch (const std::bad_alloc&) {
        showOutOfMemoryBox();
    } catch (const std::exception& e) {
        programmingError(e.what());
    }
}

} // namespace zl
