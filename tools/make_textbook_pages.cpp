// Draws the three textbook pages, cil.jpg (cylinder), conus.jpg (cone) and circle.jpg
// (sphere): a heading, a definition, a labelled figure, the elements, the formulas and a
// worked example on cream paper, 620 pixels wide. circle.jpg is written progressive, the other
// two baseline, so the program meets both kinds in its own content.
// Usage: make_textbook_pages <output folder>
#include "tools/jpeg_encode.h"
#include "tools/textbook_figures.h"

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTextDocument>

#include <cstdio>

namespace {

constexpr int kPageWidth = 620;
constexpr double kMargin = 34;
constexpr double kTextWidth = kPageWidth - 2 * kMargin;
constexpr double kFigureHeight = 360;

const zl::FigureColours kColours;

using FigureFunction = void (*)(QPainter&, const QRectF&, const zl::FigureColours&);

struct Page {
    const char* file;
    int number;
    QString title;
    QString definition;
    FigureFunction figure;
    QString caption;
    QString elements;
    QString formulas;
    QString example;
    bool progressive;
};

QString coloured(const QColor& colour, const QString& text)
{
    return QStringLiteral("<span style=\"color:%1\"><i>%2</i></span>").arg(colour.name(), text);
}

// The letters of the figure, in the figure's colours.
const QString R = coloured(kColours.radius, QStringLiteral("R"));
const QString H = coloured(kColours.height, QStringLiteral("H"));
const QString L = coloured(kColours.slant, QStringLiteral("l"));
const QString D = coloured(kColours.slant, QStringLiteral("d"));
const QString AB = coloured(kColours.slant, QStringLiteral("AB"));
const QString Pi = QStringLiteral("π");

QString elementRow(const QString& name, const QString& meaning)
{
    return QStringLiteral("<tr><td width=\"118\">%1</td><td>— %2</td></tr>").arg(name, meaning);
}

QString formulaRow(const QString& what, const QString& formula)
{
    return QStringLiteral("<tr><td width=\"250\" style=\"font-family:'DejaVu Sans'; "
                          "font-size:15px; color:#3c4658\">%1</td>"
                          "<td style=\"font-size:22px\">%2</td></tr>")
        .arg(what, formula);
}

QString fraction(int top, int bottom)
{
    return QStringLiteral("<sup>%1</sup>⁄<sub>%2</sub>").arg(top).arg(bottom);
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
    QString text = html;
    text.replace(QStringLiteral("π"),
                 QStringLiteral("<span style=\"font-family:'DejaVu Sans'\">π</span>"));
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font);
    doc.setTextWidth(width);
    doc.setHtml(QStringLiteral("<div style=\"color:%1\">%2</div>").arg(kColours.ink.name(), text));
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

QImage drawPage(const Page& page)
{
    QImage canvas(kPageWidth, 1600, QImage::Format_RGB32);
    canvas.fill(kColours.paper);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QColor heading(25, 60, 120);
    const QColor muted(110, 116, 128);

    // Running head and rule.
    p.setPen(muted);
    p.setFont(serif(13, false, true));
    p.drawText(QRectF(kMargin, 12, kTextWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Стереометрія · Тіла обертання"));
    p.drawText(QRectF(kMargin, 12, kTextWidth, 20), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("§ %1").arg(page.number));
    p.setPen(QPen(QColor(25, 60, 120, 110), 1.0));
    p.drawLine(QPointF(kMargin, 38.5), QPointF(kPageWidth - kMargin, 38.5));

    double y = 50;
    p.setPen(heading);
    p.setFont(serif(34, true));
    p.drawText(QRectF(kMargin, y, kTextWidth, 46), Qt::AlignLeft | Qt::AlignVCenter, page.title);
    y += 56;

    y += drawHtml(p, page.definition, kMargin, y, kTextWidth, serif(16)) + 8;

    page.figure(p, QRectF(kMargin, y, kTextWidth, kFigureHeight), kColours);
    y += kFigureHeight;
    p.setPen(muted);
    p.setFont(serif(14, false, true));
    p.drawText(QRectF(kMargin, y, kTextWidth, 22), Qt::AlignHCenter | Qt::AlignVCenter,
               page.caption);
    y += 36;

    p.setPen(heading);
    p.setFont(sans(18, true));
    p.drawText(QRectF(kMargin, y, kTextWidth, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Елементи"));
    y += 30;
    y += drawHtml(p, QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">%1</table>")
                         .arg(page.elements),
                  kMargin + 8, y, kTextWidth - 8, serif(16)) + 16;

    // The formulas stand in a tinted box.
    const QString formulas =
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"4\">%1</table>").arg(page.formulas);
    const double boxPadding = 14;
    const double formulasHeight = htmlHeight(formulas, kTextWidth - 2 * boxPadding, serif(16));
    const QRectF box(kMargin + 0.5, y + 0.5, kTextWidth - 1, formulasHeight + 2 * boxPadding + 28);
    p.setPen(QPen(QColor(140, 164, 200), 1.2));
    p.setBrush(QColor(232, 240, 250));
    p.drawRoundedRect(box, 8, 8);
    p.setPen(heading);
    p.setFont(sans(18, true));
    p.drawText(QRectF(kMargin + boxPadding, y + 10, kTextWidth, 24),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Формули"));
    drawHtml(p, formulas, kMargin + boxPadding, y + boxPadding + 28, kTextWidth - 2 * boxPadding,
             serif(16));
    y = box.bottom() + 18;

    y += drawHtml(p, page.example, kMargin, y, kTextWidth, serif(16)) + 24;

    p.setPen(QPen(QColor(25, 60, 120, 110), 1.0));
    p.drawLine(QPointF(kMargin, y + 0.5), QPointF(kPageWidth - kMargin, y + 0.5));
    p.setPen(muted);
    p.setFont(serif(13));
    p.drawText(QRectF(kMargin, y + 8, kTextWidth, 20), Qt::AlignHCenter | Qt::AlignVCenter,
               QString::number(page.number));
    y += 38;
    p.end();
    return canvas.copy(0, 0, kPageWidth, int(y));
}

QList<Page> pages()
{
    const QString S = QStringLiteral("<i>S</i>");
    const QString V = QStringLiteral("<i>V</i>");
    return {
        {"cil.jpg", 1, QStringLiteral("Циліндр"),
         QStringLiteral(
             "<b>Циліндром</b> називається тіло, утворене обертанням прямокутника навколо "
             "прямої, що містить його сторону. Ця пряма — <b>вісь</b> циліндра. Протилежна "
             "сторона описує бічну поверхню; кожне її положення — <b>твірна</b>. Дві інші "
             "сторони описують два рівні круги — <b>основи</b> циліндра."),
         zl::drawCylinderFigure, QStringLiteral("Рис. 1. Циліндр і його осьовий переріз"),
         elementRow(R, QStringLiteral("радіус основи"))
             + elementRow(H, QStringLiteral("висота, відстань між основами"))
             + elementRow(L, QStringLiteral("твірна; у прямого циліндра ") + L + " = " + H)
             + elementRow(QStringLiteral("<i>OO</i>₁"),
                          QStringLiteral("вісь, що проходить через центри основ"))
             + elementRow(QStringLiteral("переріз"),
                          QStringLiteral("осьовий переріз — прямокутник зі сторонами 2") + R
                              + QStringLiteral(" і ") + H),
         formulaRow(QStringLiteral("Площа бічної поверхні"),
                    S + "<sub>біч</sub> = 2" + Pi + R + H)
             + formulaRow(QStringLiteral("Площа повної поверхні"),
                          S + "<sub>повн</sub> = 2" + Pi + R + "(" + R + " + " + H + ")")
             + formulaRow(QStringLiteral("Об’єм"), V + " = " + Pi + R + "<sup>2</sup>" + H),
         QStringLiteral("<b>Приклад.</b> <i>R</i> = 3&nbsp;см, <i>H</i> = 5&nbsp;см.<br>"
                        "<i>S</i><sub>біч</sub> = 2π·3·5 = 30π ≈ 94,2&nbsp;см²;<br>"
                        "<i>S</i><sub>повн</sub> = 2π·3·(3 + 5) = 48π ≈ 150,8&nbsp;см²;<br>"
                        "<i>V</i> = π·3²·5 = 45π ≈ 141,4&nbsp;см³."),
         false},
        {"conus.jpg", 2, QStringLiteral("Конус"),
         QStringLiteral(
             "<b>Конусом</b> називається тіло, утворене обертанням прямокутного трикутника "
             "навколо прямої, що містить його катет. Ця пряма — <b>вісь</b> конуса, катет — "
             "його <b>висота</b>. Гіпотенуза описує бічну поверхню; кожне її положення — "
             "<b>твірна</b>. Другий катет описує круг — <b>основу</b> конуса."),
         zl::drawConeFigure, QStringLiteral("Рис. 2. Конус і його осьовий переріз"),
         elementRow(QStringLiteral("<i>S</i>"), QStringLiteral("вершина конуса"))
             + elementRow(R, QStringLiteral("радіус основи"))
             + elementRow(H, QStringLiteral("висота <i>SO</i>, що лежить на осі"))
             + elementRow(L, QStringLiteral("твірна; ") + L + "<sup>2</sup> = " + R
                                 + "<sup>2</sup> + " + H + "<sup>2</sup>")
             + elementRow(QStringLiteral("переріз"),
                          QStringLiteral("осьовий переріз — рівнобедрений трикутник з основою 2")
                              + R + QStringLiteral(" і бічними сторонами ") + L),
         formulaRow(QStringLiteral("Площа бічної поверхні"), S + "<sub>біч</sub> = " + Pi + R + L)
             + formulaRow(QStringLiteral("Площа повної поверхні"),
                          S + "<sub>повн</sub> = " + Pi + R + "(" + R + " + " + L + ")")
             + formulaRow(QStringLiteral("Об’єм"),
                          V + " = " + fraction(1, 3) + Pi + R + "<sup>2</sup>" + H),
         QStringLiteral("<b>Приклад.</b> <i>R</i> = 3&nbsp;см, <i>H</i> = 4&nbsp;см, тоді "
                        "<i>l</i> = √(3² + 4²) = 5&nbsp;см.<br>"
                        "<i>S</i><sub>біч</sub> = π·3·5 = 15π ≈ 47,1&nbsp;см²;<br>"
                        "<i>S</i><sub>повн</sub> = π·3·(3 + 5) = 24π ≈ 75,4&nbsp;см²;<br>"
                        "<i>V</i> = ⅓π·3²·4 = 12π ≈ 37,7&nbsp;см³."),
         false},
        {"circle.jpg", 3, QStringLiteral("Сфера і куля"),
         QStringLiteral(
             "<b>Кулею</b> називається тіло, утворене обертанням півкруга навколо його "
             "діаметра. Поверхня кулі — <b>сфера</b>: множина всіх точок простору, що лежать "
             "на відстані <i>R</i> від даної точки <i>O</i> — <b>центра</b> кулі."),
         zl::drawSphereFigure, QStringLiteral("Рис. 3. Куля, її радіус, діаметр і великий круг"),
         elementRow(QStringLiteral("<i>O</i>"), QStringLiteral("центр кулі"))
             + elementRow(R, QStringLiteral("радіус: відрізок від центра до точки сфери"))
             + elementRow(D + " = " + AB,
                          QStringLiteral("діаметр: відрізок через центр з кінцями на сфері; ")
                              + D + " = 2" + R)
             + elementRow(QStringLiteral("великий круг"),
                          QStringLiteral("переріз кулі площиною, що проходить через центр; "
                                         "його радіус дорівнює ")
                              + R)
             + elementRow(QStringLiteral("вісь"),
                          QStringLiteral("пряма ") + AB
                              + QStringLiteral(", навколо якої обертається півкруг")),
         formulaRow(QStringLiteral("Площа сфери"), S + " = 4" + Pi + R + "<sup>2</sup>")
             + formulaRow(QStringLiteral("Об’єм кулі"),
                          V + " = " + fraction(4, 3) + Pi + R + "<sup>3</sup>"),
         QStringLiteral("<b>Приклад.</b> <i>R</i> = 3&nbsp;см.<br>"
                        "<i>S</i> = 4π·3² = 36π ≈ 113,1&nbsp;см²;<br>"
                        "<i>V</i> = ⁴⁄₃π·3³ = 36π ≈ 113,1&nbsp;см³.<br>"
                        "Числа збіглися лише тому, що <i>R</i> = 3: "
                        "<i>V</i>&nbsp;:&nbsp;<i>S</i>&nbsp;=&nbsp;<i>R</i>&nbsp;:&nbsp;3."),
         true},
    };
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // text needs the font database
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString family = QFontInfo(serif(16)).family();
    if (!family.startsWith(QStringLiteral("DejaVu"))) {
        std::fprintf(stderr, "DejaVu Serif not found; the pages are drawn with %s\n",
                     qPrintable(family));
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const Page& page : pages()) {
        const QImage image = drawPage(page);
        zl::writeFileOrExit(out.filePath(QString::fromLatin1(page.file)),
                            zl::encodeJpeg(image, {.quality = 90,
                                                   .progressive = page.progressive,
                                                   .fullColour = true}));
        std::printf("%s %d x %d%s\n", page.file, image.width(), image.height(),
                    page.progressive ? " progressive" : "");
    }
    return 0;
}
