#pragma once

#include <QByteArray>
#include <QImage>

namespace zl {

struct JpegOptions {
    int quality = 90;
    // Progressive: several scans, coarse to fine (jpeg_simple_progression).
    bool progressive = false;
    // Keeps colour at full resolution instead of halving it both ways; thin coloured lines
    // and small coloured letters stay sharp.
    bool fullColour = false;
    // Progressive in the most scans an encoder can write: every coefficient of every
    // component in scans of its own, each in this many passes of successive approximation
    // (1 or 2). A grey picture takes 64 scans with one pass and 128 with two; 0 leaves the
    // scans to the options above.
    int passesPerCoefficient = 0;
    // Text carried in comment (COM) segments after the JFIF header, as the bytes given: a
    // textbook page's text in UTF-8. A text longer than one segment holds (65533 bytes) is
    // split over several, each ending on a whole UTF-8 character. Empty: no comment.
    QByteArray comment = {};
};

enum class JpegSamples { Grey, Rgb, Cmyk };

// Encodes the picture's colour through libjpeg's compress API; alpha is dropped.
[[nodiscard]] QByteArray encodeJpeg(const QImage& image, const JpegOptions& options);

// Encodes raw interleaved samples, one (grey), three (RGB) or four (CMYK) bytes a pixel,
// rows without padding. CMYK values are stored exactly as given, with an Adobe marker, so a
// reader takes them as inverted inks (255 = no ink), the way Photoshop writes them.
[[nodiscard]] QByteArray encodeJpegSamples(const unsigned char* samples, int width, int height,
                                           JpegSamples kind, const JpegOptions& options);

} // namespace zl
