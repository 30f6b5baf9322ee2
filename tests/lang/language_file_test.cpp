#include "common/error.h"
#include "common/messages.h"
#include "common/text_reader.h"
#include "lang/language_file.h"
#include "tests/failing_disk.h"
#include "tests/temp_dir.h"
#include "tests/case_table.h"
#include "tests/error_details.h"
#include "tests/saved_text.h"
#include "tests/unreadable_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using zl::test::PrintTo;

namespace fs = std::filesystem;

class RecordingTarget : public zl::LanguageTarget {
public:
    void sectionFound(std::string_view LanguageCode) override
    {
        found.push_back({std::string(LanguageCode), order.size()});
    }
    void applyRow(int row, std::string_view text) override
    {
        rows[row] = std::string(text);
        order.push_back(row);
    }
    void showMessage(std::string_view text) override { messages.emplace_back(text); }
    void sectionMissing(std::string_view LanguageCode) override { missingSections.emplace_back(LanguageCode); }

    std::map<int, std::string> rows;
    std::vector<int> order;
    std::vector<std::string> messages;
    std::vector<std::string> missingSections;
    // Each section found, with the number of rows applied before it was said.
    std::vector<std::pair<std::string, std::size_t>> found;
};

// A section of 25 rows "<tag> 1" .. "<tag> 25", row 21 being "<tag> prefix ".
std::string section(const std::string& header, const std::string& tag)
{
    std::string s = header + "\r\n";
    for (int row = 1; row <= 25; ++row) {
        s += row == 21 ? tag + " prefix " : tag + " " + std::to_string(row);
        s += "\r\n";
    }
    return s;
}

// The bytes of the first `lines` lines of `bytes`, line ends included.
std::size_t bytesOfLines(const std::string& bytes, int lines)
{
    std::size_t end = 0;
    for (int i = 0; i < lines; ++i) end = bytes.find('\n', end) + 1;
    return end;
}

class LanguageFile : public testing::Test {
protected:
    zl::test::TempDir dir{"zl_lang"};
    fs::path file = dir / "language.mod";
    zl::LanguageState state;
    RecordingTarget target;

    void write(const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    void load(const char* code) { zl::LoadLanguage(code, state, target, file.string()); }
};

TEST_F(LanguageFile, DeliversTheTwentyFiveRowsOfTheSectionInOrder)
{
    write(section("Ukr", "uk") + section("Rus", "ru") + section("Eng", "en"));
    load("Rus");
    ASSERT_EQ(target.order.size(), 24u);
    EXPECT_EQ(target.order.front(), 1);
    EXPECT_EQ(target.order.back(), 25);
    EXPECT_EQ(target.rows.count(21), 0u); // row 21 is the prefix, not a caption
    EXPECT_EQ(target.rows[1], "ru 1");
    EXPECT_EQ(target.rows[25], "ru 25");
    EXPECT_EQ(state.MissingFilePrefix, "ru prefix ");
    EXPECT_TRUE(target.messages.empty());
}

TEST_F(LanguageFile, DecodesWindows1251)
{
    write("Ukr\r\n\xD4\xE0\xE9\xEB\r\n");
    load("Ukr");
    EXPECT_EQ(target.rows[1], "Файл");
    EXPECT_EQ(target.rows[2], ""); // the file ends: the rest read as empty texts
}

// A language file saved by an editor in UTF-8, with or without a byte-order mark, or in
// UTF-16 gives the rows of the same file saved in Windows-1251; the header on its first line
// is found behind the mark.
class SavedLanguageFile : public LanguageFile, public testing::WithParamInterface<zl::test::Saved> {};

TEST_P(SavedLanguageFile, GivesTheRowsOfTheWindows1251File)
{
    std::string text;
    for (const char* code : {"Ukr", "Rus"}) {
        text += std::string(code) + "\r\n";
        for (int row = 1; row <= 25; ++row) {
            text += (row == 21 ? std::string("Не знайдено файл ") : std::string(code) + " Вибір мови №") + std::to_string(row) + "\r\n";
        }
    }
    write(zl::test::savedText(text, zl::test::Saved::Windows1251));
    load("Ukr");
    load("Rus");
    const auto rows = target.rows;
    const std::string prefix = state.MissingFilePrefix;
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows.at(1), "Rus Вибір мови №1");
    EXPECT_EQ(prefix, "Не знайдено файл 21");

