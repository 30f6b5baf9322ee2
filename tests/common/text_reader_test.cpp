/*
 * Checks how the text reader splits a file into lines and how it reports a file it cannot open.
 * The table-driven part writes bytes to a temporary file, reads to the end and compares the lines;
 * separate tests cover length limits, long lines, reopening and failures. The failure test with
 * chosen error numbers swaps the file opener, a shared setting that has to be put back before
 * other tests open files.
 */
#include "common/error.h"
#include "common/text_reader.h"
#include "tests/temp_dir.h"
#include "tests/case_table.h"
#include "tests/error_details.h"
#include "tests/unreadable_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>


namespace {

using zl::test::PrintTo;


struct ReaderCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines; // what successive reads return until the end
};

class LineReading : public testing::TestWithParam<ReaderCase> {};

TEST_P(LineReading, FollowsTheTextFileRules)
{
    const auto& c = GetParam();
    const zl::test::TempDir dir("zl_reader");
    // The row's name serves as the file name too, so it has to be valid as one.
    const auto path = dir.write(c.name, c.bytes);
    zl::TextLineReader reader;
    reader.open(path.string());
    std::vector<std::string> got;
    while (!reader.atEnd()) got.push_back(reader.readLine());
    EXPECT_EQ(got, c.lines);
    // Reads past the end give empty lines, again and again, without an error.
    EXPECT_EQ(reader.readLine(), "");
    // A second read past the end shows that the first left the reader in the same state.
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_TRUE(reader.atEnd());
}

// A CR is dropped wherever it stands, so "a\rb" reads as "ab", while byte 0x1A ends the text even
// in the middle of a line. Literals are split after "\x1A" because a following "c" or "b" would be
// taken as another hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(Bytes, LineReading, testing::Values(
    ReaderCase{"EmptyFile", "", {}},
    ReaderCase{"LfEnds", "a\nb\n", {"a", "b"}},
    ReaderCase{"CrLfEnds", "a\r\nb\r\n", {"a", "b"}},
    ReaderCase{"LastLineWithoutEnd", "a\r\nb", {"a", "b"}},
    ReaderCase{"LoneCrIsDropped", "a\rb\r\nc\r", {"ab", "c"}},
    ReaderCase{"CrCrLfIsOneLineEnd", "a\r\r\nb", {"a", "b"}},
    ReaderCase{"EmptyLinesKept", "\n\r\nx\n", {"", "", "x"}},
    ReaderCase{"EndOfTextByteStopsReading", "a\nb\x1A" "c\nd\n", {"a", "b"}},
    ReaderCase{"EndOfTextAtLineStart", "a\n\x1A" "b\n", {"a"}},
    ReaderCase{"BlanksBelongToTheText", " a \r\n", {" a "}},
    ReaderCase{"HighBytesUntouched", "\xD2\xE5\xF1\xF2\n", {"\xD2\xE5\xF1\xF2"}}),
    zl::test::CaseName());

TEST(LineReading, CutLineKeepsItsHeadAndSkipsItsTail)
{
    // One byte over the limit of 50, so the read must drop a single "x" along with the line end.
    const std::string long51(51, 'x');
    const zl::test::TempDir dir("zl_reader");
    const auto path = dir.write("cut", long51 + "\r\n" + std::string(50, 'y') + "\r\nnext\r\n");
    zl::TextLineReader reader;
    reader.open(path.string());
    EXPECT_EQ(reader.readLine(50), std::string(50, 'x'));
    // A line of just the limit must take its CR LF with it; otherwise the next read would return
    // an empty line instead of "next".
    EXPECT_EQ(reader.readLine(50), std::string(50, 'y'));
    EXPECT_EQ(reader.readLine(50), "next");
}

TEST(LineReading, LongLinesAcrossTheBufferAreWhole)
{
    const std::string big(100000, 'q');
    const zl::test::TempDir dir("zl_reader");
    const auto path = dir.write("big", big + "\nend");
    zl::TextLineReader reader;
    reader.open(path.string());
    EXPECT_EQ(reader.readLine(), big);
    // The short line shows that the long one was consumed up to its end and no further.
    EXPECT_EQ(reader.readLine(), "end");
}

TEST(LineReading, ReopeningStartsFromTheTop)
{
    const zl::test::TempDir dir("zl_reader");
    const auto path = dir.write("reopen", "one\ntwo\n");
    zl::TextLineReader reader;
    reader.open(path.string());
    EXPECT_EQ(reader.readLine(), "one");
    // Opened again while "two" is still unread, so any position or buffered text kept from the
    // first opening would show here.
    reader.open(path.string());
    EXPECT_EQ(reader.readLine(), "one");
}

TEST(LineReading, UnreadableFileIsAnError)
{
    zl::TextLineReader reader;
    EXPECT_THROW(reader.open("/nonexistent/dir/file.txt"), zl::Error);
    const zl::test::TempDir dir;
    const zl::test::UnreadableFile unreadable(dir / "1.murv");
    // Skipped only after the missing path has been checked, so that half of the test runs
    // everywhere.
    if (!unreadable.made()) GTEST_SKIP() << "no unreadable file can be made here";
    // Opening and reading stand together because the error may come from either step.
    EXPECT_THROW(
        {
            reader.open(dir / "1.murv");
            (void)reader.readLine();
        },
        zl::Error);
}

// A file the system refuses is reported with the system's own error number, which the
// error box puts in the program's words whatever the C library's locale.
TEST(LineReading, RefusedFileIsReportedWithTheSystemsErrorNumber)
{
    for (const int err : {EACCES, ENOENT, EMFILE, EPROTO}) {
        zl::setFileOpener([&](const std::filesystem::path&) -> std::FILE* {
            // A null return says only that opening failed; the reason travels in errno, which the
            // reader must pick up.
            errno = err;
            return nullptr;
        });
        zl::TextLineReader reader;
        try {
            reader.open(std::filesystem::path(u8"Тести/1.murv"));
            // Does not leave the test, so the remaining numbers are still tried and the opener is
            // still reset.
            ADD_FAILURE() << err;
        } catch (const zl::Error& e) {
            EXPECT_EQ(e.details(),
                      (zl::ErrorDetails{.id = zl::ErrorId::FileNotOpened, .file = "Тести/1.murv", .systemError = err}));
            EXPECT_EQ(std::string(e.what()), "cannot open file \"Тести/1.murv\": system error " + std::to_string(err));
        }
    }
    // The last opener refers to the loop's err, which is gone by now, so it must be dropped before
    // anything else is opened.
    zl::setFileOpener({});
}

TEST(FileExists, OnlyRegularFilesCount)
{
    const zl::test::TempDir dir("zl_reader");
    const auto path = dir.write("exists", "x");
    EXPECT_TRUE(zl::fileExists(path.string()));
    // The temporary directory exists but is not a regular file.
    EXPECT_FALSE(zl::fileExists(std::filesystem::temp_directory_path().string()));
    EXPECT_FALSE(zl::fileExists((path.string() + ".none")));
}

} // namespace
