#include "ui/picture/jpeg_decoder.h"

#include "common/error.h"
#include "tools/jpeg_encode.h"
#include "ui/message_box.h"
#include "tests/case_table.h"
#include "tests/temp_dir.h"
#include "jpeg_frame.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace {

using zl::test::frameHeaderOffset;
using zl::test::PrintTo;
using zl::test::withFrameSize;

// The test files lie in fixtures/ beside this source. Each is 16 x 8 pixels: the left half
// one solid colour, the right half another, both made of whole 8 x 8 blocks.
QString fixturePath(const char* name)
{
    return QStringLiteral(ZL_FIXTURES_DIR "/") + QString::fromLatin1(name);
}

QByteArray fixture(const char* name)
{
    QFile file(fixturePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// What the error box says of the decoder's fault, with no translation installed.
template <typename Call>
std::string errorOf(Call call)
{
    try {
        call();
    } catch (const zl::Error& e) {
        return zl::errorText(e).toStdString();
    }
    return "(no error)";
}

std::string decodeError(const QByteArray& bytes, const QString& name)
{
    return errorOf([&] { (void)zl::decodeJpeg(bytes, name); });
}

void expectColourNear(const QImage& image, int x, int y, QColor expected, int tolerance)
{
    const QRgb pixel = image.pixel(x, y);
    EXPECT_EQ(qAlpha(pixel), 255) << "at " << x << "," << y;
    EXPECT_LE(std::abs(qRed(pixel) - expected.red()), tolerance) << "red at " << x << "," << y;
    EXPECT_LE(std::abs(qGreen(pixel) - expected.green()), tolerance)
        << "green at " << x << "," << y;
    EXPECT_LE(std::abs(qBlue(pixel) - expected.blue()), tolerance) << "blue at " << x << "," << y;
}

struct FixtureCase {
    const char* name;
    const char* file;
    uchar frameMarker; // 0xC0 baseline, 0xC2 progressive
    QColor left;
    QColor right;
};

class DecodesFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(DecodesFixture, ToItsSizeAndColours)
{
    const auto& c = GetParam();
    const QByteArray bytes = fixture(c.file);
    const qsizetype sof = frameHeaderOffset(bytes);
    ASSERT_GE(sof, 0);
    ASSERT_EQ(uchar(bytes[sof + 1]), c.frameMarker) << "the fixture is not of the kind it claims";

    const QImage image = zl::decodeJpeg(bytes, QString::fromLatin1(c.file));
    ASSERT_EQ(image.size(), QSize(16, 8));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    for (int y : {0, 4, 7}) {
        expectColourNear(image, 2, y, c.left, 6);
        expectColourNear(image, 13, y, c.right, 6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DecodesFixture,
    testing::Values(
        FixtureCase{"Baseline", "baseline.jpg", 0xC0, QColor(200, 40, 30), QColor(30, 90, 200)},
        FixtureCase{"Progressive", "progressive.jpg", 0xC2, QColor(200, 40, 30),
                    QColor(30, 90, 200)},
        FixtureCase{"GreyBecomesEqualChannels", "grey.jpg", 0xC0, QColor(60, 60, 60),
                    QColor(190, 190, 190)},
        // Magenta ink on the left, half black on the right, stored inverted as Photoshop does.
        FixtureCase{"AdobeCmykBecomesRgb", "cmyk.jpg", 0xC0, QColor(255, 0, 255),
                    QColor(128, 128, 128)}),
    zl::test::CaseName());

struct CutCase {
    const char* name;
    const char* file;
    int keepFromEnd; // bytes cut off the end when positive
    int keepFromStart; // bytes kept when positive
};

class RefusesCutFile : public testing::TestWithParam<CutCase> {};

// libjpeg itself only warns about a short file and fills the missing rows with grey; the
// program must refuse it instead of showing half a page.
TEST_P(RefusesCutFile, AsPrematureEnd)
{
    const auto& c = GetParam();
    const QByteArray whole = fixture(c.file);
    const QByteArray cut =
        c.keepFromStart > 0 ? whole.left(c.keepFromStart) : whole.chopped(c.keepFromEnd);
    EXPECT_EQ(decodeError(cut, QStringLiteral("cut.jpg")),
              "Не вдалося показати малюнок \"cut.jpg\": файл обірваний");
}

INSTANTIATE_TEST_SUITE_P(
    Points, RefusesCutFile,
    testing::Values(CutCase{"OnlyTheStartMarker", "baseline.jpg", 0, 2},
                    CutCase{"BaselineInsideTheScan", "baseline.jpg", 40, 0},
                    CutCase{"ProgressiveInsideTheScans", "progressive.jpg", 120, 0},
                    // All rows are there; only the end marker is missing.
                    CutCase{"WithoutTheEndMarker", "baseline.jpg", 2, 0}),
    zl::test::CaseName());

TEST(JpegDecoder, CutInsideTheHeaderIsPrematureEnd)
{
    const QByteArray whole = fixture("baseline.jpg");
    const qsizetype sof = frameHeaderOffset(whole);
    ASSERT_GE(sof, 0);
    EXPECT_EQ(decodeError(whole.left(sof + 6), QStringLiteral("cut.jpg")),
              "Не вдалося показати малюнок \"cut.jpg\": файл обірваний");
}

struct NotJpegCase {
    const char* name;
    QByteArray bytes;
    const char* pictureName;
    const char* message;
};

class RefusesNonJpeg : public testing::TestWithParam<NotJpegCase> {};

TEST_P(RefusesNonJpeg, WithLibjpegsReason)
{
    const auto& c = GetParam();
    EXPECT_EQ(decodeError(c.bytes, QString::fromUtf8(c.pictureName)), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusesNonJpeg,
    testing::Values(
        NotJpegCase{"Png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "x.jpg",
                    "Не вдалося показати малюнок \"x.jpg\": це не малюнок JPEG"},
        NotJpegCase{"Text", QByteArray("Hello"), "підручник.jpg",
                    "Не вдалося показати малюнок \"підручник.jpg\": це не малюнок JPEG"},
        NotJpegCase{"Empty", QByteArray(), "x.jpg",
                    "Не вдалося показати малюнок \"x.jpg\": файл порожній"},
        NotJpegCase{"Unnamed", QByteArray("GIF89a"), "",
                    "Не вдалося показати малюнок: це не малюнок JPEG"},
        // A "%1" in the name stays as it is: no later argument is put in its place.
        NotJpegCase{"PercentInTheName", QByteArray("Hello"), "Тест%1/%2cil.jpg",
                    "Не вдалося показати малюнок \"Тест%1/%2cil.jpg\": це не малюнок JPEG"}),
    zl::test::CaseName());

struct SizeCase {
    const char* name;
    const char* file;
    int width;
    int height;
    bool tooLarge;
};

class FrameSize : public testing::TestWithParam<SizeCase> {};

TEST_P(FrameSize, OverTheLimitIsRefusedBeforeDecoding)
{
    const auto& c = GetParam();
    const std::string message =
        decodeError(withFrameSize(fixture(c.file), c.width, c.height), QStringLiteral("big.jpg"));
    const std::string refusal = "Не вдалося показати малюнок \"big.jpg\": завеликий малюнок, "
        + std::to_string(c.width) + " × " + std::to_string(c.height)
        + " пікселів (щонайбільше 16384 по кожній стороні й 20000000 загалом)";
    if (c.tooLarge) {
        EXPECT_EQ(message, refusal);
    } else {
        // Within the limits the header is accepted and decoding starts; it then runs out of
        // scan data, which only covers 16 x 8 pixels.
        EXPECT_EQ(message,
                  "Не вдалося показати малюнок \"big.jpg\": дані малюнка пошкоджені");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Headers, FrameSize,
    testing::Values(SizeCase{"WiderThan16384", "baseline.jpg", 20000, 8, true},
                    SizeCase{"TallerThan16384", "baseline.jpg", 16, 16385, true},
                    SizeCase{"MoreThan20MillionPixels", "baseline.jpg", 5000, 4001, true},
                    // A decoder that went on to jpeg_start_decompress would first try to reserve
                    // the whole coefficient buffer, some 20 GB, and fail with libjpeg's
                    // "Insufficient memory" (or a 14 GB image) instead of this message.
                    SizeCase{"ProgressiveClaiming60000Square", "progressive.jpg", 60000, 60000,
                             true},
                    SizeCase{"ExactlyAtTheSideLimit", "baseline.jpg", 16384, 8, false},
                    SizeCase{"Exactly20MillionPixels", "baseline.jpg", 5000, 4000, false},
                    // A page scanned from A4 at 300 dpi.
                    SizeCase{"A4At300DpiBaseline", "baseline.jpg", 2480, 3508, false},
                    SizeCase{"A4At300DpiProgressive", "progressive.jpg", 2480, 3508, false}),
    zl::test::CaseName());

TEST(JpegDecoderFile, ReadsAFileByPath)
{
    const QImage image = zl::decodeJpegFile(fixturePath("progressive.jpg"));
    EXPECT_EQ(image.size(), QSize(16, 8));
}

// The reason is the program's own words, whatever the locale: the system's texts follow it.
TEST(JpegDecoderFile, FileThatCannotBeOpenedOrReadNamesThePathAndTheReason)
{
    const zl::test::TempDir scratch("zl_jpeg");
    const QDir dir(QString::fromStdU16String(scratch.path().u16string()));
    ASSERT_TRUE(dir.mkdir(QStringLiteral("conus.jpg")));
    // A folder in the path whose name holds "%1" and "%2" keeps them.
    ASSERT_TRUE(dir.mkdir(QStringLiteral("Тест%1 %2")));
    const struct {
        QString path;
        const char* message;
    } cases[] = {
        {dir.filePath(QStringLiteral("Тест%1 %2/cil.jpg")), "Не вдалося відкрити файл \"%1\": файл не знайдено"},
        {dir.filePath(QStringLiteral("conus.jpg")), "Не вдалося відкрити файл \"%1\": це тека, а не файл"},
    };
    for (const auto& c : cases) {
        const std::string expected = QString::fromUtf8(c.message).replace(QStringLiteral("%1"), c.path).toStdString();
        EXPECT_EQ(errorOf([&] { (void)zl::decodeJpegFile(c.path); }), expected);
    }
}

TEST(JpegDecoderFile, UndecodableFileNamesThePath)
{
    const zl::test::TempDir scratch("zl_jpeg");
    const QDir dir(QString::fromStdU16String(scratch.path().u16string()));
    const QString path = dir.filePath(QStringLiteral("circle.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x89PNG\r\n\x1a\n", 8));
    file.close();
    EXPECT_EQ(errorOf([&] { (void)zl::decodeJpegFile(path); }),
              ("Не вдалося показати малюнок \"" + path + "\": це не малюнок JPEG").toStdString());
}

// The process's peak resident memory so far, in bytes (each test runs in a process of its
// own under ctest).
long long peakMemory()
{
#ifdef _WIN32
    return 0;   // not measured there
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
#ifdef __APPLE__
    return static_cast<long long>(usage.ru_maxrss);   // bytes there
#else
    return static_cast<long long>(usage.ru_maxrss) * 1024;   // kilobytes on Linux and the BSDs
#endif
#endif
}

constexpr long long kMegabyte = 1 << 20;

// A file far larger than its picture is read only as far as the decoder needs: a picture
// followed by a gigabyte (a sparse file, nothing on disk) shows; one whose end marker is
// missing reads through 256 MB of zeros and is refused. Neither holds the file in memory.
TEST(JpegDecoderFile, HugeFileIsReadAsFarAsThePictureGoes)
{
    const zl::test::TempDir scratch("zl_jpeg");
    const QDir dir(QString::fromStdU16String(scratch.path().u16string()));
    const QString whole = dir.filePath(QStringLiteral("cil.jpg"));
    const QString cut = dir.filePath(QStringLiteral("conus.jpg"));
    const QByteArray picture = fixture("baseline.jpg");
    {
        QFile file(whole);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(picture);
        ASSERT_TRUE(file.resize(1024 * kMegabyte));
        QFile noEnd(cut);
        ASSERT_TRUE(noEnd.open(QIODevice::WriteOnly));
        noEnd.write(picture.left(picture.size() - 2));
        ASSERT_TRUE(noEnd.resize(256 * kMegabyte));
    }
    const long long before = peakMemory();
    EXPECT_EQ(zl::decodeJpegFile(whole).size(), QSize(16, 8));
    EXPECT_EQ(errorOf([&] { (void)zl::decodeJpegFile(cut); }),
              ("Не вдалося показати малюнок \"" + cut + "\": файл обірваний").toStdString());
    EXPECT_LT(peakMemory() - before, 32 * kMegabyte);
}

// Every coefficient in scans of its own: 64 scans for a grey picture is the most the
// decoder takes; with a second pass of successive approximation (128 scans) the file is
// refused before decoding.
TEST(JpegDecoder, ProgressivePictureOfTooManyScansIsRefused)
{
    std::vector<unsigned char> grey(64 * 48);
    for (std::size_t i = 0; i < grey.size(); ++i) grey[i] = static_cast<unsigned char>(i * 7);
    zl::JpegOptions options;
    options.passesPerCoefficient = 1;
    const QByteArray atLimit = zl::encodeJpegSamples(grey.data(), 64, 48, zl::JpegSamples::Grey, options);
    EXPECT_EQ(zl::decodeJpeg(atLimit).size(), QSize(64, 48));

    options.passesPerCoefficient = 2;
    const QByteArray beyond = zl::encodeJpegSamples(grey.data(), 64, 48, zl::JpegSamples::Grey, options);
    EXPECT_EQ(decodeError(beyond, QStringLiteral("circle.jpg")),
              "Не вдалося показати малюнок \"circle.jpg\": кількість проходів прогресивного малюнка "
              "перевищує 64");
}

struct StoredPictureCase {
    const char* name;
    const char* path;
    QSize size;
    QColor top;    // at the middle of the first row, when checked
    QColor bottom; // at the middle of the last row, when checked
};

// The test program's main registers the window library's resources, as the program does.
class StoredPicture : public testing::TestWithParam<StoredPictureCase> {};

TEST_P(StoredPicture, DecodesFromTheResources)
{
    const auto& c = GetParam();
    const QImage image = zl::decodeJpegFile(QString::fromLatin1(c.path));
    ASSERT_EQ(image.size(), c.size);
    if (c.top.isValid()) {
        expectColourNear(image, image.width() / 2, 0, c.top, 4);
        expectColourNear(image, image.width() / 2, image.height() - 1, c.bottom, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, StoredPicture,
    testing::Values(StoredPictureCase{"Splash", ":/splash.jpg", QSize(580, 435), {}, {}},
                    StoredPictureCase{"MainGradient", ":/main_gradient.jpg", QSize(730, 491),
                                      QColor(150, 202, 253), QColor(86, 115, 144)},
                    StoredPictureCase{"QuizGradient", ":/quiz_gradient.jpg", QSize(634, 426),
                                      QColor(178, 214, 245), QColor(104, 124, 150)}),
    zl::test::CaseName());

TEST(StoredIcon, Is32SquareWithTransparentCorners)
{
    const QImage icon(QStringLiteral(":/icon.png"));
    ASSERT_EQ(icon.size(), QSize(32, 32));
    ASSERT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(31, 31)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(0, 31)), 0);
    int opaque = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            opaque += qAlpha(icon.pixel(x, y)) == 255 ? 1 : 0;
        }
    }
    EXPECT_GT(opaque, 150) << "the drawing covers a good part of the icon";
}

// The same picture with comment segments put in right after its start marker.
QByteArray withComments(const QByteArray& jpeg, const std::vector<QByteArray>& segments)
{
    QByteArray out = jpeg.left(2);
    for (const QByteArray& text : segments) {
        const qsizetype length = text.size() + 2;
        out += "\xFF\xFE";
        out += char(length >> 8);
        out += char(length & 0xFF);
        out += text;
    }
    return out + jpeg.mid(2);
}

struct CommentCase {
    const char* name;
    std::vector<QByteArray> segments;
    QString text;
};

class PictureText : public testing::TestWithParam<CommentCase> {};

// The comment segments are read as one UTF-8 text, up to the bound; whatever they hold, the
// picture decodes as it does without them.
TEST_P(PictureText, IsItsCommentSegmentsReadAsUtf8WithinTheBound)
{
    const CommentCase& c = GetParam();
    const QByteArray plain = fixture("baseline.jpg");
    const zl::JpegWithText read = zl::decodeJpegWithText(withComments(plain, c.segments));
    EXPECT_EQ(read.text, c.text);
    EXPECT_EQ(read.image, zl::decodeJpeg(plain));
}

std::vector<QByteArray> filled(qsizetype total, qsizetype segment)
{
    std::vector<QByteArray> segments;
    for (qsizetype left = total; left > 0; left -= segment) segments.emplace_back(std::min(left, segment), 'a');
    return segments;
}

INSTANTIATE_TEST_SUITE_P(
    Comments, PictureText,
    testing::Values(
        CommentCase{"NoneIsNoText", {}, {}},
        CommentCase{"OneSegment", {QByteArray("Циліндр\nТіло обертання")}, QStringLiteral("Циліндр\nТіло обертання")},
        // "Ц" is D0 A6: a character may be split between two segments.
        CommentCase{"SegmentsJoinInFileOrder", {QByteArray("\xD0"), QByteArray("\xA6иліндр")}, QStringLiteral("Циліндр")},
        CommentCase{"NotUtf8IsNoText", {QByteArray("\xC3\x28")}, {}},
        CommentCase{"Windows1251IsNoText", {QByteArray("\xD6\xE8\xEB\xB3\xED\xE4\xF0")}, {}},
        CommentCase{"EncodedSurrogateIsNoText", {QByteArray("\xED\xA0\x80")}, {}},
        CommentCase{"EmptySegmentsAreNoText", {QByteArray(), QByteArray()}, {}},
        CommentCase{"AtTheBoundIsKept", filled(zl::kMaxJpegTextBytes, 65533), QString(zl::kMaxJpegTextBytes, QLatin1Char('a'))},
        CommentCase{"OverTheBoundIsNoText", filled(zl::kMaxJpegTextBytes + 1, 65533), {}},
        CommentCase{"ThousandsOfSmallSegmentsOverTheBound", filled(4 * zl::kMaxJpegTextBytes, 100), {}}),
    zl::test::CaseName());

TEST(PictureText, CommentCutOffByTheEndOfTheFileIsPrematureEnd)
{
    const QByteArray plain = fixture("baseline.jpg");
    const QByteArray cut = withComments(plain, {QByteArray(1000, 'a')}).left(500);
    EXPECT_EQ(errorOf([&] { (void)zl::decodeJpegWithText(cut, QStringLiteral("cut.jpg")); }),
              decodeError(plain.left(plain.size() - 10), QStringLiteral("cut.jpg")));
}

// The generator's encoder splits a long text over segments, each a whole UTF-8 text.
TEST(PictureText, LongTextWrittenBySegmentsOfWholeCharactersReadsBackWhole)
{
    QString text;
    while (text.toUtf8().size() < 200'000) text += QStringLiteral("Площа бічної поверхні циліндра: S = 2πRH. ");
    const QImage image = zl::decodeJpeg(fixture("baseline.jpg"));
    zl::JpegOptions options;
    options.comment = text.toUtf8();
    const QByteArray written = zl::encodeJpeg(image, options);

    int segments = 0;
    for (qsizetype at = 2; at + 4 <= written.size() && uchar(written[at]) == 0xFF && uchar(written[at + 1]) != 0xDA;) {
        const qsizetype length = uchar(written[at + 2]) << 8 | uchar(written[at + 3]);
        if (uchar(written[at + 1]) == 0xFE) {
            ++segments;
            QStringDecoder alone(QStringDecoder::Utf8);
            (void)alone(written.mid(at + 4, length - 2));
            EXPECT_FALSE(alone.hasError()) << "segment " << segments;
        }
        at += 2 + length;
    }
    EXPECT_EQ(segments, 4);
    EXPECT_EQ(zl::decodeJpegWithText(written).text, text);
}

struct TextbookPageCase {
    const char* name;
    const char* file;
    uchar frameMarker;
    const char* heading;   // the running head and the title that the page's text begins with
};

class TextbookPage : public testing::TestWithParam<TextbookPageCase> {};

// The pages are 620 wide, as the textbook window is, and taller than its client area, so the
// vertical scroll bar shows. One of them is progressive, so the program meets both kinds.
TEST_P(TextbookPage, DecodesAtPageSize)
{
    const auto& c = GetParam();
    const auto path = std::filesystem::path(ZL_CONTENT_DIR) / c.file;
    QFile file(QString::fromStdString(path.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    const QByteArray bytes = file.readAll();
    const qsizetype sof = frameHeaderOffset(bytes);
    ASSERT_GE(sof, 0);
    EXPECT_EQ(uchar(bytes[sof + 1]), c.frameMarker);
    const QImage page = zl::decodeJpeg(bytes, QString::fromLatin1(c.file));
    EXPECT_EQ(page.width(), 620);
    EXPECT_GE(page.height(), 900);
    // A page of its own, not a book: the topics of one body, each with its figure and worked
    // example, and no more.
    EXPECT_LE(page.height(), 7000);
    // Its text, for a screen reader, with its formulas.
    const QString text = zl::decodeJpegWithText(bytes).text;
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.heading))) << text.left(80).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\n\nФормули\n")));
}

INSTANTIATE_TEST_SUITE_P(
    Content, TextbookPage,
    testing::Values(TextbookPageCase{"Cylinder", "cil.jpg", 0xC0, "Стереометрія · Тіла обертання. § 1\n\nЦиліндр\n\n"},
                    TextbookPageCase{"Cone", "conus.jpg", 0xC0, "Стереометрія · Тіла обертання. § 2\n\nКонус\n\n"},
                    TextbookPageCase{"SphereIsProgressive", "circle.jpg", 0xC2,
                                     "Стереометрія · Тіла обертання. § 3\n\nКуля і сфера\n\n"}),
    zl::test::CaseName());

} // namespace
