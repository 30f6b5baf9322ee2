#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace zl {

// The Ukrainian forms of a text with a count in it, "%n" where the count stands: the form
// after 1, 21, 31 …; after 2, 3, 4, 22 …; after 0, 5 … 20, 25 …. The last is the source
// text the translations are made from.
using UkrainianForms = std::array<const char*, 3>;

// A text with a count, as `translated` (the translation of forms[2] for the count n) gives
// it, its form following the count as its language's forms do. A source text has one form
// only, so where no translation has the text, the count takes its Ukrainian form from
// `forms`, as the Ukrainian catalogue gives them: the window reads the same with the
// catalogue as without.
inline QString countedText(const QString& translated, int n, const UkrainianForms& forms)
{
    const QString count = QString::number(n);
    if (translated != QString::fromUtf8(forms[2]).replace(QStringLiteral("%n"), count)) return translated;
    const int ones = n % 10;
    const int tens = n % 100;
    const std::size_t form = ones == 1 && tens != 11                            ? 0
                           : ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? 1
                                                                                 : 2;
    return QString::fromUtf8(forms[form]).replace(QStringLiteral("%n"), count);
}

} // namespace zl
