#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace zl {

// The largest picture the program agrees to decode. A textbook page or a window picture is
// well under a thousand pixels a side; the limits stop a damaged or hostile header from
// making the program reserve gigabytes. They are checked right after the header is read,
// before any pixel memory exists.
//
// The pixel limit keeps the memory of one decode under 256 MB: a progressive picture is held
// as coefficients, two bytes per pixel and component (8 for CMYK), until its last scan is
// read, beside the 4-byte-a-pixel image it becomes, so 20 million pixels of progressive CMYK
// take 240 MB. An A4 page scanned at 300 dpi (2480 x 3508, 8.7 million) fits with room.
inline constexpr int kMaxJpegSide = 16384;
inline constexpr long long kMaxJpegPixels = 20'000'000;
// Every scan of a progressive picture is a pass over all of its pixels. Encoders write ten
// or so (libjpeg's standard progression: 10 for colour, 6 for grey); a file with many more
// is damaged or made to stall the program, and is refused before it is decoded.
inline constexpr int kMaxJpegScans = 64;

// The most text a picture may carry in its comment (COM) segments. A textbook page keeps
// its text there for a screen reader, a few thousand bytes; one comment segment holds
// 65533 bytes, and a longer text takes several.
inline constexpr qsizetype kMaxJpegTextBytes = 256 * 1024;

// A picture and the text of its comment segments: the segments joined in file order and
// read as UTF-8. A text longer than kMaxJpegTextBytes, or not well-formed UTF-8, is kept
// as no text (an empty one); its bytes are read no further than that bound.
struct JpegWithText {
    QImage image;
    QString text;
};

// Decodes a baseline or progressive JPEG through libjpeg into a Format_RGB32 image.
// Colour (YCbCr, RGB), grey and CMYK/YCCK pictures are accepted; CMYK is turned into RGB
// with the Adobe convention (inverted values) when the Adobe marker says so.
//
// Every failure throws zl::Error with the kind of fault (ErrorId::PictureNotJpeg and the
// others), which the error box says in words a pupil can read, for example
//   Не вдалося показати малюнок "x.jpg": це не малюнок JPEG
// `name` only names the picture in that message.
//
// libjpeg reports damaged data (a file cut short, a bad Huffman code, a broken progression)
// as a warning and goes on, filling the rest of the picture with grey. The program never
// shows such a half-right picture: every libjpeg warning ends the decode with an error.
[[nodiscard]] QImage decodeJpeg(const QByteArray& bytes, const QString& name = QString());
[[nodiscard]] JpegWithText decodeJpegWithText(const QByteArray& bytes, const QString& name = QString());

// Decodes a file (a plain path or a Qt resource path such as ":/splash.jpg"), reading it a
// block at a time as the decoder needs it, so that a huge file is never held in memory.
// A file that cannot be opened or read throws zl::Error as well.
[[nodiscard]] QImage decodeJpegFile(const QString& path);
[[nodiscard]] JpegWithText decodeJpegFileWithText(const QString& path);

// Reads a file only as far as decodeJpegFile does before it reserves the picture's memory
// (the scans counted, the header read, the size checked) and throws the same errors for
// what it finds there. A file that passes may still fail later, in its pixel data.
void checkJpegFile(const QString& path);

} // namespace zl
