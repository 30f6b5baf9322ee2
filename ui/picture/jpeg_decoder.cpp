#include "ui/picture/jpeg_decoder.h"

#include "common/error.h"
#include "common/file_open.h"
#include "ui/qt_path.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <filesystem>
#include <memory>
#include <cstdio> // jpeglib.h uses FILE and size_t without declaring them

#include <jpeglib.h>
#include <jerror.h>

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
    jpeg_progress_mgr progress;
    bool tooManyScans;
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

// libjpeg reads the picture through this source as it decodes, a block at a time, so a
// file is never held whole in memory, however large it is.
struct DeviceSource {
    jpeg_source_mgr pub;
    QIODevice* device;
    bool readFailed;
    int readError;
    bool startOfFile;
    JOCTET buffer[65536];
};

// What libjpeg's own sources put in when the data runs out: an end marker, so the decoder
// stops, and a warning, which ends the decode with "Premature end of JPEG file".
const JOCTET kEndOfImage[] = {0xFF, JPEG_EOI};

void initSource(j_decompress_ptr cinfo)
{
    reinterpret_cast<DeviceSource*>(cinfo->src)->startOfFile = true;
}

boolean fillInputBuffer(j_decompress_ptr cinfo)
{
    auto* src = reinterpret_cast<DeviceSource*>(cinfo->src);
    errno = 0;
    const qint64 n = src->device->read(reinterpret_cast<char*>(src->buffer), sizeof src->buffer);
    if (n > 0) {
        src->pub.next_input_byte = src->buffer;
        src->pub.bytes_in_buffer = static_cast<std::size_t>(n);
        src->startOfFile = false;
        return TRUE;
    }
    src->readFailed = n < 0;
    if (src->readFailed) src->readError = errno != 0 ? errno : EIO;
    // Nothing at all is another message than a file that ends early, as in libjpeg's own
    // file source.
    if (src->startOfFile) ERREXIT(cinfo, JERR_INPUT_EMPTY);
    src->pub.next_input_byte = kEndOfImage;
    src->pub.bytes_in_buffer = sizeof kEndOfImage;
    WARNMS(cinfo, JWRN_JPEG_EOF);
    return TRUE;
}

void skipInputData(j_decompress_ptr cinfo, long count)
{
    if (count <= 0) return;
    auto* src = reinterpret_cast<DeviceSource*>(cinfo->src);
    while (count > static_cast<long>(src->pub.bytes_in_buffer)) {
        count -= static_cast<long>(src->pub.bytes_in_buffer);
        fillInputBuffer(cinfo);
    }
    src->pub.next_input_byte += count;
    src->pub.bytes_in_buffer -= static_cast<std::size_t>(count);
}

void termSource(j_decompress_ptr) {}

void initDeviceSource(DeviceSource& src, QIODevice& device)
{
    src.pub.init_source = initSource;
    src.pub.fill_input_buffer = fillInputBuffer;
    src.pub.skip_input_data = skipInputData;
    src.pub.resync_to_restart = jpeg_resync_to_restart;
    src.pub.term_source = termSource;
    src.pub.bytes_in_buffer = 0;
    src.pub.next_input_byte = nullptr;
    src.device = &device;
    src.readFailed = false;
    src.readError = 0;
    src.startOfFile = true;
}

constexpr int kStartOfImage = 0xD8;
constexpr int kStartOfScan = 0xDA;

// Reads the device from where it stands, a block at a time.
class ByteReader {
public:
    explicit ByteReader(QIODevice& device) : m_device(device) {}
    // The next byte, or -1 at the end.
    int next()
    {
        if (m_pos == m_len) {
            const qint64 n = m_device.read(m_buffer, sizeof m_buffer);
            if (n <= 0) return -1;
            m_pos = 0;
            m_len = n;
        }
        return static_cast<unsigned char>(m_buffer[m_pos++]);
    }

private:
    QIODevice& m_device;
    char m_buffer[65536];
    qint64 m_pos = 0;
    qint64 m_len = 0;
};

// The code of the marker that begins at the reader's position (0xFF, fill bytes, the
// code), or -1 when the next byte begins none.
int nextMarker(ByteReader& in)
{
    if (in.next() != 0xFF) return -1;
    int code = in.next();
    while (code == 0xFF) code = in.next();
    return code;
}

// Skips a marker segment by its two-byte length. False when the data ends first.
bool skipSegment(ByteReader& in)
{
    const int high = in.next();
    const int low = in.next();
    if (low < 0) return false;
    for (int left = (high << 8 | low) - 2; left > 0; --left) {
        if (in.next() < 0) return false;
    }
    return true;
}

// Reads through a scan's entropy-coded data, in which 0xFF is followed by a stuffed 0x00
// or a restart marker, and returns the code of the marker that ends it (-1 at the end).
int markerAfterEntropyData(ByteReader& in)
{
    for (int b = in.next(); b >= 0; b = in.next()) {
        if (b != 0xFF) continue;
        int code = in.next();
        while (code == 0xFF) code = in.next();
        if (code == 0x00 || (code >= 0xD0 && code <= 0xD7)) continue;
        return code;
    }
    return -1;
}

