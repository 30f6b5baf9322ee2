#include "common/cp1251.h"
#include "common/error.h"
#include "common/messages.h"
#include "common/text_encoding.h"
#include "common/text_reader.h"
#include "tests/case_table.h"
#include "tests/error_details.h"
#include "tests/saved_text.h"
#include "tests/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace {

using zl::test::PrintTo;
using zl::test::Saved;
using zl::TextEncoding;

struct DetectionCase {
    const char* name;
    std::string head;
    bool wholeFile;
    TextEncoding encoding;
    std::size_t markBytes;
};

class EncodingDetection : public testing::TestWithParam<DetectionCase> {};

TEST_P(EncodingDetection, ChoosesFromTheMarkOrFromValidUtf8WithCyrillic)
{
    const auto& c = GetParam();
    const zl::DetectedEncoding detected = zl::detectTextEncoding(c.head, c.wholeFile);
    EXPECT_EQ(detected.encoding, c.encoding);
    EXPECT_EQ(detected.markBytes, c.markBytes);
}

INSTANTIATE_TEST_SUITE_P(Heads, EncodingDetection, testing::Values(
    DetectionCase{"Utf8Mark", "\xEF\xBB\xBFTopic", true, TextEncoding::Utf8, 3},
    DetectionCase{"Utf8MarkAlone", "\xEF\xBB\xBF", true, TextEncoding::Utf8, 3},
    DetectionCase{"Utf16LeMark", "\xFF\xFET\0", true, TextEncoding::Utf16LE, 2},
    DetectionCase{"Utf16BeMark", "\xFE\xFF\0T", true, TextEncoding::Utf16BE, 2},
    DetectionCase{"Utf8WithCyrillic", "Тест\r\nКонус\r\n", true, TextEncoding::Utf8, 0},
    DetectionCase{"Utf8WithoutCyrillicIsTakenAsBytes", "90\xC2\xB0\r\n", true, TextEncoding::Windows1251, 0},
    DetectionCase{"Ascii", "Test\r\n", true, TextEncoding::Windows1251, 0},
    DetectionCase{"Empty", "", true, TextEncoding::Windows1251, 0},
    DetectionCase{"Cp1251Text", "\xD2\xE5\xF1\xF2\r\n", true, TextEncoding::Windows1251, 0},
    // "ТІ" in Windows-1251 is D2 B2, the UTF-8 form of "Ҳ"; the small letters after it are not.
    DetectionCase{"Cp1251WhoseCapitalsReadAsUtf8", "\xD2\xB2\r\n\xEA\xEE\xED\xF3\xF1\r\n", true,
                  TextEncoding::Windows1251, 0},
    // The limit of the rule: a text of nothing but such capitals passes for UTF-8.
    DetectionCase{"Cp1251OfSuchCapitalsAlone", "\xD2\xB2\r\n", true, TextEncoding::Utf8, 0},
    DetectionCase{"CyrillicCutByTheEndOfAPartialHead", "Тест\xD0", false, TextEncoding::Utf8, 0},
    DetectionCase{"CyrillicCutAtTheEndOfTheFile", "Тест\xD0", true, TextEncoding::Windows1251, 0},
    DetectionCase{"BytesAfterTheEndOfTextDoNotCount", "Тест\x1A\xFF\xFF", true, TextEncoding::Utf8, 0},
    DetectionCase{"CyrillicAfterTheEndOfTextDoesNotCount", "Test\x1AТест", true, TextEncoding::Windows1251, 0},
    DetectionCase{"OverlongFormIsNoUtf8", "Тест\xC0\xAF", true, TextEncoding::Windows1251, 0},
    DetectionCase{"SurrogateIsNoUtf8", "Тест\xED\xA0\x80", true, TextEncoding::Windows1251, 0}),
    zl::test::CaseName());

// What a content file reads as: its lines, then either its end or a fault in the file.
struct ContentCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;          // Windows-1251 bytes
    std::optional<zl::ErrorDetails> fault;   // all but the file, which is the file read
};

// A character of the given line that Windows-1251 has no place for.
zl::ErrorDetails outside(int line, char32_t character)
{
    return {.id = zl::ErrorId::CharacterOutsideCp1251, .line = line, .character = character};
}

// Bytes of the given line that are no text in `encoding`.
zl::ErrorDetails malformed(int line, std::string bytes, const char* encoding)
{
    return {.id = zl::ErrorId::MalformedText, .line = line, .bytes = std::move(bytes), .from = encoding};
}

std::string cp(const char* utf8) { return zl::utf8ToCp1251(utf8); }

const std::string kTwoLines = "Тест\r\nКонус і циліндр\r\n";

