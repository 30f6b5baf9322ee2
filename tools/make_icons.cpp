// Draws the program's icon for the desktop's icon theme: a picture at each size the
// hicolor theme asks for and a scalable SVG, all from the one drawing of the window icon.
// Usage: make_icons <icons folder>   (writes <folder>/hicolor/<size>/apps/<id>.png|svg)
#include "tools/output_folder.h"
#include "tools/window_art.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

constexpr const char* kApplicationId = "io.github.zorelad.Zorelad";
constexpr int kSizes[] = {16, 22, 32, 48, 64, 128, 256};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QDir out = zl::outputFolderOrExit(argc, argv, "<icons folder>");
    const QString name = QString::fromLatin1(kApplicationId);
    for (int size : kSizes) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        const QString path = out.filePath(folder + "/" + name + ".png");
        if (!out.mkpath(folder)) zl::exitCannotWrite(path);
        zl::savePngOrExit(zl::drawIcon(size), path);
    }
    const QString folder = QStringLiteral("hicolor/scalable/apps");
    const QString path = out.filePath(folder + "/" + name + ".svg");
    if (!out.mkpath(folder)) {
        std::fprintf(stderr, "Cannot make %s\n", qPrintable(folder));
        return 1;
    }
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRect(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("Zorelad"));
    QPainter painter;
    if (!painter.begin(&svg)) zl::exitCannotWrite(path);
    zl::paintIcon(painter);
    painter.end();
    return 0;
}
