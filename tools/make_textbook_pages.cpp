// Draws the three textbook pages, cil.jpg (cylinder), conus.jpg (cone) and circle.jpg
// (sphere): each a heading, a definition, labelled figures, the elements, the formulas, the
// developments, sections and related solids, and worked examples on cream paper, 620 pixels
// wide and as tall as the page needs. circle.jpg is written progressive, the other two
// baseline, so the program meets both kinds in its own content.
// Usage: make_textbook_pages <output folder>
#include "tools/jpeg_encode.h"
#include "tools/output_folder.h"
#include "tools/textbook_figures.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cstdio>

namespace {

constexpr int kPageWidth = 620;
constexpr double kMargin = 34;
constexpr double kTextWidth = kPageWidth - 2 * kMargin;
// No text on a page is set smaller, sub- and superscripts included: below this a pupil at
// an ordinary distance from the screen cannot read it.
constexpr int kSmallestText = zl::kSmallestFigureText;
// Taller than any page needs; the page is cut to its content.
constexpr int kCanvasHeight = 8000;

const zl::FigureColours kColours;
const QColor kHeading(25, 60, 120);
const QColor kMuted(96, 102, 116);

using FigureFunction = void (*)(QPainter&, const QRectF&, const zl::FigureColours&);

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

// The smallest text laid out so far and where it stands, for the report at the end.
struct SmallestText {
    double pixels = 1e9;
    QString where;
};
SmallestText smallest;
QStringList smallForms;

void noteText(double pixels, const QString& where)
{
    if (pixels < smallest.pixels) smallest = {pixels, where.simplified().left(60)};
}

// The superscript and subscript digits and the vulgar fractions of Unicode are drawn at
// about half the size of the text around them, far below the least size; the pages use
// <sup> and <sub> at a readable size instead.
bool isSmallForm(QChar ch)
{
    const char16_t u = ch.unicode();
    return u == 0x00B2 || u == 0x00B3 || u == 0x00B9 || (u >= 0x00BC && u <= 0x00BE)
        || (u >= 0x2070 && u <= 0x209F) || (u >= 0x2150 && u <= 0x215F);
}

void checkCharacters(const QString& text)
{
    for (QChar ch : text) {
        if (isSmallForm(ch)) smallForms << text.simplified().left(60);
    }
}

QString coloured(const QColor& colour, const QString& text)
{
    return QStringLiteral("<span style=\"color:%1\"><i>%2</i></span>").arg(colour.name(), text);
}

// Qt sets a sub- or superscript at two thirds of the size it is given; asked for 21 pixels
// it comes out at 14, the least size, beside 16-pixel text and in the 22-pixel formulas.
QString sub(const QString& text)
{
    return QStringLiteral("<sub style=\"font-size:21px\">%1</sub>").arg(text);
}

QString sup(const QString& text)
{
    return QStringLiteral("<sup style=\"font-size:21px\">%1</sup>").arg(text);
}

QString fraction(const QString& top, const QString& bottom)
{
    return sup(top) + QStringLiteral("⁄") + sub(bottom);
}

QString fraction(int top, int bottom)
{
    return fraction(QString::number(top), QString::number(bottom));
}

// A fraction written in one line at the size of the text around it, as 8788π/3; a page that
// has such results sets all its fractions so, not some stacked and some in a line.
QString inLine(const QString& top, const QString& bottom)
{
    return top + QStringLiteral("/") + bottom;
}

QString inLine(int top, int bottom)
{
    return inLine(QString::number(top), QString::number(bottom));
}

// The letters of the figures, in the figures' colours.
const QString R = coloured(kColours.radius, QStringLiteral("R"));
const QString r = coloured(kColours.radius, QStringLiteral("r"));
const QString H = coloured(kColours.height, QStringLiteral("H"));
const QString h = coloured(kColours.height, QStringLiteral("h"));
const QString L = coloured(kColours.slant, QStringLiteral("l"));
const QString AB = coloured(kColours.slant, QStringLiteral("AB"));
const QString Pi = QStringLiteral("π");
const QString sq = sup(QStringLiteral("2"));
const QString cube = sup(QStringLiteral("3"));
const QString cm = QStringLiteral("&nbsp;см");
const QString cm2 = cm + sq;
const QString cm3 = cm + cube;

QString italic(const QString& text)
{
    return QStringLiteral("<i>%1</i>").arg(text);
}

// The letters of the text that all three pages use.
const QString S = italic(QStringLiteral("S"));
const QString V = italic(QStringLiteral("V"));
const QString d = italic(QStringLiteral("d"));
const QString o1 = italic(QStringLiteral("O")) + sub(QStringLiteral("1"));

QString elementRow(const QString& name, const QString& meaning)
{
    return QStringLiteral("<tr><td width=\"80\">%1</td><td>— %2</td></tr>").arg(name, meaning);
}

QString formulaRow(const QString& what, const QString& formula)
{
    return QStringLiteral("<tr><td width=\"214\" valign=\"middle\" "
                          "style=\"font-family:'DejaVu Sans'; font-size:15px; color:#3c4658\">"
                          "%1</td>"
                          "<td valign=\"middle\" style=\"font-size:22px\">%2</td></tr>")
        .arg(what, formula);
}

QFont serif(int pixels, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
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
void layOut(QTextDocument& doc, const QString& html, double width, const QFont& font)
{
    checkCharacters(html);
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
                const QFont& font)
{
    QTextDocument doc;
    layOut(doc, html, width, font);
    p.save();
    p.translate(x, y);
    doc.drawContents(&p);
    p.restore();
    return doc.size().height();
}

double htmlHeight(const QString& html, double width, const QFont& font)
{
    QTextDocument doc;
    layOut(doc, html, width, font);
    return doc.size().height();
}

void drawLine(QPainter& p, const QString& text, const QRectF& rect, const QFont& font,
              Qt::Alignment align)
{
    noteText(font.pixelSize(), text);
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
    const double inner = htmlHeight(html, kTextWidth - 2 * padding, font);
    const QRectF box(kMargin + 0.5, y + 0.5, kTextWidth - 1, inner + 2 * padding + titleHeight);
    p.setPen(QPen(border, 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(box, 8, 8);
    if (!title.isEmpty()) {
        p.setPen(kHeading);
        drawLine(p, title, QRectF(kMargin + padding, y + 10, kTextWidth, 24), sans(18, true),
                 Qt::AlignLeft | Qt::AlignVCenter);
    }
    drawHtml(p, html, kMargin + padding, y + padding + titleHeight, kTextWidth - 2 * padding,
             font);
    return box.height();
}

QImage drawPage(const Page& page)
{
    QImage canvas(kPageWidth, kCanvasHeight, QImage::Format_RGB32);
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
            drawLine(p, block.html, QRectF(kMargin, y, kTextWidth, 24), sans(18, true),
                     Qt::AlignLeft | Qt::AlignVCenter);
            y += 32;
            break;
        case Block::Kind::Text:
            y += drawHtml(p, block.html, kMargin, y, kTextWidth, serif(16)) + 14;
            break;
        case Block::Kind::Figure:
            if (block.figureSize.width() == 0) {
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
                const double textHeight =
                    drawHtml(p, block.html, kMargin, y, kTextWidth - figureWidth - gap, serif(16));
                const double figureLeft = kMargin + kTextWidth - figureWidth;
                p.save();
                block.figure(p, QRectF(figureLeft, y, figureWidth, block.figureSize.height()),
                             kColours);
                p.restore();
                const double captionHeight = drawCaption(
                    p, block.caption, figureLeft, y + block.figureSize.height(), figureWidth);
                y += std::max(textHeight, block.figureSize.height() + captionHeight) + 20;
            }
            break;
        case Block::Kind::Formulas:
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
    return canvas.copy(0, 0, kPageWidth, int(y));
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
    return text(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">%1</table>").arg(rows));
}

Block figure(FigureFunction draw, double height, const QString& caption)
{
    return {Block::Kind::Figure, QString(), draw, QSizeF(0, height), caption};
}

Block figureBeside(FigureFunction draw, QSizeF size, const QString& caption, const QString& html)
{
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

Page cylinderPage()
{
    const QString abcd = coloured(kColours.section.darker(130), QStringLiteral("ABCD"));
    const QString chord = QStringLiteral("2√(") + R + sq + QStringLiteral(" − ") + d + sq + ")";
    return {
        "cil.jpg", 1, QStringLiteral("Циліндр"),
        {
            text(QStringLiteral(
                "<b>Циліндром</b> називається тіло, утворене обертанням прямокутника навколо "
                "прямої, що містить його сторону. Ця пряма — <b>вісь</b> циліндра. Протилежна "
                "сторона описує бічну поверхню; кожне її положення — <b>твірна</b>. Дві інші "
                "сторони описують два рівні круги — <b>основи</b> циліндра.")),
            figure(zl::drawCylinderFigure, 360,
                   QStringLiteral("Рис. 1. Циліндр і його осьовий переріз <i>ABCD</i>")),
            heading(QStringLiteral("Елементи")),
            elements(
                elementRow(R, QStringLiteral("радіус основи"))
                + elementRow(H, QStringLiteral("висота: відстань між площинами основ"))
                + elementRow(L, QStringLiteral("твірна; ") + L + " = " + H)
                + elementRow(italic(QStringLiteral("O")) + o1,
                             QStringLiteral("відрізок осі, що сполучає центри основ; ")
                                 + italic(QStringLiteral("O")) + o1 + " = " + H)
                + elementRow(abcd,
                             QStringLiteral("осьовий переріз, тобто переріз площиною, що "
                                            "проходить через вісь: прямокутник зі сторонами ")
                                 + italic(QStringLiteral("AB")) + " = 2" + R + QStringLiteral(" і ")
                                 + italic(QStringLiteral("BC")) + " = " + H)),
            formulas(
                formulaRow(QStringLiteral("Площа бічної поверхні"),
                           S + sub(QStringLiteral("біч")) + " = 2" + Pi + R + H)
                + formulaRow(QStringLiteral("Площа повної поверхні"),
                             S + sub(QStringLiteral("повн")) + " = 2" + Pi + R + "(" + R + " + "
                                 + H + ")")
                + formulaRow(QStringLiteral("Об’єм"), V + " = " + Pi + R + sq + H)
                + formulaRow(QStringLiteral("Площа осьового перерізу"),
                             S + sub(italic(QStringLiteral("ABCD"))) + " = 2" + R + H)),

            heading(QStringLiteral("Розгортка циліндра")),
            text(QStringLiteral("Розріжемо бічну поверхню циліндра по твірній і розгорнемо її на "
                                "площину. Дістанемо прямокутник: одна його сторона дорівнює "
                                "довжині кола основи 2")
                 + Pi + R + QStringLiteral(", друга — висоті ") + H
                 + QStringLiteral(". Цей прямокутник і два круги основ утворюють "
                                  "<b>розгортку</b> циліндра (рис. 2). Площа прямокутника — це "
                                  "площа бічної поверхні: ")
                 + S + sub(QStringLiteral("біч")) + " = 2" + Pi + R + "·" + H
                 + QStringLiteral("; додавши площу двох основ 2") + Pi + R + sq
                 + QStringLiteral(", дістанемо ") + S + sub(QStringLiteral("повн")) + "."),
            figure(zl::drawCylinderNetFigure, 400,
                   QStringLiteral("Рис. 2. Розгортка циліндра: прямокутник 2π<i>R</i> × "
                                  "<i>H</i> і два круги радіуса <i>R</i>")),

            heading(QStringLiteral("Перерізи циліндра")),
            text(QStringLiteral("Переріз циліндра площиною, <b>паралельною осі</b>, — "
                                "прямокутник (рис.&nbsp;3,&nbsp;а): дві його сторони — твірні "
                                "завдовжки ")
                 + H
                 + QStringLiteral(", дві інші — хорди основ. Якщо площина віддалена від осі на ")
                 + d + " (" + d + " &lt; " + R
                 + QStringLiteral("), то хорда лежить на відстані ") + d
                 + QStringLiteral(" від центра основи (рис.&nbsp;3,&nbsp;б). Перпендикуляр, "
                                  "опущений з центра на хорду, ділить її навпіл, і з "
                                  "прямокутного трикутника з "
                                  "гіпотенузою ")
                 + R + QStringLiteral(" і катетом ") + d
                 + QStringLiteral(" половина хорди дорівнює √(") + R + sq + " − " + d + sq
                 + QStringLiteral("). Отже, сторони перерізу — ") + chord + QStringLiteral(" і ")
                 + H + QStringLiteral(", його площа ") + S + " = " + chord + "·" + H
                 + QStringLiteral(". При ") + d
                 + QStringLiteral(" = 0 це осьовий переріз зі сторонами 2") + R
                 + QStringLiteral(" і ") + H + ".<br>"
                 + QStringLiteral("Переріз циліндра площиною, <b>паралельною основі</b>, — круг, "
                                  "що дорівнює основі (рис.&nbsp;3,&nbsp;в).")),
            figure(zl::drawCylinderSectionsFigure, 262,
                   QStringLiteral("Рис. 3. Перерізи циліндра: а) площиною, паралельною осі; "
                                  "б) вигляд основи зверху: хорда перерізу на відстані <i>d</i> від "
                                  "центра; в) площиною, паралельною основі")),

            heading(QStringLiteral("Рівносторонній циліндр")),
            figureBeside(zl::drawEquilateralCylinderFigure, QSizeF(244, 222),
                         QStringLiteral("Рис. 4. Рівносторонній циліндр"),
                         QStringLiteral("Циліндр, висота якого дорівнює діаметру основи (")
                             + H + " = 2" + R
                             + QStringLiteral("), називається <b>рівностороннім</b>. Його "
                                              "осьовий переріз — квадрат зі стороною 2")
                             + R + QStringLiteral(", а площа бічної поверхні ") + S
                             + sub(QStringLiteral("біч")) + " = 2" + Pi + R + "·2" + R + " = 4"
                             + Pi + R + sq + "."),

            example(QStringLiteral("<b>Приклад.</b> Радіус основи циліндра <i>R</i> = 7") + cm
                    + QStringLiteral(", висота <i>H</i> = 10") + cm + ".<br>"
                    + S + sub(QStringLiteral("біч")) + " = 2π·7·10 = 140π ≈ 439,8" + cm2 + ";<br>"
                    + S + sub(QStringLiteral("повн")) + " = 2π·7·(7 + 10) = 238π ≈ 747,7" + cm2
                    + ";<br>" + V + " = π·7" + sq + "·10 = 490π ≈ 1539,4" + cm3 + ".<br>"
                    + QStringLiteral("Розгортка — прямокутник 14π") + cm + " × 10" + cm
                    + QStringLiteral(" (14π ≈ 44,0") + cm
                    + QStringLiteral(") і два круги радіуса 7") + cm
                    + QStringLiteral("; її площа 140π + 2·49π = 238π") + cm2
                    + QStringLiteral(", тобто ") + S + sub(QStringLiteral("повн")) + ".<br>"
                    + QStringLiteral("Осьовий переріз — прямокутник 14") + cm + " × 10" + cm
                    + "; " + S + sub(italic(QStringLiteral("ABCD"))) + " = 2·7·10 = 140" + cm2
                    + ".<br>"
                    + QStringLiteral("Переріз, паралельний осі, на відстані <i>d</i> = 3") + cm
                    + QStringLiteral(" від неї — прямокутник зі сторонами 2√(7") + sq + " − 3"
                    + sq + QStringLiteral(") = 2√40 = 4√10 ≈ 12,6") + cm + QStringLiteral(" і 10")
                    + cm + QStringLiteral("; його площа 10·4√10 = 40√10 ≈ 126,5") + cm2 + ".<br>"
                    + QStringLiteral("Переріз, паралельний основі, — круг радіуса 7") + cm
                    + QStringLiteral("; його площа π·7") + sq + " = 49π ≈ 153,9" + cm2 + "."),
        },
        false};
}

Page conePage()
{
    const QString phi = italic(QStringLiteral("φ"));
    const QString alpha = italic(QStringLiteral("α"));
    const QString sab = coloured(kColours.section.darker(130), QStringLiteral("SAB"));
    // The area of the axial section; S alone names the vertex.
    const QString sSab = S + sub(italic(QStringLiteral("SAB")));
    return {
        "conus.jpg", 2, QStringLiteral("Конус"),
        {
            text(QStringLiteral(
                "<b>Конусом</b> називається тіло, утворене обертанням прямокутного трикутника "
                "навколо прямої, що містить його катет. Ця пряма — <b>вісь</b> конуса, катет — "
                "його <b>висота</b>. Гіпотенуза описує бічну поверхню; кожне її положення — "
                "<b>твірна</b>. Другий катет описує круг — <b>основу</b> конуса.")),
            figure(zl::drawConeFigure, 360,
                   QStringLiteral("Рис. 1. Конус і його осьовий переріз <i>SAB</i>")),
            heading(QStringLiteral("Елементи")),
            elements(
                elementRow(S, QStringLiteral("вершина конуса"))
                + elementRow(R, QStringLiteral("радіус основи"))
                + elementRow(H, QStringLiteral("висота <i>SO</i>: відрізок осі від вершини до "
                                               "центра основи <i>O</i>"))
                + elementRow(L, QStringLiteral("твірна: відрізок, що сполучає вершину з точкою "
                                               "кола основи; ")
                                    + L + sq + " = " + R + sq + " + " + H + sq)
                + elementRow(sab, QStringLiteral("осьовий переріз: рівнобедрений трикутник з "
                                                 "основою <i>AB</i> = 2")
                                      + R + QStringLiteral(" і бічними сторонами <i>SA</i> = "
                                                           "<i>SB</i> = ")
                                      + L)),
            formulas(
                formulaRow(QStringLiteral("Площа бічної поверхні"),
                           S + sub(QStringLiteral("біч")) + " = " + Pi + R + L)
                + formulaRow(QStringLiteral("Площа повної поверхні"),
                             S + sub(QStringLiteral("повн")) + " = " + Pi + R + "(" + R + " + " + L
                                 + ")")
                + formulaRow(QStringLiteral("Об’єм"),
                             V + " = " + fraction(1, 3) + Pi + R + sq + H)
                + formulaRow(QStringLiteral("Площа осьового перерізу"),
                             sSab + " = " + R + H)),

            heading(QStringLiteral("Осьовий переріз і кут нахилу твірної")),
            figureBeside(
                zl::drawConeAxialSectionFigure, QSizeF(236, 232),
                QStringLiteral("Рис. 2. Осьовий переріз конуса"),
                QStringLiteral("Висота <i>SO</i> ділить осьовий переріз <i>SAB</i> на два рівні "
                               "прямокутні трикутники з катетами ")
                    + R + QStringLiteral(" і ") + H + QStringLiteral(" та гіпотенузою ") + L
                    + QStringLiteral(" (рис. 2). Тому площа перерізу ") + sSab + " = "
                    + fraction(1, 2) + "·2" + R + "·" + H + " = " + R + H + ".<br>"
                    + QStringLiteral("<b>Кут між твірною і площиною основи</b> ") + phi
                    + QStringLiteral(" — це кут <i>SBO</i> між твірною <i>SB</i> і її проєкцією "
                                     "<i>OB</i> на площину основи. З прямокутного трикутника "
                                     "<i>SOB</i>:<br>")
                    + R + " = " + L + " cos&nbsp;" + phi + ",&nbsp; " + H + " = " + L
                    + " sin&nbsp;" + phi + ",&nbsp; tg&nbsp;" + phi + " = " + H
                    + "&nbsp;:&nbsp;" + R + "."),

            heading(QStringLiteral("Розгортка конуса")),
            text(QStringLiteral("Розріжемо бічну поверхню конуса по твірній і розгорнемо її на "
                                "площину. Дістанемо круговий сектор, радіус якого дорівнює "
                                "твірній ")
                 + L + QStringLiteral(", а довжина дуги — довжині кола основи 2") + Pi + R
                 + QStringLiteral(" (рис. 3). Довжина дуги становить 2") + Pi + R + " : 2" + Pi + L + " = "
                 + R + " : " + L + QStringLiteral(" довжини кола радіуса ") + L
                 + QStringLiteral(", тому кут сектора ") + alpha + " = 360°·" + R + " : " + L
                 + QStringLiteral(", а його площа ") + Pi + L + sq + "·" + R + " : " + L + " = "
                 + Pi
                 + R + L + QStringLiteral(" — це ") + S + sub(QStringLiteral("біч"))
                 + QStringLiteral(". Сектор разом із кругом основи — <b>розгортка</b> конуса.")),
            figure(zl::drawConeNetFigure, 344,
                   QStringLiteral("Рис. 3. Розгортка конуса: сектор з кутом α = 360°·<i>R</i> : "
                                  "<i>l</i> і круг основи")),

            example(QStringLiteral("<b>Приклад 1.</b> Радіус основи конуса <i>R</i> = 8") + cm
                    + QStringLiteral(", висота <i>H</i> = 15") + cm + QStringLiteral(". Тоді ")
                    + "<i>l</i> = √(8" + sq + " + 15" + sq + ") = √289 = 17" + cm + ".<br>"
                    + S + sub(QStringLiteral("біч")) + " = π·8·17 = 136π ≈ 427,3" + cm2 + ";<br>"
                    + S + sub(QStringLiteral("повн")) + " = π·8·(8 + 17) = 200π ≈ 628,3" + cm2
                    + ";<br>" + V + " = " + fraction(1, 3) + "π·8" + sq + "·15 = 320π ≈ 1005,3"
                    + cm3 + ";<br>"
                    + QStringLiteral("площа осьового перерізу ") + sSab + " = 8·15 = 120" + cm2
                    + ";<br>cos&nbsp;" + phi + " = " + fraction(8, 17) + ", sin&nbsp;" + phi
                    + " = "
                    + fraction(15, 17) + ", " + phi + " ≈ 61,9°;<br>"
                    + QStringLiteral("кут розгортки ") + alpha + " = 360°·" + fraction(8, 17)
                    + " ≈ 169,4°."),

            heading(QStringLiteral("Зрізаний конус")),
            text(QStringLiteral("Площина, паралельна основі конуса, відтинає від нього менший "
                                "конус. Частина конуса між основою і січною площиною "
                                "називається <b>зрізаним конусом</b> (рис. 4). Його "
                                "<b>основи</b> — круги радіусів ")
                 + R + QStringLiteral(" і ") + r + QStringLiteral(", <b>висота</b> ") + h + " = "
                 + italic(QStringLiteral("O")) + o1
                 + QStringLiteral(" — відстань між основами, <b>твірна</b> ") + L
                 + QStringLiteral(" — частина твірної повного конуса між основами. Осьовий "
                                  "переріз зрізаного конуса — рівнобічна трапеція з основами 2")
                 + R + QStringLiteral(" і 2") + r + QStringLiteral(", бічними сторонами ") + L
                 + QStringLiteral(" і висотою ") + h + QStringLiteral("; звідси ") + L + sq + " = "
                 + h + sq + " + (" + R + " − " + r + ")" + sq + "."),
            figure(zl::drawFrustumFigure, 306,
                   QStringLiteral("Рис. 4. Зрізаний конус; крапками показано відтятий конус")),
            formulas(
                formulaRow(QStringLiteral("Твірна"),
                           L + sq + " = " + h + sq + " + (" + R + " − " + r + ")" + sq)
                + formulaRow(QStringLiteral("Площа бічної поверхні"),
                             S + sub(QStringLiteral("біч")) + " = " + Pi + "(" + R + " + " + r
                                 + ")" + L)
                + formulaRow(QStringLiteral("Площа повної поверхні"),
                             S + sub(QStringLiteral("повн")) + " = " + S
                                 + sub(QStringLiteral("біч")) + " + " + Pi + R + sq + " + " + Pi
                                 + r + sq)
                + formulaRow(QStringLiteral("Об’єм"),
                             V + " = " + fraction(1, 3) + Pi + h + "(" + R + sq + " + " + R + r
                                 + " + " + r + sq + ")")),
            example(QStringLiteral("<b>Приклад 2.</b> Радіуси основ зрізаного конуса <i>R</i> = 10")
                    + cm + QStringLiteral(" і <i>r</i> = 4") + cm
                    + QStringLiteral(", висота <i>h</i> = 8") + cm + ".<br>"
                    + "<i>l</i> = √(8" + sq + " + (10 − 4)" + sq + ") = √100 = 10" + cm + ";<br>"
                    + S + sub(QStringLiteral("біч")) + " = π·(10 + 4)·10 = 140π ≈ 439,8" + cm2
                    + ";<br>" + S + sub(QStringLiteral("повн")) + " = 140π + π·10" + sq + " + π·4"
                    + sq + " = 256π ≈ 804,2" + cm2 + ";<br>" + V + " = " + fraction(1, 3)
                    + "π·8·(10" + sq + " + 10·4 + 4" + sq + ") = " + fraction(1, 3)
                    + "π·8·156 = 416π ≈ 1306,9" + cm3 + "."),
        },
        false};
}

Page spherePage()
{
    const QString k = italic(QStringLiteral("k"));
    const QString rCut = coloured(kColours.section.darker(130), QStringLiteral("r"));
    return {
        "circle.jpg", 3, QStringLiteral("Сфера і куля"),
        {
            text(QStringLiteral(
                "<b>Кулею</b> називається тіло, утворене обертанням півкруга навколо його "
                "діаметра. Поверхня кулі — <b>сфера</b>: множина всіх точок простору, що лежать "
                "на відстані <i>R</i> від даної точки <i>O</i> — <b>центра</b> кулі.")),
            figure(zl::drawSphereFigure, 360,
                   QStringLiteral("Рис. 1. Куля: центр <i>O</i>, радіус <i>R</i>, діаметр "
                                  "<i>AB</i> на осі і великий круг")),
            heading(QStringLiteral("Елементи")),
            elements(
                elementRow(italic(QStringLiteral("O")), QStringLiteral("центр кулі і сфери"))
                + elementRow(R, QStringLiteral("радіус: відрізок, що сполучає центр з точкою "
                                               "сфери"))
                + elementRow(AB, QStringLiteral("діаметр: відрізок, що проходить через центр і "
                                                "має кінці на сфері; ")
                                     + AB + " = 2" + R)),
            text(QStringLiteral("Пряма <i>AB</i> — вісь, навколо якої обертається півкруг; "
                                "точки <i>A</i> і <i>B</i> — полюси. Переріз кулі площиною, що "
                                "проходить через центр, — <b>великий круг</b> радіуса ")
                 + R + QStringLiteral(", його межа — <b>велике коло</b>. На рис. 1 це "
                                      "екватор: його площина перпендикулярна до осі.")),
            formulas(formulaRow(QStringLiteral("Площа сфери"), S + " = 4" + Pi + R + sq)
                     + formulaRow(QStringLiteral("Об’єм кулі"),
                                  V + " = " + inLine(4, 3) + "·" + Pi + R + cube)),

            heading(QStringLiteral("Переріз кулі площиною")),
            text(QStringLiteral("Будь-який переріз кулі площиною — круг (рис. 2). Його центр ")
                 + o1
                 + QStringLiteral(" — основа перпендикуляра, опущеного з центра кулі на "
                                  "площину. Якщо ")
                 + d + " = " + italic(QStringLiteral("O")) + o1
                 + QStringLiteral(" — відстань від центра до площини (") + d + " &lt; " + R
                 + QStringLiteral("), то з прямокутного трикутника <i>OO</i>") + sub("1")
                 + QStringLiteral("<i>M</i>, де <i>M</i> — точка межі перерізу, радіус "
                                  "перерізу ")
                 + rCut + " = √(" + R + sq + " − "
                 + d + sq
                 + QStringLiteral("). Що ближче площина до центра, то більший переріз; "
                                  "найбільший, при ")
                 + d + QStringLiteral(" = 0, — великий круг.")),
            figure(zl::drawSphereSectionFigure, 290,
                   QStringLiteral("Рис. 2. Переріз кулі площиною на відстані <i>d</i> від "
                                  "центра — круг радіуса <i>r</i>")),

            heading(QStringLiteral("Дотична площина")),
            figureBeside(
                zl::drawTangentPlaneFigure, QSizeF(252, 240),
                QStringLiteral("Рис. 3. Площина α дотикається до кулі в точці <i>A</i>; пряма "
                               "<i>a</i> лежить у площині&nbsp;α, <i>OA</i>&nbsp;⊥&nbsp;<i>a</i>"),
                QStringLiteral("Площина, що має з кулею лише одну спільну точку, називається "
                               "<b>дотичною площиною</b>, а ця точка — <b>точкою дотику</b>.<br>"
                               "Дотична площина перпендикулярна до радіуса, проведеного в "
                               "точку дотику: на рис. 3 α ⊥ <i>OA</i>. І навпаки: площина, що "
                               "проходить через точку сфери перпендикулярно до радіуса, "
                               "проведеного в цю точку, — дотична.<br>Відстань від центра "
                               "кулі до дотичної площини дорівнює ")
                    + R + "."),

            heading(QStringLiteral("Кульовий сегмент, шар і сектор")),
            text(QStringLiteral("Площина, що перетинає кулю, ділить її на два <b>кульові "
                                "сегменти</b>. <b>Висота сегмента</b> ")
                 + h
                 + QStringLiteral(" — частина діаметра, перпендикулярного до січної площини, "
                                  "що лежить у сегменті. <b>Кульовий шар</b> — частина кулі між "
                                  "двома паралельними січними площинами; його висота ")
                 + h
                 + QStringLiteral(" — відстань між цими площинами. <b>Кульовий сектор</b> "
                                  "утворюють кульовий сегмент, менший за півкулю, і конус, "
                                  "вершина якого — центр кулі, а основа — основа цього "
                                  "сегмента (рис. 4).")),
            figure(zl::drawSpherePartsFigure, 206,
                   QStringLiteral("Рис. 4. Частини кулі; тонкою лінією — решта кулі")),
            formulas(formulaRow(QStringLiteral("Об’єм сегмента"),
                                V + sub(QStringLiteral("сегм")) + " = " + Pi + h + sq + "(" + R
                                    + " − " + inLine(h, QStringLiteral("3")) + ")")
                     + formulaRow(QStringLiteral("Об’єм сектора"),
                                  V + sub(QStringLiteral("сект")) + " = " + inLine(2, 3) + "·"
                                      + Pi + R + sq + h)),
            text(QStringLiteral("Об’єм шару — різниця об’ємів двох сегментів.")),

            heading(QStringLiteral("Подібні тіла")),
            text(QStringLiteral("Якщо всі лінійні розміри тіла збільшити в ") + k
                 + QStringLiteral(" разів, дістанемо подібне йому тіло; ") + k
                 + QStringLiteral(" — коефіцієнт подібності. Площа поверхні подібного тіла "
                                  "більша в ")
                 + k + sq + QStringLiteral(" разів, а об’єм — у ") + k + cube
                 + QStringLiteral(" разів: ") + S + sub("1") + " = " + k + sq + S + ", " + V
                 + sub("1") + " = " + k + cube + V
                 + QStringLiteral(". Будь-які дві кулі подібні, і ") + k
                 + QStringLiteral(" дорівнює відношенню їхніх радіусів.")),

            example(QStringLiteral("<b>Приклад.</b> Радіус кулі <i>R</i> = 13") + cm + ".<br>"
                    + S + " = 4π·13" + sq + " = 676π ≈ 2123,7" + cm2 + ";<br>"
                    + V + " = " + inLine(4, 3) + "·π·13" + cube + " = 8788π/3 ≈ 9202,8" + cm3
                    + ".<br>"
                    + QStringLiteral("Переріз площиною на відстані <i>d</i> = 5") + cm
                    + QStringLiteral(" від центра — круг радіуса <i>r</i> = √(13") + sq + " − 5"
                    + sq + ") = √144 = 12" + cm + QStringLiteral("; його площа π·12") + sq
                    + " = 144π ≈ 452,4" + cm2 + ".<br>"
                    + QStringLiteral("Менший сегмент, який відтинає ця площина, має висоту "
                                     "<i>h</i> = 13 − 5 = 8")
                    + cm + ":<br>" + V + sub(QStringLiteral("сегм")) + " = π·8" + sq + "·(13 − "
                    + inLine(8, 3) + ") = 1984π/3 ≈ 2077,6" + cm3 + ";<br>"
                    + QStringLiteral("кульовий сектор із цим сегментом: ") + V
                    + sub(QStringLiteral("сект")) + " = " + inLine(2, 3) + "·π·13" + sq
                    + "·8 = 2704π/3 ≈ 2831,6" + cm3 + ".<br>"
                    + QStringLiteral("Куля, подібна до даної з коефіцієнтом <i>k</i> = 4, має "
                                     "радіус 4·13 = 52")
                    + cm + ";<br>" + S + sub("1") + " = 4" + sq
                    + "·676π = 10&nbsp;816π ≈ 33&nbsp;979,5" + cm2 + ";<br>" + V + sub("1")
                    + " = 4" + cube + "·8788π/3 = 562&nbsp;432π/3 ≈ 588&nbsp;977,4" + cm3 + "."),
        },
        true};
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // text needs the font database
    const QDir out = zl::outputFolderOrExit(argc, argv);
    const QString family = QFontInfo(serif(16)).family();
    if (!family.startsWith(QStringLiteral("DejaVu"))) {
        std::fprintf(stderr, "DejaVu Serif not found; the pages are drawn with %s\n",
                     qPrintable(family));
    }
    for (const Page& page : {cylinderPage(), conePage(), spherePage()}) {
        const QImage image = drawPage(page);
        zl::writeFileOrExit(out.filePath(QString::fromLatin1(page.file)),
                            zl::encodeJpeg(image, {.quality = 90,
                                                   .progressive = page.progressive,
                                                   .fullColour = true}));
        std::printf("%s %d x %d%s\n", page.file, image.width(), image.height(),
                    page.progressive ? " progressive" : "");
    }
    std::printf("smallest text: %g px (%s)\n", smallest.pixels, qPrintable(smallest.where));
    if (!smallForms.isEmpty()) {
        std::fprintf(stderr, "Small superscript, subscript or fraction characters in: %s\n",
                     qPrintable(smallForms.join(QStringLiteral("; "))));
        return 1;
    }
    if (smallest.pixels < kSmallestText) {
        std::fprintf(stderr, "Text smaller than %d pixels: %s\n", kSmallestText,
                     qPrintable(smallest.where));
        return 1;
    }
    return 0;
}
