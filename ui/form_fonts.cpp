#include "ui/form_fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace zl {

void substituteFormFonts()
{
    // Each stand-in is followed by a condensed DejaVu face, a little wider but still close,
    // for a system without the Liberation faces.
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("Small Fonts"),
                               {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif Condensed")});
}

} // namespace zl
