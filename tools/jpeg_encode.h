#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace zl {

struct JpegOptions {
    int quality = 90;
    // Progressive: several scans, coarse to fine (jpeg_simple_progression).
    bool progressive = false;
    // Keeps colour at full resolution instead of halving it both ways; thin coloured lines
    // and small coloured letters stay sharp.
    bool fullColour = false;
};

enum class JpegSamples { Grey, Rgb, Cmyk };

// Encodes the picture's colour through libjpeg's compress API; alpha is dropped.
[[nodiscard]] QByteArray encodeJpeg(const QImage& image, const JpegOptions& options);

// Encodes raw interleaved samples, one (grey), three (RGB) or four (CMYK) bytes a pixel,
// rows without padding. CMYK values are stored exactly as given, with an Adobe marker, so a
// reader takes them as inverted inks (255 = no ink), the way Photoshop writes them.
[[nodiscard]] QByteArray encodeJpegSamples(const unsigned char* samples, int width, int height,
                                           JpegSamples kind, const JpegOptions& options);

// Writes the bytes, replacing the file; a generator that cannot write ends with a message.
void writeFileOrExit(const QString& path, const QByteArray& bytes);

} // namespace zl
