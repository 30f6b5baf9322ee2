/*
 * Checks what zl::LoadTest does to a set of tables for well-formed, odd, damaged, missing and
 * failing files. A typical test writes bytes as "<number>.murv" into a temporary directory, fills
 * the tables with old marker texts, loads, and then compares both what changed and what had to
 * stay. Three endings are told apart: a loaded test, an outcome without one (Missing or
 * NoQuestions), and a thrown zl::Error. In each ending without a test the old question count must
 * survive.
 */
#include "quiz_test_support.h"

#include "common/error.h"
#include "common/messages.h"
#include "common/text_reader.h"
#include "quiz/quiz_file.h"
#include "tests/case_table.h"
#include "tests/error_details.h"
#include "tests/saved_text.h"
#include "tests/unreadable_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

using zl::test::PrintTo;


using quiztest::fileBytes;
using quiztest::generatedFile;
using quiztest::generatedQuestion;
using quiztest::Question;
using quiztest::TempDir;
using zl::LoadOutcome;

const std::string kOld = "left from before";
// Differs from the number of questions in every case here, so an untouched count cannot be
// mistaken for a loaded one.
constexpr int kOldCount = 77;

// Tables that look like an earlier load, so every entry a load leaves alone can be seen.
void fillWithOldTexts(zl::TestTables& tables)
{
    // Must run before the load: the checks for entries left alone compare with these texts.
    tables.Topic = kOld;
    tables.QuestionCount = kOldCount;
    tables.QuestionTable.fill(kOld);
    for (auto& answers : tables.AnswerTable) answers.fill(kOld);
}

struct LoaderCase {
    std::string name;
    std::string bytes;
    LoadOutcome outcome;
    // Compared for every outcome, since a file without questions still sets the topic.
    std::string topic;
    std::vector<Question> questions;   // for Loaded: exactly the questions of the file

};

std::vector<Question> generatedQuestions(int n)
{
    std::vector<Question> questions;
    for (int k = 1; k <= n; ++k) questions.push_back(generatedQuestion(k));
    return questions;
}

constexpr std::size_t kMegabyte = 1 << 20;

// Exactly 50 bytes, the longest answer kept whole. k51 adds one byte, and its Z would show up if
// the cut came too late.
const std::string k50 = "0123456789ABCDEFGHIJ0123456789ABCDEFGHIJ0123456789";
const std::string k51 = k50 + "Z";

std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// A file that a teacher's editor saved in UTF-8 or UTF-16 gives the tables of the same text
// saved in Windows-1251: its byte rules count the Windows-1251 bytes of its characters.
std::vector<LoaderCase> savedAsUnicodeCases()
{
    using zl::test::Saved;
    // The same lines as in Cp1251TextsAreStoredAsUtf8, so each encoding is held to the result of
    // the Windows-1251 file. The empty line stands among the answers, where it is an empty answer
    // and does not end the list.
    const std::string text = "Конус\r\nРадіус?\r\nКонус\r\nконус\r\n\r\nc\r\nd\r\n";
    std::vector<LoaderCase> cases;
    for (const Saved saved : {Saved::Utf8WithMark, Saved::Utf8, Saved::Utf16LE, Saved::Utf16BE}) {
        cases.push_back({std::string(zl::test::savedName(saved)) + "LoadsLikeWindows1251",
                         zl::test::savedText(text, saved), LoadOutcome::Loaded, "Конус",
                         {{"Радіус?", {"Конус", "конус", "", "c", "d"}}}});
    }
    // The 51 letters take 102 bytes in UTF-8. A limit counted in those bytes would keep 25 letters
    // instead of 50.
    cases.push_back({"Utf8AnswerOf51LettersKeepsItsFirst50",
                     "T\nQ\na\n" + repeated("я", 51) + "\nc\nd\ne\n", LoadOutcome::Loaded, "T",
                     {{"Q", {"a", repeated("я", 50), "c", "d", "e"}}}});
    // 4096 letters are kept, which is 8192 bytes of UTF-8, so this limit counts characters of the
    // text as well.
    cases.push_back({"Utf8QuestionKeepsItsFirst4096Letters",
                     "\xEF\xBB\xBFT\n" + repeated("я", 5000) + "\na\nb\nc\nd\ne\n", LoadOutcome::Loaded, "T",
                     {{repeated("я", 4096), {"a", "b", "c", "d", "e"}}}});
    // "ТІ" in Windows-1251 is the UTF-8 form of "Ҳ"; the rest of the file is no UTF-8.
    cases.push_back({"Windows1251WithCapitalsThatReadAsUtf8StaysWindows1251",
                     zl::utf8ToCp1251("ТІ\r\nКонус?\r\nа\r\nб\r\nв\r\nг\r\nд\r\n"), LoadOutcome::Loaded,
                     "ТІ", {{"Конус?", {"а", "б", "в", "г", "д"}}}});
    return cases;
}

