// Draws the pictures stored with the windows: the splash title picture, the two background
// gradients and the icon. Usage: make_window_pictures <output folder>
#include "tools/jpeg_encode.h"
#include "tools/output_folder.h"
#include "tools/window_art.h"

#include <QColor>
#include <QGuiApplication>

#include <algorithm>

namespace {

// Row y takes the colour a (1 - t) + b t with t = y / (height - 1): the first row is exactly
// the top colour and the last row exactly the bottom one.
QImage verticalGradient(int width, int height, QColor top, QColor bottom)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const double t = height > 1 ? double(y) / (height - 1) : 0.0;
        const auto mix = [t](int a, int b) { return int(a + (b - a) * t + 0.5); };
        const QRgb colour = qRgb(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                                 mix(top.blue(), bottom.blue()));
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line, line + width, colour);
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // text needs the font database
    const QDir out = zl::outputFolderOrExit(argc, argv);
    const zl::JpegOptions photo{.quality = 92, .progressive = false, .fullColour = false};

    zl::writeFileOrExit(out.filePath("splash.jpg"),
                        zl::encodeJpeg(zl::drawSplash(),
                                       {.quality = 92, .progressive = false, .fullColour = true}));
    // The main window's background: light sky blue at the top to slate blue at the bottom.
    zl::writeFileOrExit(out.filePath("main_gradient.jpg"),
                        zl::encodeJpeg(verticalGradient(730, 491, QColor(150, 202, 253),
                                                        QColor(86, 115, 144)),
                                       photo));
    // The test window's background: light blue to grey-blue.
    zl::writeFileOrExit(out.filePath("quiz_gradient.jpg"),
                        zl::encodeJpeg(verticalGradient(634, 426, QColor(178, 214, 245),
                                                        QColor(104, 124, 150)),
                                       photo));
    zl::savePngOrExit(zl::drawIcon(), out.filePath("icon.png"));
    return 0;
}
