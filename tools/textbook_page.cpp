#include "tools/textbook_page.h"

#include <QColor>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>

namespace zl::page {

namespace {

constexpr int kPageWidth = 620;
constexpr double kMargin = 34;
// 620 - 2 * 34 = 552 pixels, the column that blocks, rules and boxes share.
constexpr double kTextWidth = kPageWidth - 2 * kMargin;
// Taller than any page needs; the page is cut to its content.
constexpr int kCanvasHeight = 8000;

const QColor kHeading(25, 60, 120);
const QColor kMuted(96, 102, 116);

// The smallest text laid out so far and where it stands, for the report at the end.
TextSizes sizes;

void noteText(double pixels, const QString& where)
{
    // The comparison is strict, so among texts of equal size the first one laid out is the one
    // reported.
    if (pixels < sizes.smallestPixels) {
        sizes.smallestPixels = pixels;
        sizes.smallestWhere = where.simplified().left(60);
    }
}

// The superscript and subscript digits and the vulgar fractions of Unicode are drawn at
// about half the size of the text around them, far below the least size; the pages use
// <sup> and <sub> at a readable size instead.
bool isSmallForm(QChar ch)
{
    // Superscript 1, 2 and 3 stand apart from the other superscripts in Unicode, so they are
    // tested one by one before the ranges.
    const char16_t u = ch.unicode();
    return u == 0x00B2 || u == 0x00B3 || u == 0x00B9 || (u >= 0x00BC && u <= 0x00BE)
        || (u >= 0x2070 && u <= 0x209F) || (u >= 0x2150 && u <= 0x215F);
}

void checkCharacters(const QString& text)
{
    for (QChar ch : text) {
        if (isSmallForm(ch)) sizes.smallForms << text.simplified().left(60);
    }
}

QFont sans(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
// The serif π is hard to tell from the Cyrillic п beside it; the sans-serif one has the
// overhanging bar pupils know.
// Notes the contrast of every colour the HTML sets its text in, its own ink included, with
// the background it is drawn on.
void checkContrast(const QString& html, const QColor& background)
{
    static const QRegularExpression colour(QStringLiteral("color:\\s*(#[0-9a-fA-F]{6})"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    const QString where = QString(html).remove(tag);
    noteContrast(kColours.ink, background, where);
    for (const QRegularExpressionMatch& match : colour.globalMatch(html)) {
        noteContrast(QColor(match.captured(1)), background, where);
    }
}

void layOut(QTextDocument& doc, const QString& html, double width, const QFont& font,
            const QColor& background)
{
    checkCharacters(html);
    checkContrast(html, background);
    QString text = html;
    // A formula in running text stays on one line; a long chain of them may break after ≈.
    for (const char* sign : {"=", "+", "−", "&lt;", ":", "×"}) {
        const QString plain = QString::fromUtf8(sign);
        text.replace(QStringLiteral(" %1 ").arg(plain),
                     QStringLiteral("&nbsp;%1&nbsp;").arg(plain));
    }
    text.replace(QStringLiteral(" ≈ "), QStringLiteral("&nbsp;≈ "));
    text.replace(QStringLiteral("π"),
                 QStringLiteral("<span style=\"font-family:'DejaVu Sans'\">π</span>"));
    text.replace(QStringLiteral("рис. "), QStringLiteral("рис.&nbsp;"));
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font);
    doc.setTextWidth(width);
    doc.setHtml(QStringLiteral("<div style=\"color:%1\">%2</div>").arg(kColours.ink.name(), text));
    doc.size(); // lays the text out
    // The sizes as drawn: a sub- or superscript comes out smaller than the size it asks for.
    // (Qt 6.4 gives the glyph runs of a line, but none for a whole block.)
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            for (const QGlyphRun& run : layout->lineAt(i).glyphRuns()) {
                noteText(run.rawFont().pixelSize(), block.text());
            }
        }
    }
}

// Lays out the HTML in the given width, draws it with its top left at (x, y) and returns its
// height.
double drawHtml(QPainter& p, const QString& html, double x, double y, double width,
                const QFont& font, const QColor& background = kColours.paper)
{
    QTextDocument doc;
    layOut(doc, html, width, font, background);
    p.save();
    p.translate(x, y);
    doc.drawContents(&p);
    p.restore();
    return doc.size().height();
}

double htmlHeight(const QString& html, double width, const QFont& font,
                  const QColor& background)
{
    QTextDocument doc;
    layOut(doc, html, width, font, background);
    return doc.size().height();
}

// A line of text in the painter's pen colour, on the given background.
void drawLine(QPainter& p, const QString& text, const QRectF& rect, const QFont& font,
              Qt::Alignment align, const QColor& background = kColours.paper)
{
    noteText(font.pixelSize(), text);
    noteContrast(p.pen().color(), background, text);
    checkCharacters(text);
    p.setFont(font);
    p.drawText(rect, align, text);
}

double drawCaption(QPainter& p, const QString& caption, double x, double y, double width)
{
    const QString html = QStringLiteral("<div align=\"center\" style=\"color:%1\">%2</div>")
                             .arg(kMuted.name(), caption);
    return drawHtml(p, html, x, y, width, serif(15, false, true));
}

// A tinted box with a title and the HTML inside; returns its height.
double drawBox(QPainter& p, const QString& title, const QString& html, double y,
               const QColor& fill, const QColor& border, const QFont& font)
{
    const double padding = 14;
    const double titleHeight = title.isEmpty() ? 0 : 30;
    const double inner = htmlHeight(html, kTextWidth - 2 * padding, font, fill);
    const QRectF box(kMargin + 0.5, y + 0.5, kTextWidth - 1, inner + 2 * padding + titleHeight);
    p.setPen(QPen(border, 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(box, 8, 8);
    if (!title.isEmpty()) {
        p.setPen(kHeading);
        drawLine(p, title, QRectF(kMargin + padding, y + 10, kTextWidth, 24), sans(18, true),
                 Qt::AlignLeft | Qt::AlignVCenter, fill);
    }
    drawHtml(p, html, kMargin + padding, y + padding + titleHeight, kTextWidth - 2 * padding,
             font, fill);
    return box.height();
}

// A sub- or superscript as plain text.
QString scriptText(const QString& text, QTextCharFormat::VerticalAlignment alignment)
{
    static const QString superscriptDigits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    static const QString subscriptDigits = QStringLiteral("₀₁₂₃₄₅₆₇₈₉");
    const QString& digits =
        alignment == QTextCharFormat::AlignSuperScript ? superscriptDigits : subscriptDigits;
    QString out;
    for (const QChar ch : text) {
        if (!ch.isDigit()) {
            return alignment == QTextCharFormat::AlignSuperScript ? QStringLiteral("^") + text
                                                                   : QStringLiteral(" ") + text;
        }
        out += digits.at(ch.digitValue());
    }
    return out;
}

QString blockText(const QTextBlock& block)
{
    QString text;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const auto alignment = fragment.charFormat().verticalAlignment();
        if (alignment == QTextCharFormat::AlignSuperScript
            || alignment == QTextCharFormat::AlignSubScript) {
            text += scriptText(fragment.text(), alignment);
        } else {
            text += fragment.text();
        }
    }
    // A <br> is a line separator inside the block; a no-break space is a space to a reader.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    text.replace(spaces, QStringLiteral(" "));
    return text;
}

// The HTML of a block as plain text: its paragraphs on lines of their own, and a table row
// on one line, its cells joined by a colon (the formulas) or by the dash that the second
// cell begins with (the elements).
QString plainText(const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    QStringList lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QString text = blockText(block).trimmed();
        const QTextCursor at(block);
        const QTextTable* table = at.currentTable();
        const bool laterCell = table != nullptr && table->cellAt(at).column() > 0;
        if (text.isEmpty()) continue;
        if (laterCell && !lines.isEmpty()) {
            lines.back() += (text.startsWith(QStringLiteral("—")) ? QStringLiteral(" ") : QStringLiteral(": ")) + text;
        } else {
            lines << text;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString pageText(const Page& page)
{
    QStringList parts{QStringLiteral("Стереометрія · Тіла обертання. § %1").arg(page.number), page.title};
    for (const Block& block : page.blocks) {
        switch (block.kind) {
        case Block::Kind::Heading:
        case Block::Kind::Text:
        case Block::Kind::Example:
            parts << plainText(block.html);
            break;
        case Block::Kind::Figure:
            if (!block.html.isEmpty()) parts << plainText(block.html);
            parts << plainText(block.caption);
            break;
        case Block::Kind::Formulas:
            parts << QStringLiteral("Формули") + QLatin1Char('\n')
                         + plainText(QStringLiteral("<table>%1</table>").arg(block.html));
            break;
        }
    }
    return parts.join(QStringLiteral("\n\n"));
}

QImage drawPage(const Page& page)
{
    QImage canvas(kPageWidth, kCanvasHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the whole canvas gets the paper colour before
    // anything is drawn.
    canvas.fill(kColours.paper);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Running head and rule.
    p.setPen(kMuted);
    drawLine(p, QStringLiteral("Стереометрія · Тіла обертання"),
             QRectF(kMargin, 12, kTextWidth, 20), serif(14, false, true),
             Qt::AlignLeft | Qt::AlignVCenter);
    drawLine(p, QStringLiteral("§ %1").arg(page.number), QRectF(kMargin, 12, kTextWidth, 20),
             serif(14, false, true), Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(QPen(QColor(25, 60, 120, 110), 1.0));
    // At 38.5 a line one pixel wide covers exactly one row of pixels; at a whole number
    // antialiasing would smear it over two.
    p.drawLine(QPointF(kMargin, 38.5), QPointF(kPageWidth - kMargin, 38.5));

    double y = 50;
    p.setPen(kHeading);
    drawLine(p, page.title, QRectF(kMargin, y, kTextWidth, 46), serif(34, true),
             Qt::AlignLeft | Qt::AlignVCenter);
    y += 56;

    for (const Block& block : page.blocks) {
        switch (block.kind) {
        case Block::Kind::Heading:
            y += 8;
            p.setPen(kHeading);
            // Despite the field's name a heading is drawn as plain text on one line: tags would
            // show as written, and it does not wrap.
            drawLine(p, block.html, QRectF(kMargin, y, kTextWidth, 24), sans(18, true),
                     Qt::AlignLeft | Qt::AlignVCenter);
            y += 32;
            break;
        case Block::Kind::Text:
            y += drawHtml(p, block.html, kMargin, y, kTextWidth, serif(16)) + 14;
            break;
        case Block::Kind::Figure:
            // A width of zero marks a figure that takes the whole column, with its caption below.
            if (block.figureSize.width() == 0) {
                // The figure function may change pen, brush, font or transform; restoring the
                // painter keeps that out of the blocks after it.
                p.save();
                block.figure(p, QRectF(kMargin, y, kTextWidth, block.figureSize.height()),
                             kColours);
                p.restore();
                y += block.figureSize.height();
                y += drawCaption(p, block.caption, kMargin, y, kTextWidth) + 20;
            } else {
                // The figure at the right, the text beside it at the left.
                const double figureWidth = block.figureSize.width();
                const double gap = 16;
                // A figure 220 wide leaves 552 - 220 - 16 = 316 pixels for the text.
                const double textHeight =
                    drawHtml(p, block.html, kMargin, y, kTextWidth - figureWidth - gap, serif(16));
                const double figureLeft = kMargin + kTextWidth - figureWidth;
                p.save();
                block.figure(p, QRectF(figureLeft, y, figureWidth, block.figureSize.height()),
                             kColours);
                p.restore();
                const double captionHeight = drawCaption(
                    p, block.caption, figureLeft, y + block.figureSize.height(), figureWidth);
                // The next block starts below the taller column: text of 300 beside a figure of
                // 240 with a caption of 40 moves the cursor by 300 + 20.
                y += std::max(textHeight, block.figureSize.height() + captionHeight) + 20;
            }
            break;
        case Block::Kind::Formulas:
            // The block holds bare table rows; the table around them is added here.
            y += drawBox(p, QStringLiteral("Формули"),
                         QStringLiteral("<table cellspacing=\"0\" cellpadding=\"4\">%1</table>")
                             .arg(block.html),
                         y, QColor(232, 240, 250), QColor(140, 164, 200), serif(16))
                + 18;
            break;
        case Block::Kind::Example:
            y += drawBox(p, QString(), block.html, y, QColor(250, 242, 222), QColor(214, 190, 140),
                         serif(16))
                + 18;
            break;
        }
    }

    y += 6;
    p.setPen(QPen(QColor(25, 60, 120, 110), 1.0));
    p.drawLine(QPointF(kMargin, y + 0.5), QPointF(kPageWidth - kMargin, y + 0.5));
    p.setPen(kMuted);
    drawLine(p, QString::number(page.number), QRectF(kMargin, y + 8, kTextWidth, 20), serif(14),
             Qt::AlignHCenter | Qt::AlignVCenter);
    y += 38;
    p.end();
    // The page number ends 28 pixels below the closing rule, so the 38 added above leave a bottom
    // margin of about 10. Content must end within the canvas height, since nothing is painted
    // beyond it.
    return canvas.copy(0, 0, kPageWidth, int(y));
}

QString coloured(const QColor& colour, const QString& text)
{
    return QStringLiteral("<span style=\"color:%1\"><i>%2</i></span>").arg(colour.name(), text);
}

QString sub(const QString& text)
{
    // Qt draws sub- and superscripts at two thirds of the size asked for, so 21 comes out as 14
    // pixels.
    return QStringLiteral("<sub style=\"font-size:21px\">%1</sub>").arg(text);
}

QString sup(const QString& text)
{
    return QStringLiteral("<sup style=\"font-size:21px\">%1</sup>").arg(text);
}

QString inLine(const QString& top, const QString& bottom)
{
    return top + QStringLiteral("/") + bottom;
}

QString inLine(int top, int bottom)
{
    // inLine(4, 3) gives "4/3" in full-size digits, which isSmallForm does not report.
    return inLine(QString::number(top), QString::number(bottom));
}

QString italic(const QString& text)
{
    return QStringLiteral("<i>%1</i>").arg(text);
}

QString elementRow(const QString& name, const QString& meaning)
{
    return QStringLiteral("<tr><td width=\"80\">%1</td><td>— %2</td></tr>").arg(name, meaning);
}

QString formulaRow(const QString& what, const QString& formula)
{
    // Of the 524 pixels inside a box the label column takes 214, which leaves about 310, less the
    // cell padding, for the formula.
    return QStringLiteral("<tr><td width=\"214\" valign=\"middle\" "
                          "style=\"font-family:'DejaVu Sans'; font-size:15px; color:#3c4658\">"
                          "%1</td>"
                          "<td valign=\"middle\" style=\"font-size:22px\">%2</td></tr>")
        .arg(what, formula);
}

QString wideFormulaRow(const QString& what, const QString& formula)
{
    // For a formula too long to stand beside its label: each gets a row of its own, and spanning
    // both columns lets these rows share a table with those of formulaRow.
    return QStringLiteral("<tr><td colspan=\"2\" "
                          "style=\"font-family:'DejaVu Sans'; font-size:15px; color:#3c4658\">"
                          "%1</td></tr>"
                          "<tr><td colspan=\"2\" align=\"center\" style=\"font-size:22px\">%2</td>"
                          "</tr>")
        .arg(what, formula);
}

QFont serif(int pixels, bool bold, bool italic)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

Block heading(const QString& text)
{
    return {Block::Kind::Heading, text};
}

Block text(const QString& html)
{
    return {Block::Kind::Text, html};
}

Block elements(const QString& rows)
{
    // The table is wrapped here because the result is an ordinary text block, which drawPage lays
    // out as it stands.
    return text(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">%1</table>").arg(rows));
}

Block figure(FigureFunction draw, double height, const QString& caption)
{
    return {Block::Kind::Figure, QString(), draw, QSizeF(0, height), caption};
}

Block figureBeside(FigureFunction draw, QSizeF size, const QString& caption, const QString& html)
{
    // The width must not be zero, or drawPage would treat the figure as full width and leave the
    // HTML out.
    return {Block::Kind::Figure, html, draw, size, caption};
}

Block formulas(const QString& rows)
{
    return {Block::Kind::Formulas, rows};
}

Block example(const QString& html)
{
    return {Block::Kind::Example, html};
}

const TextSizes& textSizes()
{
    // A reference to the running record, which drawPage does not reset, so the figures cover all
    // pages drawn so far.
    return sizes;
}

} // namespace zl::page