    target = {};
    state = {};
    write(zl::test::savedText(text, GetParam()));
    load("Ukr");
    EXPECT_EQ(target.order.size(), 24u);
    EXPECT_EQ(target.rows.at(25), "Ukr Вибір мови №25");
    load("Rus");
    EXPECT_EQ(target.rows, rows);
    EXPECT_EQ(state.MissingFilePrefix, prefix);
    EXPECT_TRUE(target.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Encodings, SavedLanguageFile,
                         testing::Values(zl::test::Saved::Utf8WithMark, zl::test::Saved::Utf8,
                                         zl::test::Saved::Utf16LE, zl::test::Saved::Utf16BE),
                         [](const auto& info) { return std::string(zl::test::savedName(info.param)); });

// A character that Windows-1251 lacks is a read error on its line: the rows before it stay
// applied, as after any read error, and the message names the line and the character.
TEST_F(LanguageFile, CharacterOutsideWindows1251StopsOnItsRow)
{
    write("Ukr\nФайл\nВихід\nОпції ⚙\nВибір мови\n");
    state.MissingFilePrefix = "old prefix ";
    try {
        load("Ukr");
        ADD_FAILURE() << "the character was not reported";
    } catch (const zl::Error& e) {
        EXPECT_EQ(e.details(), (zl::ErrorDetails{.id = zl::ErrorId::CharacterOutsideCp1251, .file = zl::pathText(file),
                                                 .line = 4, .character = U'⚙'}));
    }
    EXPECT_EQ(target.order, (std::vector<int>{1, 2}));
    EXPECT_EQ(target.rows[2], "Вихід");
    EXPECT_EQ(state.MissingFilePrefix, "old prefix ");
    EXPECT_TRUE(target.messages.empty());
}

// A larger file than a language file can be is refused before a line of it is read (a
// sparse file, so nothing is written).
TEST_F(LanguageFile, OversizedFileIsRefusedBeforeItIsRead)
{
    write(section("Ukr", "uk"));
    fs::resize_file(file, 2ULL << 30);
    EXPECT_THROW(load("Ukr"), zl::Error);
    EXPECT_TRUE(target.rows.empty());
    EXPECT_TRUE(target.messages.empty());
}

struct HeaderCase {
    const char* name;
    std::string file;
    const char* code;
    const char* row1;
};

class Headers : public LanguageFile, public testing::WithParamInterface<HeaderCase> {};

TEST_P(Headers, MatchTheWholeLineByteForByte)
{
    const auto& c = GetParam();
    write(c.file);
    load(c.code);
    if (c.row1 == nullptr) {
        EXPECT_TRUE(target.rows.empty());
    } else {
        EXPECT_EQ(target.rows[1], c.row1);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Headers, testing::Values(
    HeaderCase{"LowerCaseIsAnotherSection", section("ukr", "a") + section("Ukr", "b"), "Ukr", "b 1"},
    HeaderCase{"TrailingBlankIsAnotherSection", section("Ukr ", "a") + section("Ukr", "b"), "Ukr", "b 1"},
    HeaderCase{"LfLineEndsWorkToo", "Eng\nen 1\n", "Eng", "en 1"},
    HeaderCase{"FirstMatchingLineWinsEvenInsideASection",
               "Ukr\r\nuk 1\r\nEng\r\nuk 3\r\n" + section("Eng", "en"), "Eng", "uk 3"},
    HeaderCase{"AbsentSectionChangesNoCaption", section("Ukr", "uk"), "Eng", nullptr},
    HeaderCase{"EmptyFileChangesNoCaption", "", "Ukr", nullptr}),
    zl::test::CaseName());

TEST_F(LanguageFile, AbsentSectionIsSaidAndKeepsThePrefix)
{
    write(section("Ukr", "uk"));
    load("Ukr");
    load("Eng");
    EXPECT_TRUE(target.messages.empty());
    EXPECT_EQ(target.missingSections, std::vector<std::string>{"Eng"});
    EXPECT_EQ(state.MissingFilePrefix, "uk prefix ");
}

TEST_F(LanguageFile, HeaderOnTheLastLineEmptiesEveryCaptionAndThePrefix)
{
    write(section("Ukr", "uk") + "Eng");
    load("Ukr");
    load("Eng");
    EXPECT_EQ(target.rows.size(), 24u);
    for (const auto& [row, text] : target.rows) EXPECT_EQ(text, "") << row;
    EXPECT_EQ(state.MissingFilePrefix, "");
}

// The target hears that the section was found before its first row, and only then: a
// missing file or section changes no caption, and nothing else may change with it.
struct SectionFoundCase {
    const char* name;
    const char* file;   // nullptr: no file
    const char* code;
    bool found;
};

class SectionFound : public LanguageFile, public testing::WithParamInterface<SectionFoundCase> {};

TEST_P(SectionFound, IsSaidBeforeTheFirstRowOnlyWhenTheHeaderIsThere)
{
    const SectionFoundCase& c = GetParam();
    if (c.file != nullptr) write(c.file);
    load(c.code);
    if (c.found) {
        ASSERT_EQ(target.found.size(), 1u);
        EXPECT_EQ(target.found[0].first, c.code);
        EXPECT_EQ(target.found[0].second, 0u);
        EXPECT_EQ(target.order.size(), 24u);
    } else {
        EXPECT_TRUE(target.found.empty());
        EXPECT_TRUE(target.order.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SectionFound, testing::Values(
    SectionFoundCase{"SectionThere", "Ukr\r\nFile\r\nEng\r\nFile\r\n", "Eng", true},
    SectionFoundCase{"HeaderOnTheLastLine", "Ukr\r\nFile\r\nEng", "Eng", true},
    SectionFoundCase{"SectionMissing", "Ukr\r\nFile\r\n", "Eng", false},
    SectionFoundCase{"FileMissing", nullptr, "Eng", false}),
    zl::test::CaseName());

// A damaged file: rows of a megabyte of NUL and of 0x01 keep their first 4096 bytes, as
// blanks, and every row after them still reaches its caption.
TEST_F(LanguageFile, HugeRowsAreCappedAndTheRowsAfterThemStillLand)
{
    std::string s = "Ukr\r\nuk 1\r\n" + std::string(1 << 20, '\0') + "\r\nuk 3\r\n"
                    + std::string(1 << 20, '\x01') + "\r\n";
    for (int row = 5; row <= 25; ++row) s += "uk " + std::to_string(row) + "\r\n";
    write(s);
    load("Ukr");
    ASSERT_EQ(target.order.size(), 24u);
    EXPECT_EQ(target.rows[2], std::string(4096, ' '));
    EXPECT_EQ(target.rows[4], std::string(4096, ' '));
    EXPECT_EQ(target.rows[3], "uk 3");
    EXPECT_EQ(target.rows[25], "uk 25");
    EXPECT_EQ(state.MissingFilePrefix, "uk 21");
}

TEST_F(LanguageFile, HugeLineThatBeginsWithTheCodeIsNoHeader)
{
    write("Ukr" + std::string(1 << 20, 'x') + "\r\n" + section("Ukr", "uk"));
    load("Ukr");
    EXPECT_EQ(target.rows[1], "uk 1");
}

TEST_F(LanguageFile, LinesAfterTheTwentyFifthHaveNoEffect)
{
    write(section("Ukr", "uk") + "extra 1\r\nextra 2\r\n");
    load("Ukr");
    EXPECT_EQ(target.order.size(), 24u);
    EXPECT_EQ(target.rows[25], "uk 25");
}

TEST_F(LanguageFile, LoadingTwiceGivesTheSameCaptions)
{
    write(section("Ukr", "uk") + section("Eng", "en"));
    load("Eng");
    const auto once = target.rows;
    load("Eng");
    EXPECT_EQ(target.rows, once);
}

TEST_F(LanguageFile, MissingFileMessageUsesThePrefixOfTheLastSection)
{
    // At start no section has been read: the quoted name alone, with its Cyrillic "а".
    load("Ukr");
    ASSERT_EQ(target.messages.size(), 1u);
    EXPECT_EQ(target.messages[0], "\"langu\xD0\xB0ge.mod\"");
    EXPECT_TRUE(target.rows.empty());

    write(section("Rus", "ru"));
    load("Rus");
    fs::remove(file);
    target.rows.clear();
    load("Ukr");
    ASSERT_EQ(target.messages.size(), 2u);
    EXPECT_EQ(target.messages[1], "ru prefix \"langu\xD0\xB0ge.mod\"");
    EXPECT_TRUE(target.rows.empty());
}

TEST_F(LanguageFile, UnreadableFileIsAnError)
{
    const zl::test::UnreadableFile unreadable(file);
    if (!unreadable.made()) GTEST_SKIP() << "no unreadable file can be made here";
    EXPECT_THROW(load("Ukr"), zl::Error);
    EXPECT_TRUE(target.messages.empty());
}

struct ReadErrorCase {
    const char* name;
    int wholeLines;          // lines of the file read before the error
    std::size_t moreBytes;   // and the bytes of the next line read before it
    int rowsRead;            // rows of the "Ukr" section among those lines

};

class FileThatFailsPartway : public LanguageFile,
                             public testing::WithParamInterface<ReadErrorCase> {};

// The rows read before the error stay applied, each with its own text; the row the error
// cuts and every row after it keep what they showed. The error is never taken for the end
// of the file: that would empty the remaining captions or claim the section is absent.
TEST_P(FileThatFailsPartway, KeepsTheRowsReadBeforeAndIsAnError)
{
    if (!FailingDisk::kAvailable) GTEST_SKIP() << "no custom streams in this C library";
    const auto& c = GetParam();
    // The "Ukr" header is line 27, so row n of its section is line 27 + n.
    const std::string bytes = section("Eng", "en") + section("Ukr", "uk");
    write(bytes);
    state.MissingFilePrefix = "old prefix ";

    {
        FailingDisk disk(bytesOfLines(bytes, c.wholeLines) + c.moreBytes);
        try {
            load("Ukr");
            ADD_FAILURE() << "the read error was not reported";
        } catch (const zl::Error& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    }

    std::vector<int> expectedOrder;
    for (int row = 1; row <= c.rowsRead; ++row) {
        if (row != zl::kMissingFilePrefixRow) expectedOrder.push_back(row);
    }
    EXPECT_EQ(target.order, expectedOrder);
    for (const auto& [row, text] : target.rows) EXPECT_EQ(text, "uk " + std::to_string(row));
    EXPECT_EQ(state.MissingFilePrefix,
              c.rowsRead >= zl::kMissingFilePrefixRow ? "uk prefix " : "old prefix ");
    EXPECT_TRUE(target.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, FileThatFailsPartway, testing::Values(
    ReadErrorCase{"BeforeTheSection", 10, 0, 0},
    ReadErrorCase{"InTheHeaderLine", 26, 2, 0},
    ReadErrorCase{"RightAfterTheHeader", 27, 0, 0},
    ReadErrorCase{"AfterTwoRows", 29, 0, 2},
    ReadErrorCase{"InTheThirdRow", 29, 3, 2},
    ReadErrorCase{"RightAfterThePrefixRow", 48, 0, 21},
    ReadErrorCase{"InTheLastRow", 51, 2, 24}),
    zl::test::CaseName());

} // namespace
