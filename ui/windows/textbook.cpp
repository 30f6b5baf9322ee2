#include "ui/windows/textbook.h"

#include "common/error.h"
#include "common/text_reader.h"
#include "ui/message_box.h"
#include "ui/picture/jpeg_decoder.h"
#include "ui/qt_path.h"
#include "ui/window_placement.h"
#include "ui/windows/Unit6.h"

#include <QImage>

namespace zl {

namespace {

void restorePicture(TForm6& window, const QString& file)
{
    if (file.isEmpty()) return;
    try {
        JpegWithText page = decodeJpegFileWithText(file);
        window.setPicture(std::move(page.image), file, page.text);
    } catch (const Error&) {
        // That file has gone bad as well: the window stays without a picture.
    }
}

} // namespace

void showTextbookPage(TForm6& window, const TextbookPage& page, const std::filesystem::path& directory)
{
    // Shown first, so that a missing file is announced over the open window.
    bringToFront(&window);
    const std::filesystem::path file = directory / page.fileName;
    if (!fileExists(file)) {
        showMessage(QString::fromUtf8(page.missingMessage));
        return;
    }
    // Qt's edge: from here on the path is Qt's text.
    const QString fileName = qtPath(file);
    // Only one page's pixels are held at a time: the shown page is let go before the next is
    // decoded, so a large page opened again needs no room for two. What can be refused
    // without decoding (not a JPEG, too large, too many scans) is refused first, while the
    // shown page still stands.
    checkJpegFile(fileName);
    const QString shownFile = window.pictureFile();
    window.releasePicture();
    try {
        JpegWithText decoded = decodeJpegFileWithText(fileName);
        window.setPicture(std::move(decoded.image), fileName, decoded.text);
    } catch (const Error&) {
        // A page damaged past its header: the page shown before comes back, read again from
        // its file, with the new one's memory already given back. The error is still told.
        restorePicture(window, shownFile);
        throw;
    }
}


} // namespace zl
