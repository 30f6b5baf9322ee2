// Draws the three textbook pages, cil.jpg (cylinder), conus.jpg (cone) and circle.jpg
// (sphere): each a heading, a definition, labelled figures, the elements, the formulas, the
// developments, sections and related solids, and worked examples on cream paper, 620 pixels
// wide and as tall as the page needs. circle.jpg is written progressive, the other two
// baseline, so the program meets both kinds in its own content. Each page carries its text
// in a comment segment, UTF-8, which the textbook window gives to a screen reader.
// Usage: make_textbook_pages <output folder>
#include "tools/jpeg_encode.h"
#include "tools/output_folder.h"
#include "tools/textbook_page.h"

#include <QFontInfo>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // text needs the font database
    const QDir out = zl::outputFolderOrExit(argc, argv);
    const QString family = QFontInfo(zl::page::serif(16)).family();
    if (!family.startsWith(QStringLiteral("DejaVu"))) {
        std::fprintf(stderr, "DejaVu Serif not found; the pages are drawn with %s\n",
                     qPrintable(family));
    }
    for (const zl::page::Page& page :
         {zl::page::cylinderPage(), zl::page::conePage(), zl::page::spherePage()}) {
        const QImage image = zl::page::drawPage(page);
        zl::writeFileOrExit(out.filePath(QString::fromLatin1(page.file)),
                            zl::encodeJpeg(image, {.quality = 90,
                                                   .progressive = page.progressive,
                                                   .fullColour = true,
                                                   .comment = zl::page::pageText(page).toUtf8()}));
        std::printf("%s %d x %d%s\n", page.file, image.width(), image.height(),
                    page.progressive ? " progressive" : "");
    }
    const zl::page::TextSizes& sizes = zl::page::textSizes();
    std::printf("smallest text: %g px (%s)\n", sizes.smallestPixels,
                qPrintable(sizes.smallestWhere));
    const zl::ContrastNote& contrast = zl::lowestContrast();
    std::printf("least contrast: %.2f:1 (%s)\n", contrast.lowest, qPrintable(contrast.where));
    if (!sizes.smallForms.isEmpty()) {
        std::fprintf(stderr, "Small superscript, subscript or fraction characters in: %s\n",
                     qPrintable(sizes.smallForms.join(QStringLiteral("; "))));
        return 1;
    }
    if (sizes.smallestPixels < zl::page::kSmallestText) {
        std::fprintf(stderr, "Text smaller than %d pixels: %s\n", zl::page::kSmallestText,
                     qPrintable(sizes.smallestWhere));
        return 1;
    }
    if (contrast.lowest < zl::kLeastContrast) {
        std::fprintf(stderr, "Text with a contrast under %g:1: %s\n", zl::kLeastContrast,
                     qPrintable(contrast.where));
        return 1;
    }
    return 0;
}
