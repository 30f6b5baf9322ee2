/*
 * Shows, closes and reshows the test window over files in a temporary directory, and checks the
 * outcome, the run and what is on screen. TestWindow adds the directory and a seeded generator to
 * Program, so a test can write a numbered .murv file, show that number and click through the
 * questions. Tables, run and view are shared by successive showings of one TestWindow, so a second
 * showing meets whatever the first left behind.
 */
#include "quiz_test_support.h"

#include "common/error.h"
#include "quiz/quiz_window.h"

#include "tests/unreadable_file.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>

namespace {

using quiztest::fileBytes;
using quiztest::Focus;
using quiztest::generatedFile;
using quiztest::Program;
using quiztest::TempDir;
using quiztest::ViewState;
using zl::LoadOutcome;

// The tables, run and windows of one program, with its test files in a directory of
// their own.
struct TestWindow : Program {
    // Program gets a reference to `seeded` before that member is built. This works because its
    // constructor only binds the reference, and nothing is drawn from it until the members exist.
    TestWindow() : Program(seeded) {}

    zl::SeededRandomSource seeded{42};
    TempDir dir;

    LoadOutcome show(int testNumber)
    {
        return zl::testWindowShown(testNumber, tables, run, view, random, dir.path().string());
    }
    // Closing is given the run alone, so the tables and the texts on screen stay as they were
    // until the next showing.
    void close() { zl::testWindowClosed(run); }

