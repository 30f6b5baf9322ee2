// The JPEG decoder: the textbook pages and window pictures are files beside the program,
// and a damaged or foreign file must end in an error message, never in a crash. The text of
// a page's comment segments comes along.

#include "common/error.h"
#include "fuzz_support.h"
#include "ui/picture/jpeg_decoder.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // No copy: a read past the input's last byte is caught by AddressSanitizer.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    zl::JpegWithText picture;
    try {
        picture = zl::decodeJpegWithText(bytes, QStringLiteral("fuzz.jpg"));
    } catch (const zl::Error& e) {
        ZL_FUZZ_CHECK(e.what()[0] != '\0');
        return 0;
    }
    // The comment segments' text: within its bound, and no text that is not UTF-8.
    ZL_FUZZ_CHECK(picture.text.toUtf8().size() <= zl::kMaxJpegTextBytes);
    const QImage& image = picture.image;
    ZL_FUZZ_CHECK(!image.isNull());
    ZL_FUZZ_CHECK(image.format() == QImage::Format_RGB32);
    ZL_FUZZ_CHECK(image.width() >= 1 && image.width() <= zl::kMaxJpegSide);
    ZL_FUZZ_CHECK(image.height() >= 1 && image.height() <= zl::kMaxJpegSide);
    ZL_FUZZ_CHECK(static_cast<long long>(image.width()) * image.height() <= zl::kMaxJpegPixels);
    // Format_RGB32 requires every pixel to be opaque (0xffRRGGBB).
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) ZL_FUZZ_CHECK(qAlpha(line[x]) == 0xff);
    }
    return 0;
}
