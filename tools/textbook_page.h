#pragma once

// The layout of the textbook pages: a page is a list of blocks (headings, running text,
// figures with their captions, boxes of formulas and worked examples) set one below another
// on cream paper, 620 pixels wide and as tall as its blocks need. The HTML helpers here set
// the letters, indices and fractions alike on all three pages.

#include "tools/textbook_figures.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace zl::page {

inline const FigureColours kColours;

using FigureFunction = void (*)(QPainter&, const QRectF&, const FigureColours&);

struct Block {
    enum class Kind { Heading, Text, Figure, Formulas, Example };
    Kind kind;
    QString html;                    // the heading, the text, the formula rows, or the text
                                     // beside a figure
    FigureFunction figure = nullptr;
    QSizeF figureSize{};             // a width of 0: the figure takes the whole text width
    QString caption{};
};

struct Page {
    const char* file;
    int number;
    QString title;
    QList<Block> blocks;
    bool progressive;
};

[[nodiscard]] QString coloured(const QColor& colour, const QString& text);
// Qt sets a sub- or superscript at two thirds of the size it is given; asked for 21 pixels
// it comes out at 14, the least size, beside 16-pixel text and in the 22-pixel formulas.
[[nodiscard]] QString sub(const QString& text);
[[nodiscard]] QString sup(const QString& text);
// Every fraction of the pages is written in one line at the size of the text around it, as
// 1/3 or 8788π/3: a numerator raised over a lowered denominator reads as a different thing
// from the same fraction written in one line, and some results can only be written so.
[[nodiscard]] QString inLine(const QString& top, const QString& bottom);
[[nodiscard]] QString inLine(int top, int bottom);
[[nodiscard]] QString italic(const QString& text);

// The letters of the figures, in the figures' colours.
inline const QString R = coloured(kColours.radius, QStringLiteral("R"));
inline const QString r = coloured(kColours.radius, QStringLiteral("r"));
inline const QString H = coloured(kColours.height, QStringLiteral("H"));
inline const QString h = coloured(kColours.height, QStringLiteral("h"));
inline const QString L = coloured(kColours.slant, QStringLiteral("l"));
inline const QString AB = coloured(kColours.slant, QStringLiteral("AB"));
inline const QString Pi = QStringLiteral("π");
inline const QString sq = sup(QStringLiteral("2"));
inline const QString cube = sup(QStringLiteral("3"));
inline const QString cm = QStringLiteral("&nbsp;см");
inline const QString cm2 = cm + sq;
inline const QString cm3 = cm + cube;

// The letters of the text that all three pages use.
inline const QString S = italic(QStringLiteral("S"));
inline const QString V = italic(QStringLiteral("V"));
inline const QString d = italic(QStringLiteral("d"));
inline const QString o1 = italic(QStringLiteral("O")) + sub(QStringLiteral("1"));

// A row of the list of elements: the letter and what it names.
[[nodiscard]] QString elementRow(const QString& name, const QString& meaning);
// A row of a box of formulas: what it gives and the formula.
[[nodiscard]] QString formulaRow(const QString& what, const QString& formula);
// A formula too long to stand beside its name: the name, and the formula centred below it.
[[nodiscard]] QString wideFormulaRow(const QString& what, const QString& formula);

[[nodiscard]] Block heading(const QString& text);
[[nodiscard]] Block text(const QString& html);
[[nodiscard]] Block elements(const QString& rows);
[[nodiscard]] Block figure(FigureFunction draw, double height, const QString& caption);
// The figure at the right, the text beside it at the left.
[[nodiscard]] Block figureBeside(FigureFunction draw, QSizeF size, const QString& caption,
                                 const QString& html);
[[nodiscard]] Block formulas(const QString& rows);
[[nodiscard]] Block example(const QString& html);

[[nodiscard]] QFont serif(int pixels, bool bold = false, bool italic = false);

[[nodiscard]] QImage drawPage(const Page& page);

// What the page says, as plain text for a screen reader: the running head, the title, and
// each block in page order (a figure by its caption, a box of formulas under its title),
// blocks apart by a blank line. A superscript 2 or 3 reads as ² or ³, a subscript digit
// as a subscript digit and any other subscript after a space ("S біч"); a table row of
// the elements or the formulas stands on a line of its own.
[[nodiscard]] QString pageText(const Page& page);

// No text on a page is set smaller, sub- and superscripts included: below this a pupil at
// an ordinary distance from the screen cannot read it.
inline constexpr int kSmallestText = kSmallestFigureText;

// What the pages drawn so far set in the smallest size, and where; and the texts that hold
// the small superscript, subscript or fraction characters of Unicode.
struct TextSizes {
    double smallestPixels = 1e9;
    QString smallestWhere;
    QStringList smallForms;
};
[[nodiscard]] const TextSizes& textSizes();

[[nodiscard]] Page cylinderPage();
[[nodiscard]] Page conePage();
[[nodiscard]] Page spherePage();

} // namespace zl::page