    // What every showing leaves behind, whatever the file held.
    void expectFreshWindow() const
    {
        EXPECT_EQ(run.AskedCount, 0);
        EXPECT_EQ(run.RightCount, 0);
        // Empty even when questions were loaded: the count first appears after Next.
        EXPECT_EQ(view.s.remaining, "");
        EXPECT_EQ(view.s.verdict, "");
        EXPECT_FALSE(view.s.nextEnabled);
        EXPECT_EQ(view.s.colours, (std::array<zl::Colour, 5>{}));
    }
};

constexpr std::array<bool, 5> kAllEnabled{true, true, true, true, true};
constexpr std::array<bool, 5> kAllDisabled{};

TEST(ShowingTheTestWindow, MissingFileOnFirstShowingLeavesTopicAndCaptions)
{
    TestWindow w;
    EXPECT_EQ(w.show(1), LoadOutcome::Missing);

    EXPECT_EQ(w.view.s.topic, "Конус");
    EXPECT_EQ(w.view.s.question, "Файл не знайдено!");
    EXPECT_EQ(w.view.s.enabled, kAllDisabled);
    EXPECT_EQ(w.view.s.captions, (std::array<std::string, 5>{}));
    w.expectFreshWindow();
}

TEST(ShowingTheTestWindow, MissingFileKeepsTheTopicOfTheTestShownBefore)
{
    TestWindow w;
    // The topic is in single-byte Cyrillic and must come out as the UTF-8 text checked below.
    // substr(7) cuts off the generated topic line, which is "Topic" and two line-end bytes.
    w.dir.write("1.murv", "\xD6\xE8\xEB\xB3\xED\xE4\xF0\r\n" + generatedFile(2).substr(7));
    ASSERT_EQ(w.show(1), LoadOutcome::Loaded);
    w.close();

    EXPECT_EQ(w.show(2), LoadOutcome::Missing);
    EXPECT_EQ(w.view.s.topic, "Циліндр");
    EXPECT_EQ(w.view.s.question, "Файл не знайдено!");
    EXPECT_EQ(w.view.s.enabled, kAllDisabled);
    w.expectFreshWindow();
}

TEST(ShowingTheTestWindow, FileWithoutQuestionsShowsTheTopicAndPutsNothingUp)
{
    TestWindow w;
    w.dir.write("1.murv", generatedFile(3));
    w.dir.write("3.murv", "\xD2\xE5\xEC\xE0\r\n\r\n");   // "Тема", then an empty line
    ASSERT_EQ(w.show(1), LoadOutcome::Loaded);
    w.close();   // abandoned with a question on screen, not yet answered
    const std::string earlierQuestion = w.view.s.question;

    ASSERT_EQ(w.show(3), LoadOutcome::NoQuestions);
    EXPECT_EQ(w.view.s.topic, "Тема");
    EXPECT_EQ(w.view.s.enabled, kAllEnabled);
    // Unlike a missing file, one without questions leaves the old question text standing and the
    // buttons enabled.
    EXPECT_EQ(w.view.s.question, earlierQuestion);
    w.expectFreshWindow();

    // The buttons are enabled, but with no question of this test on screen a click,
    // even on the earlier question's right answer, does nothing.
    const ViewState before = w.view.s;
    for (int p = 1; p <= 5; ++p) w.clickAnswer(p);
    EXPECT_EQ(w.view.s, before);
    EXPECT_EQ(w.view.focus, Focus::Elsewhere);
    EXPECT_EQ(w.run.RightCount, 0);
}

TEST(ShowingTheTestWindow, LoadedFilePutsUpAQuestionWithBlackCaptionsAndNextDisabled)
{
    TestWindow w;
    w.dir.write("1.murv", generatedFile(4));
    // Leftovers are planted first, so the checks below show that the showing itself clears them
    // and enables the buttons.
    w.view.s.enabled = kAllDisabled;
    w.view.s.remaining = "Залишилось: 7";
    w.view.s.verdict = "Невірно!";
    w.view.s.colours.fill(zl::kRed);
    ASSERT_EQ(w.show(1), LoadOutcome::Loaded);

    EXPECT_EQ(w.view.s.topic, "Topic");
    // Which question comes first is up to the draw, so the check is on the start of its text;
    // rfind with position 0 can match nowhere else.
    EXPECT_EQ(w.view.s.question.rfind("Question ", 0), 0u);
    EXPECT_EQ(w.view.s.enabled, kAllEnabled);
    EXPECT_NE(w.view.buttonWith(w.run.CurrentAnswers[0]), 0);
    EXPECT_TRUE(w.tables.testFile.isOpen());
    w.expectFreshWindow();
}

TEST(ShowingTheTestWindow, UnreadableFileRaisesTheErrorAndStartsNoRun)
{
    TestWindow w;
    const zl::test::UnreadableFile unreadable(w.dir / "1.murv");
    if (!unreadable.made()) GTEST_SKIP() << "no unreadable file can be made here";
    // An unreadable file is not treated as a missing one: the error comes through instead of an
    // outcome, and no message is put in the question text.
    EXPECT_THROW(w.show(1), zl::Error);
    EXPECT_FALSE(w.run.running);
    EXPECT_EQ(w.view.s.question, "");
}

TEST(TestRunThroughTheWindow, CountsDownTheRemainingQuestionsAndEndsInTheResults)
{
    TestWindow w;
    w.dir.write("2.murv", generatedFile(4, "\n"));
    ASSERT_EQ(w.show(2), LoadOutcome::Loaded);

    std::set<std::string> asked;
    std::vector<std::string> remaining = {w.view.s.remaining};
    for (int q = 0; q < 4; ++q) {
        asked.insert(w.view.s.question);
        // The third answer is wrong, so 3 of 4 are right, and 11 * 3 / 4 = 8.25 gives the grade 8.
        w.answer(q != 2);
        EXPECT_EQ(w.view.focus, Focus::Next);
        w.clickNext();
        remaining.push_back(w.view.s.remaining);
    }
    EXPECT_EQ(remaining, (std::vector<std::string>{"", "Залишилось: 3", "Залишилось: 2",
                                                   "Залишилось: 1", "Залишилось: 0"}));
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_FALSE(w.view.s.testWindowVisible);
    EXPECT_TRUE(w.view.s.resultsVisible);
    EXPECT_EQ(w.view.s.total, "4");
    EXPECT_EQ(w.view.s.right, "3");
    EXPECT_EQ(w.view.s.wrong, "1");
    EXPECT_EQ(w.view.s.grade, "8");
    EXPECT_EQ(w.view.s.enabled, kAllDisabled);
    EXPECT_FALSE(w.tables.testFile.isOpen());
}

TEST(TestRunThroughTheWindow, OneQuestionTestIsPutUpAtOnceAndFinishesAfterNext)
{
    TestWindow w;
    w.dir.write("1.murv", generatedFile(1));
    ASSERT_EQ(w.show(1), LoadOutcome::Loaded);
    EXPECT_EQ(w.view.s.question, "Question 1");
    EXPECT_EQ(w.view.s.remaining, "");

    w.answer(false);
    w.clickNext();
    EXPECT_EQ(w.view.s.remaining, "Залишилось: 0");
    EXPECT_FALSE(w.view.s.testWindowVisible);
    EXPECT_EQ(w.view.s.total, "1");
    EXPECT_EQ(w.view.s.grade, "0");
}

TEST(TestRunThroughTheWindow, ClosingMidRunAndShowingAgainStartsAFreshRun)
{
    TestWindow w;
    w.dir.write("1.murv", generatedFile(4));
    ASSERT_EQ(w.show(1), LoadOutcome::Loaded);
    w.answer(true);
    w.clickNext();
    w.answer(false);   // left answered, with red and green captions

    w.close();
    // Zero already after closing, before another showing could reset them.
    EXPECT_EQ(w.run.AskedCount, 0);
    EXPECT_EQ(w.run.RightCount, 0);

    ASSERT_EQ(w.show(1), LoadOutcome::Loaded);
    w.expectFreshWindow();
    EXPECT_TRUE(w.tables.testFile.isOpen());

    // The first click of the new run is judged, and the run takes all four questions.
    std::set<std::string> asked;
    for (int q = 0; q < 4; ++q) {
        asked.insert(w.view.s.question);
        w.answer(true);
        // clickNext does nothing while Next is disabled, so an answer left unjudged because of the
        // earlier run would stop the test here.
        ASSERT_TRUE(w.view.s.nextEnabled);
        w.clickNext();
    }
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_EQ(w.view.s.total, "4");
    // Not 5: the right answer given before closing is not carried over.
    EXPECT_EQ(w.view.s.right, "4");
    EXPECT_EQ(w.view.s.grade, "12");
}

TEST(TestRunThroughTheWindow, ShorterSecondTestLeavesNoQuestionOfTheFirstInUse)
{
    TestWindow w;
    // Six questions and then two, so entries 3 to 6 of the first test could still lie in the
    // tables. The second run must go by the new count and end after its second Next.
    w.dir.write("1.murv", generatedFile(6));
    w.dir.write("2.murv", fileBytes({"Second", "Alpha", "a1", "b1", "c1", "d1", "e1",
                                     "Beta", "a2", "b2", "c2", "d2", "e2"}));
    ASSERT_EQ(w.show(1), LoadOutcome::Loaded);
    w.answer(true);
    w.close();

    ASSERT_EQ(w.show(2), LoadOutcome::Loaded);
    std::set<std::string> asked;
    for (int q = 0; q < 2; ++q) {
        asked.insert(w.view.s.question);
        w.answer(true);
        w.clickNext();
    }
    EXPECT_EQ(asked, (std::set<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(w.view.s.total, "2");
}

} // namespace
