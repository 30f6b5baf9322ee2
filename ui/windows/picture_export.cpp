/*
 * Asks where to save a picture and writes it as PNG, PDF or SVG, the format following from the
 * file's extension. PNG saves the surface's image as it is, while PDF and SVG are drawn anew from
 * the lines and labels of the body. Each format is first built whole in memory and then handed to
 * writeWhole, and a failure to encode the PNG or to write a file leaves as a zl::Error.
 */
#include "ui/windows/picture_export.h"

#include "common/error.h"
#include "common/messages.h"
#include "ui/picture/qt_colour.h"
#include "ui/qt_path.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFont>
#include <QHash>
#include <QLineF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QVector>

#include <string>

namespace {

using zl::qtPath;

// The words of the pictures' files: the dialogs' titles and filters, and the reasons.
struct PictureExport {
    Q_DECLARE_TR_FUNCTIONS(PictureExport)
};

[[noreturn]] void fail(const std::filesystem::path& file, const QString& reason)
{
    throw zl::Error({.id = zl::ErrorId::PictureNotExported, .file = zl::pathText(file), .reason = reason.toStdString()});
}

void writeWhole(const std::filesystem::path& file, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves an earlier file of that name untouched.
    QSaveFile out(qtPath(file));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        fail(file, out.errorString());
    }
}

QByteArray pdfOf(const zl::BodyPicture& body)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // A page the size of the surface, a pixel a point.
        QPdfWriter pdf(&buffer);
        pdf.setTitle(PictureExport::tr("Тіло обертання — Зорелад"));
        pdf.setCreator(QStringLiteral("Зорелад"));
        // At 72 dots per inch one painter unit is one point, which lets the body's pixel sizes
        // serve as page coordinates.
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QSizeF(body.width, body.height), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The page is laid out when painting begins, so size and margins are set before this.
        QPainter painter(&pdf);
        paintBodyPicture(painter, body, QRectF(0, 0, body.width, body.height));
    }
    // The painter and then the writer have been destroyed at the end of the block above, which
    // finishes the document; read earlier, the bytes would be incomplete.
    return bytes;
}

} // namespace

void paintBodyPicture(QPainter& painter, const zl::BodyPicture& body, const QRectF& target)
{
    painter.save();
    painter.translate(target.topLeft());
    // Everything below is in surface pixels: a body 400 wide in a target 800 wide is drawn at
    // twice the size, pen width and text included. The body's width and height must not be zero.
    painter.scale(target.width() / body.width, target.height() / body.height);
    painter.fillRect(QRectF(0, 0, body.width, body.height), Qt::black);
    // The lines of a colour in one call, in the order the colours first appear.
    QVector<zl::Colour> order;
    // A QHash keeps no order, so `order` remembers it. Lines coming red, blue, red are drawn as
    // both reds, then the blue over them.
    QHash<zl::Colour, QVector<QLineF>> lines;
    for (const zl::Segment& g : body.lines) {
        auto it = lines.find(g.colour);
        if (it == lines.end()) {
            order.push_back(g.colour);
            it = lines.insert(g.colour, {});
        }
        // The half moves a line from a pixel's corner to its centre: 10 becomes 10.5.
        it->push_back(QLineF(g.from.x + 0.5, g.from.y + 0.5, g.to.x + 0.5, g.to.y + 0.5));
    }
    for (const zl::Colour c : order) {
        painter.setPen(QPen(zl::toQColor(c), 1.0));
        painter.drawLines(lines[c]);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels, unlike one in points, does not depend on the device's resolution.
    font.setPixelSize(11);
    painter.setFont(font);
    for (const zl::BodyPicture::Label& label : body.labels) {
        painter.setPen(zl::toQColor(label.colour));
        // drawText takes the baseline, so the text's height is added to the label's top: a label
        // at 20 has its baseline at 31.
        painter.drawText(QPointF(label.at.x, label.at.y + 11), QString::fromStdString(label.text));
    }
    painter.restore();
}

void exportPicture(const std::filesystem::path& file, const QImage& surface, const zl::BodyPicture& body)
{
    // Lower case makes ".PDF" and ".pdf" the same; any other extension, or none, falls through to
    // PNG.
    const QString suffix = qtPath(file.extension()).toLower();
    if (suffix == QStringLiteral(".svg")) {
        const std::string svg =
            zl::svgText(body, QCoreApplication::translate("PictureExport", "Тіло обертання — Зорелад").toStdString());
        writeWhole(file, QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    } else if (suffix == QStringLiteral(".pdf")) {
        writeWhole(file, pdfOf(body));
    } else {
        exportPng(file, surface);
    }
}

void exportPng(const std::filesystem::path& file, const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) fail(file, PictureExport::tr("PNG не записано"));
    writeWhole(file, png);
}

std::filesystem::path choosePngFile(QWidget* parent, const std::filesystem::path& near)
{
    QString chosen = QFileDialog::getSaveFileName(parent, PictureExport::tr("Зберегти зображення"), qtPath(near),
                                                  PictureExport::tr("Малюнок PNG (*.png)"));
    // An empty path tells the caller that the dialog was cancelled.
    if (chosen.isEmpty()) return {};
    // "a" becomes "a.png", and "a.jpg" becomes "a.jpg.png".
    if (!chosen.toLower().endsWith(QStringLiteral(".png"))) chosen += QStringLiteral(".png");
    return zl::stdPath(chosen);
}

std::filesystem::path choosePictureFile(QWidget* parent, const std::filesystem::path& near)
{
    QString filter;
    QString chosen = QFileDialog::getSaveFileName(
        parent, PictureExport::tr("Експортувати зображення"), qtPath(near),
        PictureExport::tr("Малюнок PNG (*.png);;Документ PDF (*.pdf);;Векторний малюнок SVG (*.svg)"), &filter);
    if (chosen.isEmpty()) return {};
    const QString lower = chosen.toLower();
    if (!lower.endsWith(QStringLiteral(".png")) && !lower.endsWith(QStringLiteral(".pdf"))
        && !lower.endsWith(QStringLiteral(".svg"))) {
        // Without a known extension the filter chosen in the dialog decides, recognised by its
        // lower-case pattern such as "*.pdf"; PNG is the fallback.
        chosen += filter.contains(QStringLiteral("pdf")) ? QStringLiteral(".pdf")
                : filter.contains(QStringLiteral("svg")) ? QStringLiteral(".svg")
                                                        : QStringLiteral(".png");
    }
    return zl::stdPath(chosen);
}
