#pragma once

#include <QLatin1String>
#include <QString>

// Qt reads an "&" in the text of a button, a menu or a menu item as the mark of a keyboard
// shortcut: it hides the "&", underlines the letter after it and gives the control that
// shortcut. A text from a file shows as it is written and gives no shortcut: each "&" is
// doubled, which Qt shows as one.
[[nodiscard]] inline QString literalCaption(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}