// The number of scans (SOS markers) of a JPEG stream read from the device's position,
// counting no further than `limit` + 1. Marker segments are skipped by their lengths, so
// a thumbnail inside an APP segment does not count. Whatever is not a well-formed stream
// ends the count; the decoder then says what is wrong with it.
int countScans(QIODevice& device, int limit)
{
    ByteReader in(device);
    if (nextMarker(in) != kStartOfImage) return 0;
    int scans = 0;
    int marker = nextMarker(in);
    while (marker >= 0 && marker != JPEG_EOI) {
        const bool standalone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
        if (!standalone && !skipSegment(in)) break;
        if (marker == kStartOfScan) {
            if (++scans > limit) break;
            marker = markerAfterEntropyData(in);
        } else {
            marker = nextMarker(in);
        }
    }
    return scans;
}

// The bytes of the comment segments met so far, the decoder's client data.
struct CommentBytes {
    QByteArray bytes;
    bool tooLong = false;
};

// Reads one comment segment through the decoder's source, which never suspends, and keeps
// its bytes while all of them together stay within kMaxJpegTextBytes. libjpeg's own
// jpeg_save_markers bounds each segment, not their sum, and a file may hold thousands.
// libjpeg may jump out of here (a file cut short), past nothing that has a destructor.
boolean readComment(j_decompress_ptr cinfo)
{
    jpeg_source_mgr& src = *cinfo->src;
    const auto nextByte = [&]() -> int {
        if (src.bytes_in_buffer == 0) (*src.fill_input_buffer)(cinfo);
        --src.bytes_in_buffer;
        return *src.next_input_byte++;
    };
    const int high = nextByte();
    const long length = (long(high) << 8 | nextByte()) - 2;
    if (length < 0) ERREXIT(cinfo, JERR_BAD_LENGTH);
    auto& kept = *static_cast<CommentBytes*>(cinfo->client_data);
    for (long left = length; left > 0;) {
        if (src.bytes_in_buffer == 0) (*src.fill_input_buffer)(cinfo);
        const long n = std::min(left, static_cast<long>(src.bytes_in_buffer));
        if (!kept.tooLong && kept.bytes.size() + n > kMaxJpegTextBytes) {
            kept.tooLong = true;
            kept.bytes = QByteArray();
        }
        if (!kept.tooLong) kept.bytes.append(reinterpret_cast<const char*>(src.next_input_byte), n);
        src.next_input_byte += n;
        src.bytes_in_buffer -= static_cast<std::size_t>(n);
        left -= n;
    }
    return TRUE;
}

// The comment as text: none when it was too long or is not well-formed UTF-8.
QString commentText(const CommentBytes& kept)
{
    if (kept.tooLong || kept.bytes.isEmpty()) return {};
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    QString text = fromUtf8(kept.bytes);
    if (fromUtf8.hasError()) return {};
    return text;
}

enum class Outcome { Decoded, LibraryError, TooLarge, TooManyScans, NoMemory };

// Stops a decode that reaches a scan beyond the limit. countScans refuses such a file before
// decoding; this keeps the bound whatever that count may have missed.
void onProgress(j_common_ptr cinfo)
{
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxJpegScans) {
        auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
        err->tooManyScans = true;
        std::longjmp(err->jump, 1);
    }
}

enum class Stage { Header, Picture };

