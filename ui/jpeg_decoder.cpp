#include "ui/jpeg_decoder.h"

#include "common/error.h"

#include <QFile>

#include <csetjmp>
#include <cstdio> // jpeglib.h uses FILE and size_t without declaring them

#include <jpeglib.h>

namespace zl {

namespace {

// Format_RGB32 holds 0xffRRGGBB in native byte order; libjpeg-turbo writes that layout
// directly, with the fourth byte set to 0xff.
constexpr J_COLOR_SPACE kRgb32Space =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// libjpeg hands the callbacks a pointer to `pub`; being the first member, it leads to the rest.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's own error_exit ends the process. This one keeps the message and jumps back into
// runDecoder; the frames it leaves are libjpeg's C frames and this function, none of which
// holds an object with a destructor.
[[noreturn]] void onError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Level -1 is a warning: data that libjpeg found damaged and would patch over (a file cut
// short is filled with grey). The program refuses the picture instead. Trace messages
// (level 0 and up) are dropped.
void onMessage(j_common_ptr cinfo, int level)
{
    if (level < 0) {
        onError(cinfo);
    }
}

bool isTooLarge(JDIMENSION width, JDIMENSION height)
{
    return width > JDIMENSION(kMaxJpegSide) || height > JDIMENSION(kMaxJpegSide)
        || static_cast<long long>(width) * height > kMaxJpegPixels;
}

// Photoshop, which writes nearly every CMYK JPEG, stores the inks inverted (255 = no ink)
// and says so in its Adobe marker; without that marker the values are plain ink amounts.
void cmykToRgb32(const JSAMPLE* in, uchar* out, JDIMENSION width, bool inverted)
{
    auto* pixel = reinterpret_cast<QRgb*>(out);
    for (JDIMENSION x = 0; x < width; ++x, in += 4) {
        int c = in[0], m = in[1], y = in[2], k = in[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        pixel[x] = qRgb((c * k + 127) / 255, (m * k + 127) / 255, (y * k + 127) / 255);
    }
}

enum class Outcome { Decoded, LibraryError, TooLarge, NoMemory };

// The one function that calls setjmp. libjpeg may jump back here from any call below; the
// function holds no object with a destructor of its own and reads no local after a jump, so
// the jump is well defined. The caller destroys `cinfo` whatever the outcome.
Outcome runDecoder(jpeg_decompress_struct& cinfo, ErrorManager& err, const QByteArray& bytes,
                   QImage& image)
{
    if (setjmp(err.jump) != 0) {
        return Outcome::LibraryError;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);

    // Nothing of the picture's size has been allocated yet: jpeg_start_decompress reserves
    // libjpeg's buffers (the whole coefficient array for a progressive picture) and the image
    // comes after it.
    if (isTooLarge(cinfo.image_width, cinfo.image_height)) {
        return Outcome::TooLarge;
    }

    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : kRgb32Space;
    jpeg_start_decompress(&cinfo);

    image = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    if (image.isNull()) {
        return Outcome::NoMemory;
    }
    // libjpeg frees this row with the rest of its memory in jpeg_destroy_decompress.
    JSAMPARRAY cmykRow = cmyk ? (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo),
                                                           JPOOL_IMAGE, cinfo.output_width * 4, 1)
                              : nullptr;
    while (cinfo.output_scanline < cinfo.output_height) {
        uchar* line = image.scanLine(int(cinfo.output_scanline));
        if (cmyk) {
            jpeg_read_scanlines(&cinfo, cmykRow, 1);
            cmykToRgb32(cmykRow[0], line, cinfo.output_width, cinfo.saw_Adobe_marker);
        } else {
            JSAMPROW row = line;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
    }
    // Reads on to the end marker, so a file cut off after the last row is still refused.
    jpeg_finish_decompress(&cinfo);
    return Outcome::Decoded;
}

QString decodeFailurePrefix(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("Cannot decode picture: ")
                          : QStringLiteral("Cannot decode picture \"%1\": ").arg(name);
}

} // namespace

QImage decodeJpeg(const QByteArray& bytes, const QString& name)
{
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.emit_message = onMessage;

    QImage image;
    const Outcome outcome = runDecoder(cinfo, err, bytes, image);
    const auto width = static_cast<qulonglong>(cinfo.image_width);
    const auto height = static_cast<qulonglong>(cinfo.image_height);
    jpeg_destroy_decompress(&cinfo);

    switch (outcome) {
    case Outcome::Decoded:
        return image;
    case Outcome::LibraryError:
        throw Error((decodeFailurePrefix(name) + QString::fromLatin1(err.message)).toStdString());
    case Outcome::TooLarge:
        throw Error((decodeFailurePrefix(name)
                     + QStringLiteral("Picture too large: %1 x %2 pixels (at most %3 on a side "
                                      "and %4 in all)")
                           .arg(width)
                           .arg(height)
                           .arg(kMaxJpegSide)
                           .arg(kMaxJpegPixels))
                        .toStdString());
    case Outcome::NoMemory:
        break;
    }
    throw Error((decodeFailurePrefix(name)
                 + QStringLiteral("Not enough memory for %1 x %2 pixels").arg(width).arg(height))
                    .toStdString());
}

QImage decodeJpegFile(const QString& path)
{
    QFile file(path);
    const auto readFailure = [&] {
        return Error(QStringLiteral("Cannot read picture \"%1\": %2")
                         .arg(path, file.errorString())
                         .toStdString());
    };
    if (!file.open(QIODevice::ReadOnly)) throw readFailure();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw readFailure();
    return decodeJpeg(bytes, path);
}

} // namespace zl