std::vector<ContentCase> contentCases()
{
    using zl::test::savedText;
    const std::vector<std::string> twoLines = {cp("Тест"), cp("Конус і циліндр")};
    std::string across = "x";   // the two bytes of one letter straddle the first read
    for (int i = 0; i < 40000; ++i) across += "я";
    return {
        {"Windows1251", savedText(kTwoLines, Saved::Windows1251), twoLines, {}},
        {"Utf8WithMark", savedText(kTwoLines, Saved::Utf8WithMark), twoLines, {}},
        {"Utf8", savedText(kTwoLines, Saved::Utf8), twoLines, {}},
        {"Utf16LE", savedText(kTwoLines, Saved::Utf16LE), twoLines, {}},
        {"Utf16BE", savedText(kTwoLines, Saved::Utf16BE), twoLines, {}},
        {"Utf8LetterAcrossTheFirstRead", across + "\nend", {zl::utf8ToCp1251(across), "end"}, {}},
        {"CharacterOutsideCp1251StopsOnItsLine", "Тест\r\nS = πr²\r\nКонус\r\n", {cp("Тест")}, outside(2, U'π')},
        {"CharacterOutsideCp1251OnTheFirstLine", "\xEF\xBB\xBFR\xC2\xB2", {}, outside(1, U'²')},
        {"InvisibleCharacterOutsideCp1251", "Тест\r\nКо\u200Bнус\r\n", {cp("Тест")}, outside(2, U'\u200B')},
        {"Utf16PairOutsideCp1251", savedText("Тест\n😀", Saved::Utf16LE), {cp("Тест")}, outside(2, U'😀')},
        {"MalformedUtf8AfterTheMark", "\xEF\xBB\xBFТест\r\n\xD0(\r\n", {cp("Тест")}, malformed(2, "\xD0(", "UTF-8")},
        {"Utf8CutShortAtTheEnd", "\xEF\xBB\xBFТест\r\n\xD0", {cp("Тест")}, malformed(2, "\xD0", "UTF-8")},
        {"LoneSurrogateInUtf16", savedText("Тест\n", Saved::Utf16LE) + std::string("\x00\xDC", 2), {cp("Тест")},
         malformed(2, std::string("\x00\xDC", 2), "UTF-16LE")},
        {"OddByteAtTheEndOfUtf16", savedText("Тест\n", Saved::Utf16BE) + "A", {cp("Тест")}, malformed(2, "A", "UTF-16BE")},
        {"EndOfTextHidesWhatFollows", "Тест\r\n\x1Aπ", {cp("Тест")}, {}},
        {"Utf16EndOfText", savedText("Тест\n\x1Aπ", Saved::Utf16LE), {cp("Тест")}, {}},
    };
}

class ContentFile : public testing::TestWithParam<ContentCase> {};

TEST_P(ContentFile, ReadsAsTheWindows1251BytesOfItsCharacters)
{
    const auto& c = GetParam();
    const zl::test::TempDir dir("zl_content");
    const auto path = dir.write("1.murv", c.bytes);
    zl::TextLineReader reader;
    reader.openContentFile(path);
    std::vector<std::string> lines;
    std::optional<zl::ErrorDetails> fault;
    try {
        while (!reader.atEnd()) lines.push_back(reader.readLine());
    } catch (const zl::Error& e) {
        fault = e.details();
    }
    EXPECT_EQ(lines, c.lines);
    if (c.fault) {
        zl::ErrorDetails expected = *c.fault;
        expected.file = zl::pathText(path);
        EXPECT_EQ(fault, expected);
        // The reading stays stopped: nothing after the fault is taken for text.
        EXPECT_EQ(reader.readLine(), "");
        EXPECT_TRUE(reader.atEnd());
    } else {
        EXPECT_EQ(fault, std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ContentFile, testing::ValuesIn(contentCases()), zl::test::CaseName());

TEST(ContentFile, BytesOfAPlainOpenAreNeverDecoded)
{
    const zl::test::TempDir dir("zl_content");
    const auto path = dir.write("work.txt", "\xEF\xBB\xBFТест\n");
    zl::TextLineReader reader;
    reader.open(path);
    EXPECT_EQ(reader.readLine(), "\xEF\xBB\xBFТест");
}

// A file larger than a test or language file can be is refused before it is read; sparse
// files, so the test writes nothing.
TEST(ContentFile, LargerThanTheLimitIsRefusedAtOnce)
{
    struct Case {
        const char* name;
        std::uintmax_t size;
        bool refused;
    };
    const Case cases[] = {
        {"AtTheLimit", zl::kMaxContentFileBytes, false},
        {"AByteOver", zl::kMaxContentFileBytes + 1, true},
        {"TwoGigabytes", 2ULL << 30, true},
    };
    const zl::test::TempDir dir("zl_content");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir.write("1.murv", "");
        std::filesystem::resize_file(path, c.size);
        zl::TextLineReader reader;
        try {
            reader.openContentFile(path);
            EXPECT_FALSE(c.refused);
            // A line of NUL bytes with no end: kept as far as asked and skipped to the end.
            EXPECT_EQ(reader.readLine(4), std::string(4, '\0'));
            EXPECT_TRUE(reader.atEnd());
        } catch (const zl::Error& e) {
            EXPECT_TRUE(c.refused);
            EXPECT_EQ(e.details(), (zl::ErrorDetails{.id = zl::ErrorId::ContentFileTooLarge, .file = zl::pathText(path),
                                                     .limit = zl::kMaxContentFileBytes}));
            EXPECT_FALSE(reader.isOpen());
        }
    }
}

// A file that tells no size, or grows while it is read, is stopped at the limit all the
// same: here a stream of line-less bytes without end.
TEST(ContentFile, ReadingStopsAtTheLimitWhateverTheFileSaidOfItsSize)
{
#ifdef __GLIBC__
    zl::setFileOpener([](const std::filesystem::path&) {
        cookie_io_functions_t io{};
        io.read = [](void*, char* buffer, std::size_t size) -> ssize_t {
            std::memset(buffer, 'x', size);
            return static_cast<ssize_t>(size);
        };
        return fopencookie(nullptr, "rb", io);
    });
    const zl::test::TempDir dir("zl_content");
    const auto path = dir.write("1.murv", "small");
    zl::TextLineReader reader;
    reader.openContentFile(path);
    EXPECT_THROW((void)reader.readLine(50), zl::Error);
    zl::setFileOpener({});
#else
    GTEST_SKIP() << "no custom streams in this C library";
#endif
}

} // namespace
