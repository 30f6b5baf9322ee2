#include "ui/textbook.h"

#include "common/text_reader.h"
#include "ui/Unit6.h"
#include "ui/jpeg_decoder.h"
#include "ui/message_box.h"
#include "ui/window_placement.h"

#include <QFile>
#include <QImage>

namespace zl {

void showTextbookPage(TForm6& window, const QString& fileName, const QString& missingMessage)
{
    // Shown first, so that a missing file is announced over the open window.
    bringToFront(&window);
    if (!fileExists(QFile::encodeName(fileName).toStdString())) {
        showMessage(missingMessage);
        return;
    }
    // Only one page's pixels are held at a time: the shown page is let go before the next is
    // decoded, so a large page opened again needs no room for two. What can be refused
    // without decoding (not a JPEG, too large, too many scans) is refused first, while the
    // shown page still stands.
    checkJpegFile(fileName);
    window.releasePicture();
    window.setPicture(decodeJpegFile(fileName));
}

void showTextbookPage(TForm6& window, const TextbookPage& page, const std::filesystem::path& directory)
{
    showTextbookPage(window, QFile::decodeName((directory / page.fileName).string().c_str()),
                     QString::fromUtf8(page.missingMessage));
}

} // namespace zl
