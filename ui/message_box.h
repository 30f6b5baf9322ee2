#pragma once

#include <QString>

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

} // namespace zl