std::vector<LoaderCase> loaderCases()
{
    const std::vector<Question> two = generatedQuestions(2);
    const std::vector<Question> three = generatedQuestions(3);
    // Some cases cut the start off a generated file: substr(7) drops "Topic" with its CR LF,
    // substr(5) drops the word and keeps the line end. An empty line ends the list where a
    // question should begin, but reads as an empty answer within one. A question line with nothing
    // after it is no question, while one with at least one answer counts and its missing answers
    // read as empty. The length 4 passed with "a\tb\0" is needed to keep the NUL byte in the
    // string.
    std::vector<LoaderCase> cases = {
        {"CrLfLineEnds", generatedFile(2, "\r\n"), LoadOutcome::Loaded, "Topic", two},
        {"LfLineEndsLoadLikeCrLf", generatedFile(2, "\n"), LoadOutcome::Loaded, "Topic", two},
        {"TrailingEmptyLinesChangeNothing", generatedFile(2) + "\r\n\r\n\r\n", LoadOutcome::Loaded,
         "Topic", two},
        {"AnswerOf50BytesStaysWhole",
         fileBytes({"T", "Q", k50, "b", "c", "d", "e"}), LoadOutcome::Loaded, "T",
         {{"Q", {k50, "b", "c", "d", "e"}}}},
        {"AnswerOf51BytesLosesItsTailAndTheNextLineIsTheNextAnswer",
         fileBytes({"T", "Q", k51, "b", "c", "d", "e"}), LoadOutcome::Loaded, "T",
         {{"Q", {k50, "b", "c", "d", "e"}}}},
        {"CutCountsFileBytesNotUtf8Bytes",
         fileBytes({"T", "Q", "a", std::string(51, '\xE0'), "c", "d", "e"}), LoadOutcome::Loaded,
         "T", {{"Q", {"a", [] { std::string s; for (int i = 0; i < 50; ++i) s += "а"; return s; }(),
                      "c", "d", "e"}}}},
        {"QuestionLineOf300BytesStaysWhole",
         fileBytes({"T", std::string(300, 'q'), "a", "b", "c", "d", "e"}), LoadOutcome::Loaded,
         "T", {{std::string(300, 'q'), {"a", "b", "c", "d", "e"}}}},
        {"Cp1251TextsAreStoredAsUtf8",
         fileBytes({"\xCA\xEE\xED\xF3\xF1", "\xD0\xE0\xE4\xB3\xF3\xF1?", "\xCA\xEE\xED\xF3\xF1",
                    "\xEA\xEE\xED\xF3\xF1", "", "c", "d"}),
         LoadOutcome::Loaded, "Конус", {{"Радіус?", {"Конус", "конус", "", "c", "d"}}}},
        {"EmptyLineWhereQuestion4BeginsEndsTheList",
         generatedFile(3) + "\r\n" + fileBytes({"Question 5", "a", "b", "c", "d", "e"}),
         LoadOutcome::Loaded, "Topic", three},
        {"Question4LineEndingTheFileIsNoQuestion", generatedFile(3) + "Question 4\r\n",
         LoadOutcome::Loaded, "Topic", three},
        {"Question4LineWithoutLineEndIsNoQuestion", generatedFile(3) + "Question 4",
         LoadOutcome::Loaded, "Topic", three},
        {"MissingAnswersOfTheLastQuestionReadEmpty", fileBytes({"T", "Q", "a", "b"}),
         LoadOutcome::Loaded, "T", {{"Q", {"a", "b", "", "", ""}}}},
        {"EndOfTextByteEndsTheList", generatedFile(1) + "\x1A" + generatedFile(2),
         LoadOutcome::Loaded, "Topic", generatedQuestions(1)},
        {"NinetyNineQuestionsAllLoad", generatedFile(99), LoadOutcome::Loaded, "Topic",
         generatedQuestions(99)},
        {"MoreThan99QuestionsLoadTheFirst99", generatedFile(120), LoadOutcome::Loaded, "Topic",
         generatedQuestions(99)},
        {"EmptyFile", "", LoadOutcome::NoQuestions, "", {}},
        {"TopicLineOnly", "Topic\r\n", LoadOutcome::NoQuestions, "Topic", {}},
        {"TopicWithoutLineEnd", "Topic", LoadOutcome::NoQuestions, "Topic", {}},
        {"EmptyFirstLineHidesWellFormedQuestions", "\r\n" + generatedFile(3).substr(7),
         LoadOutcome::NoQuestions, "", {}},
        {"EmptyLineRightAfterTopic", "Topic\r\n\r\n" + generatedFile(2).substr(7),
         LoadOutcome::NoQuestions, "Topic", {}},
        {"SingleQuestionLineEndingTheFile", "Topic\r\nQuestion 1\r\n", LoadOutcome::NoQuestions,
         "Topic", {}},
        // Damaged and hostile files: a shown line keeps its first 4096 bytes, and control
        // bytes show as blanks.
        {"QuestionKeepsItsFirst4096Bytes",
         fileBytes({"T", std::string(5000, 'q'), "a", "b", "c", "d", "e"}), LoadOutcome::Loaded,
         "T", {{std::string(4096, 'q'), {"a", "b", "c", "d", "e"}}}},
        {"TopicOfAMegabyteOfNulIsCappedAndBlank",
         std::string(kMegabyte, '\0') + generatedFile(1).substr(5), LoadOutcome::Loaded,
         std::string(4096, ' '), generatedQuestions(1)},
        {"FileOfNulBytesOnlyShowsABlankTopic", std::string(kMegabyte, '\0'),
         LoadOutcome::NoQuestions, std::string(4096, ' '), {}},
        {"QuestionOfAMegabyteOf0x01IsCappedAndBlank",
         fileBytes({"T", std::string(kMegabyte, '\x01'), "a", "b", "c", "d", "e"}),
         LoadOutcome::Loaded, "T", {{std::string(4096, ' '), {"a", "b", "c", "d", "e"}}}},
        {"ControlBytesOfAnAnswerBecomeBlanks",
         fileBytes({"T", "Q\x1F", std::string("a\tb\0", 4), "b", "c", "d", "e"}),
         LoadOutcome::Loaded, "T", {{"Q ", {"a b ", "b", "c", "d", "e"}}}},
    };
    for (LoaderCase& c : savedAsUnicodeCases()) cases.push_back(std::move(c));
    return cases;
}