// The one function that calls setjmp. libjpeg may jump back here from any call below; the
// function holds no object with a destructor of its own and reads no local after a jump, so
// the jump is well defined. The caller destroys `cinfo` whatever the outcome. With
// Stage::Header it stops once the size has passed.
Outcome runDecoder(jpeg_decompress_struct& cinfo, ErrorManager& err, jpeg_source_mgr& source,
                   Stage stage, QImage& image, CommentBytes& comments)
{
    if (setjmp(err.jump) != 0) {
        if (err.tooManyScans) return Outcome::TooManyScans;
        return err.pub.msg_code == JERR_OUT_OF_MEMORY ? Outcome::NoMemory : Outcome::LibraryError;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.src = &source;
    cinfo.progress = &err.progress;
    cinfo.client_data = &comments;
    jpeg_set_marker_processor(&cinfo, JPEG_COM, readComment);
    jpeg_read_header(&cinfo, TRUE);

    // Nothing of the picture's size has been allocated yet: jpeg_start_decompress reserves
    // libjpeg's buffers (the whole coefficient array for a progressive picture) and the image
    // comes after it.
    if (isTooLarge(cinfo.image_width, cinfo.image_height)) {
        return Outcome::TooLarge;
    }
    if (stage == Stage::Header) {
        return Outcome::Decoded;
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

// What kind of fault libjpeg found. Its own messages are English and name the inner workings
// of the format; a pupil needs only to know what kind of fault it is.
ErrorId libraryFault(int messageCode)
{
    switch (messageCode) {
    case JERR_NO_SOI:
        return ErrorId::PictureNotJpeg;
    case JERR_INPUT_EMPTY:
        return ErrorId::PictureEmpty;
    case JERR_INPUT_EOF:
    case JWRN_JPEG_EOF:
        return ErrorId::PictureCutOff;
    case JERR_OUT_OF_MEMORY:
        return ErrorId::PictureDecoderOutOfMemory;
    case JERR_ARITH_NOTIMPL:
    case JERR_BAD_PRECISION:
    case JERR_CONVERSION_NOTIMPL:
    case JERR_NOT_COMPILED:
    case JERR_NOTIMPL:
    case JERR_SOF_UNSUPPORTED:
        return ErrorId::PictureUnsupportedKind;
    default:
        return ErrorId::PictureDamaged;
    }
}

// How a decode from a device ended; `readFailed` tells a read error of the device from a
// damaged picture.
struct DeviceDecode {
    QImage image;
    QString text;
    bool readFailed = false;
    int readError = 0;   // the system's error number of a read that failed
};

// Decodes the picture that the device holds from its start. The device is read twice, a
// block at a time: once to count its scans, once to decode.
DeviceDecode decodeDevice(QIODevice& device, const QString& name, Stage stage = Stage::Picture)
{
    DeviceDecode result;
    const std::string shownName = name.toStdString();
    const auto tooManyScans = [&] {
        return Error({.id = ErrorId::PictureTooManyScans, .file = shownName, .limit = kMaxJpegScans});
    };
    if (countScans(device, kMaxJpegScans) > kMaxJpegScans) throw tooManyScans();
    if (!device.seek(0)) {
        result.readFailed = true;
        result.readError = EIO;
        return result;
    }

    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.emit_message = onMessage;
    err.progress.progress_monitor = onProgress;
    // Large (64 KiB) and needed only while decoding: on the heap.
    auto source = std::make_unique<DeviceSource>();
    initDeviceSource(*source, device);

    CommentBytes comments;
    const Outcome outcome = runDecoder(cinfo, err, source->pub, stage, result.image, comments);
    const auto width = static_cast<qulonglong>(cinfo.image_width);
    const auto height = static_cast<qulonglong>(cinfo.image_height);
    jpeg_destroy_decompress(&cinfo);

    if (source->readFailed) {
        result.readFailed = true;
        result.readError = source->readError;
        result.image = QImage();
        return result;
    }
    switch (outcome) {
    case Outcome::Decoded:
        result.text = commentText(comments);
        return result;
    case Outcome::LibraryError:
        throw Error({.id = libraryFault(err.pub.msg_code), .file = shownName});
    case Outcome::TooLarge:
        throw Error({.id = ErrorId::PictureTooLarge, .file = shownName, .width = width, .height = height, .limit = kMaxJpegSide,
                     .secondLimit = kMaxJpegPixels});
    case Outcome::TooManyScans:
        throw tooManyScans();
    case Outcome::NoMemory:
        break;
    }
    throw Error({.id = ErrorId::PictureOutOfMemory, .file = shownName, .width = width, .height = height});
}

} // namespace

JpegWithText decodeJpegWithText(const QByteArray& bytes, const QString& name)
{
    QBuffer buffer;
    buffer.setData(bytes);   // shares the bytes, copies none
    buffer.open(QIODevice::ReadOnly);
    DeviceDecode decoded = decodeDevice(buffer, name);
    return {std::move(decoded.image), std::move(decoded.text)};
}

QImage decodeJpeg(const QByteArray& bytes, const QString& name)
{
    return std::move(decodeJpegWithText(bytes, name).image);
}

namespace {

DeviceDecode decodeFile(const QString& path, Stage stage)
{
    QFile file(path);
    const std::string shownPath = path.toStdString();
    const auto notOpened = [&](int err) { return Error({.id = ErrorId::FileNotOpened, .file = shownPath, .systemError = err}); };
    // A file on disk is opened by the C library, whose error number says why it failed;
    // Qt's own text for it follows the locale. Resources open through Qt.
    if (path.startsWith(QLatin1Char(':'))) {
        if (!file.open(QIODevice::ReadOnly)) throw notOpened(ENOENT);
    } else {
        errno = 0;
        std::FILE* handle = openFileForReading(stdPath(path));
        if (handle == nullptr) throw notOpened(errno != 0 ? errno : EIO);
        if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            std::fclose(handle);
            throw notOpened(EIO);
        }
    }
    DeviceDecode decoded = decodeDevice(file, path, stage);
    if (decoded.readFailed) throw Error({.id = ErrorId::FileNotRead, .file = shownPath, .systemError = decoded.readError});
    return decoded;
}

} // namespace

JpegWithText decodeJpegFileWithText(const QString& path)
{
    DeviceDecode decoded = decodeFile(path, Stage::Picture);
    return {std::move(decoded.image), std::move(decoded.text)};
}

QImage decodeJpegFile(const QString& path)
{
    return std::move(decodeFile(path, Stage::Picture).image);
}

void checkJpegFile(const QString& path)
{
    (void)decodeFile(path, Stage::Header);
}

} // namespace zl