class Loading : public testing::TestWithParam<LoaderCase> {};

TEST_P(Loading, FillsTheTablesFromTheFile)
{
    const auto& c = GetParam();
    TempDir dir;
    dir.write("2.murv", c.bytes);
    zl::TestTables tables;
    fillWithOldTexts(tables);

    // An assertion, as the checks that follow depend on which outcome came back.
    ASSERT_EQ(zl::LoadTest(2, tables, dir.path().string()), c.outcome);
    EXPECT_EQ(tables.Topic, c.topic);

    if (c.outcome != LoadOutcome::Loaded) {
        // Only the topic changes.
        EXPECT_EQ(tables.QuestionCount, kOldCount);
        // The first entries stand for the rest: a load that stored a question would have
        // overwritten these.
        EXPECT_EQ(tables.QuestionTable[0], kOld);
        EXPECT_EQ(tables.AnswerTable[0][0], kOld);
        return;
    }
    const int count = static_cast<int>(c.questions.size());
    // The count has to match before it is used to index the tables.
    ASSERT_EQ(tables.QuestionCount, count);
    for (int k = 1; k <= count; ++k) {
        SCOPED_TRACE("question " + std::to_string(k));
        // Questions are numbered from 1 and stored from index 0.
        EXPECT_EQ(tables.QuestionTable[k - 1], c.questions[k - 1].text);
        EXPECT_EQ(tables.AnswerTable[k - 1], c.questions[k - 1].answers);
    }
    // Entries behind the list are left alone; only the entry right after the last
    // question may take the line that ended the list.
    for (int k = count + 2; k <= zl::kMaxQuestions; ++k) {
        // With three questions loaded, entry 4 may hold "Question 4", the line that turned out to
        // be no question, so the check starts at entry 5.
        EXPECT_EQ(tables.QuestionTable[k - 1], kOld) << "question " << k;
    }
    // Answers are checked from one entry earlier than the question texts: the line that ended the
    // list may reach the question table but must leave no answer behind.
    for (int k = count + 1; k <= zl::kMaxQuestions; ++k) {
        EXPECT_EQ(tables.AnswerTable[k - 1][0], kOld) << "answers of question " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Loading, testing::ValuesIn(loaderCases()),
                         zl::test::CaseName());

TEST(LoadingMissingFile, SetsNothing)
{
    TempDir dir;
    dir.write("2.murv", generatedFile(3));   // another test's file is no substitute
    std::filesystem::create_directory(dir / "3.murv");   // nor is a directory
    zl::TestTables tables;
    fillWithOldTexts(tables);

    EXPECT_EQ(zl::LoadTest(1, tables, dir.path().string()), LoadOutcome::Missing);
    EXPECT_EQ(zl::LoadTest(3, tables, dir.path().string()), LoadOutcome::Missing);
    // Unlike a file without questions, a missing file leaves even the topic as it was.
    EXPECT_EQ(tables.Topic, kOld);
    EXPECT_EQ(tables.QuestionCount, kOldCount);
    EXPECT_EQ(tables.QuestionTable[0], kOld);
    EXPECT_EQ(tables.AnswerTable[0][0], kOld);
}

TEST(LoadingInTurn, ShorterSecondFileReplacesTheCountAndItsEntries)
{
    TempDir dir;
    dir.write("1.murv", generatedFile(5));
    dir.write("2.murv", fileBytes({"Second", "Q1", "a1", "b1", "c1", "d1", "e1",
                                   "Q2", "a2", "b2", "c2", "d2", "e2"}));
    // No old texts are needed here, because the five questions of the first load play that part.
    zl::TestTables tables;

    ASSERT_EQ(zl::LoadTest(1, tables, dir.path().string()), LoadOutcome::Loaded);
    ASSERT_EQ(zl::LoadTest(2, tables, dir.path().string()), LoadOutcome::Loaded);
    EXPECT_EQ(tables.Topic, "Second");
    // The count has to fall from 5 to 2, or questions of the first file would still belong to the
    // test.
    EXPECT_EQ(tables.QuestionCount, 2);
    EXPECT_EQ(tables.QuestionTable[0], "Q1");
    EXPECT_EQ(tables.QuestionTable[1], "Q2");
    EXPECT_EQ(tables.AnswerTable[1][4], "e2");
}

TEST(LoadingAgain, ReadsTheFileFromItsStartWhileTheEarlierLoadLeftItOpen)
{
    TempDir dir;
    dir.write("1.murv", generatedFile(3));
    zl::TestTables tables;

    ASSERT_EQ(zl::LoadTest(1, tables, dir.path().string()), LoadOutcome::Loaded);
    // Makes sure the second load really starts with the file still open, the situation this test
    // is about.
    ASSERT_TRUE(tables.testFile.isOpen());
    // Spoils an entry that the second load must write again. Without this, a second load that read
    // nothing would leave the right text in place and pass.
    tables.QuestionTable[0] = kOld;
    ASSERT_EQ(zl::LoadTest(1, tables, dir.path().string()), LoadOutcome::Loaded);
    EXPECT_EQ(tables.Topic, "Topic");
    EXPECT_EQ(tables.QuestionTable[0], "Question 1");
    EXPECT_EQ(tables.QuestionCount, 3);
}

TEST(LoadingUnreadableFile, ThrowsTheProgramError)
{
    TempDir dir;
    const zl::test::UnreadableFile unreadable(dir / "1.murv");
    // Where the file cannot be made unreadable, the load would not fail and the check would mean
    // nothing.
    if (!unreadable.made()) GTEST_SKIP() << "no unreadable file can be made here";
    zl::TestTables tables;
    fillWithOldTexts(tables);

    EXPECT_THROW(zl::LoadTest(1, tables, dir.path().string()), zl::Error);
    EXPECT_EQ(tables.QuestionCount, kOldCount);
    // A failed load must not leave the file open, although a successful one does.
    EXPECT_FALSE(tables.testFile.isOpen());
}

// A character that Windows-1251 lacks is a read error on its line: the load stops there and
// says so, and no test is loaded.
TEST(LoadingUtf8FileWithACharacterOutsideWindows1251, StopsOnItsLineAndSaysWhichCharacter)
{
    TempDir dir;
    // The ninth line spells pi with two Cyrillic letters, which Windows-1251 has; the tenth uses
    // the Greek letter, which it lacks. The expected line number is therefore 10.
    const auto path = dir.write("1.murv", "Конус\nТвірна?\nl\nR\nH\nr\nd\nПлоща?\nпіRl\nπRl\n");
    zl::TestTables tables;
    fillWithOldTexts(tables);
    try {
        zl::LoadTest(1, tables, dir.path());
        // Reached only when nothing was thrown. A try block replaces EXPECT_THROW because the
        // details of the error are compared as well.
        ADD_FAILURE() << "the character was not reported";
    } catch (const zl::Error& e) {
        EXPECT_EQ(e.details(), (zl::ErrorDetails{.id = zl::ErrorId::CharacterOutsideCp1251, .file = zl::pathText(path),
                                                 .line = 10, .character = U'π'}));
    }
    // The topic and the first question were stored before the error, yet the count is still the
    // old one. The tables can thus hold parts of the failed file, and callers must not take them
    // for a loaded test.
    EXPECT_EQ(tables.QuestionCount, kOldCount);
    EXPECT_EQ(tables.Topic, "Конус");
    EXPECT_EQ(tables.QuestionTable[0], "Твірна?");
    EXPECT_FALSE(tables.testFile.isOpen());
}

// No real test is anywhere near 64 MB: a larger file is refused before it is read (a
// sparse file, so nothing is written).
TEST(LoadingOversizedFile, IsRefusedBeforeItIsRead)
{
    TempDir dir;
    const auto path = dir.write("1.murv", "");
    // Extends the empty file to 2 GiB, well above the limit.
    std::filesystem::resize_file(path, 2ULL << 30);
    zl::TestTables tables;
    fillWithOldTexts(tables);
    try {
        zl::LoadTest(1, tables, dir.path());
        ADD_FAILURE() << "the file was not refused";
    } catch (const zl::Error& e) {
        EXPECT_EQ(e.details(), (zl::ErrorDetails{.id = zl::ErrorId::ContentFileTooLarge, .file = zl::pathText(path),
                                                 .limit = zl::kMaxContentFileBytes}));
    }
    // An old topic shows that not even the first line was taken from the file.
    EXPECT_EQ(tables.Topic, kOld);
    EXPECT_EQ(tables.QuestionCount, kOldCount);
    EXPECT_FALSE(tables.testFile.isOpen());
}

// The bytes of the first `lines` lines of `bytes`, line ends included.
std::size_t bytesOfLines(const std::string& bytes, int lines)
{
    std::size_t end = 0;
    // Each step moves behind the next line feed, so zero lines give 0. `bytes` must hold at least
    // `lines` line feeds: a failed find would wrap the position round to 0.
    for (int i = 0; i < lines; ++i) end = bytes.find('\n', end) + 1;
    return end;
}

struct ReadErrorCase {
    const char* name;
    int wholeLines;          // lines of a generated three-question file read before the error
    std::size_t moreBytes;   // and the bytes of the next line read before it

};

class LoadingFileThatFailsPartway : public testing::TestWithParam<ReadErrorCase> {};

// However much of the file was read, a read error is an error: neither a shorter test nor
// a test without questions.
TEST_P(LoadingFileThatFailsPartway, ThrowsTheProgramErrorAndLoadsNoTest)
{
    // The failure cannot be staged without custom streams, so the test is skipped and not passed.
    if (!FailingDisk::kAvailable) GTEST_SKIP() << "no custom streams in this C library";
    const auto& c = GetParam();
    const std::string bytes = generatedFile(3);
    TempDir dir;
    dir.write("1.murv", bytes);
    zl::TestTables tables;
    fillWithOldTexts(tables);

    {
        // The argument is the number of bytes that can be read before the error. The inner block
        // ends the life of the disk before the tables are checked.
        FailingDisk disk(bytesOfLines(bytes, c.wholeLines) + c.moreBytes);
        EXPECT_THROW(zl::LoadTest(1, tables, dir.path().string()), zl::Error);
    }
    // The topic is not compared, because whether it was replaced depends on where the error
    // struck.
    EXPECT_EQ(tables.QuestionCount, kOldCount);
    EXPECT_FALSE(tables.testFile.isOpen());
}

// The generated file has 19 lines: the topic and three questions of six lines each. Ten lines
// reach the second answer of question 2. Eighteen lines and two bytes stop inside the last answer
// of question 3, where missing answers could pass for empty ones. After 19 lines every question
// has been read and the error stands where the end of the file would be; it must still not count
// as that end.
INSTANTIATE_TEST_SUITE_P(Files, LoadingFileThatFailsPartway, testing::Values(
    ReadErrorCase{"InTheTopicLine", 0, 3},
    ReadErrorCase{"RightAfterTheTopic", 1, 0},
    ReadErrorCase{"InTheFirstQuestionLine", 1, 4},
    ReadErrorCase{"AmongTheAnswersOfTheSecondQuestion", 10, 0},
    ReadErrorCase{"InTheLastAnswerOfTheLastQuestion", 18, 2},
    ReadErrorCase{"WhereTheFileWouldEnd", 19, 0}),
    zl::test::CaseName());

} // namespace
