/*
 * Plays runs of a test from tables filled in memory and checks how questions are drawn, how
 * answers are shuffled and judged, and how the result is graded. A test builds a Program around a
 * random source, fills the tables, usually calls StartRun, and then clicks an answer and Next in
 * turn. That order matters, because a click on a disabled button is dropped and Next is enabled by
 * an answer. Scripted sources fix the exact draws, while seeded ones serve tests that need many
 * shuffles or just some run.
 */
#include "quiz_test_support.h"

#include "quiz/quiz_run.h"
#include "tests/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using zl::test::PrintTo;

using quiztest::Focus;
using quiztest::Program;
using quiztest::ScriptedRandomSource;
using quiztest::ViewState;

// Draws for a shuffle that keeps the file order: a = 1, b = 2, c = 3, d = 4.
const std::vector<int> kFileOrder = {1, 2, 3, 4};

// Joins the draws of several steps into one script. A question takes one number that picks it and
// at least four for its shuffle, so {2} followed by kFileOrder covers one whole question.
std::vector<int> concat(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The first 0 answers uniform(1), which picks the sole question; the other nine numbers are the
// uniform(6) draws of the shuffle. None is left for the fifth button, so drawing for it as well
// would throw and fail the test.
TEST(ShuffleAnswers, RedrawsZeroAndTakenNumbersAndGivesTheLastButtonTheRest)
{
    // a: 0 redrawn, 3. b: 3 and 0 redrawn, 5. c: 3 redrawn, 1. d: 5 redrawn, 2. e = 4.
    ScriptedRandomSource random({0, 0, 3, 3, 0, 5, 3, 1, 5, 2});
    Program prog(random);
    quiztest::fillTables(prog.tables, 1);
    zl::StartRun(prog.run, prog.tables, prog.view, random);

    // AnswerOrder[p - 1] is the number, counted from 1, of the file answer on button p. Button 1
    // has answer 3, so its caption is answers[2].
    EXPECT_EQ(prog.run.AnswerOrder, (std::array<int, 5>{3, 5, 1, 2, 4}));
    const auto& answers = prog.tables.AnswerTable[0];
    // CurrentAnswers stays in file order whatever the shuffle does, so its first entry is still
    // the right answer. Program::answer relies on that.
    EXPECT_EQ(prog.run.CurrentAnswers, answers);
    EXPECT_EQ(prog.view.s.captions,
              (std::array<std::string, 5>{answers[2], answers[4], answers[0], answers[1], answers[3]}));
    // Reseeded before the question is drawn and again before the answers are.
    const std::vector<std::string> expectedLog = {
        "reseed", "uniform 1", "reseed", "uniform 6", "uniform 6", "uniform 6", "uniform 6",
        "uniform 6", "uniform 6", "uniform 6", "uniform 6", "uniform 6"};
    EXPECT_EQ(random.log, expectedLog);
}

// A draw is a position in the remaining list, not a question number: 2 in {1, 2, 4} gives question
// 4 and leaves {1, 2}. Removal must keep the order of the rest, or the scripted positions would
// pick other questions.
TEST(DrawingQuestions, TakesEachFromTheRemainingListInFileOrder)
{
    // First question 3 of 4; then positions 2 of {1, 2, 4}, 0 of {1, 2}, 0 of {2}.
    ScriptedRandomSource random(concat({{2}, kFileOrder, {2}, kFileOrder, {0}, kFileOrder,
                                        {0}, kFileOrder}));
    Program prog(random);
    quiztest::fillTables(prog.tables, 4);

    zl::StartRun(prog.run, prog.tables, prog.view, random);
    EXPECT_EQ(prog.run.RemainingQuestions, (std::vector<std::uint8_t>{1, 2, 4}));
    std::vector<std::string> shown = {prog.view.s.question};
    for (int i = 0; i < 3; ++i) {
        prog.answer(true);
        prog.clickNext();
        shown.push_back(prog.view.s.question);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Question 3", "Question 4", "Question 1",
                                               "Question 2"}));
    // The list is empty while the fourth question is still on screen, because a question leaves it
    // when drawn, not when answered.
    EXPECT_TRUE(prog.run.RemainingQuestions.empty());
}

TEST(ShuffleAnswers, IsAPermutationAndEveryOrderIsAboutEquallyLikely)
{
    zl::SeededRandomSource random(20240501);
    Program prog(random);
    quiztest::fillTables(prog.tables, 1);
    const auto& answers = prog.tables.AnswerTable[0];

    constexpr int kShuffles = 12000;
    std::array<int, 5> rightOnButton{};
    std::map<std::array<int, 5>, int> orders;
    for (int i = 0; i < kShuffles; ++i) {
        zl::ShuffleAnswers(prog.run, prog.tables, prog.view, random, 1);
        auto sorted = prog.run.AnswerOrder;
        std::sort(sorted.begin(), sorted.end());
        // A fatal check, because the entries are used as indexes right after it.
        ASSERT_EQ(sorted, (std::array<int, 5>{1, 2, 3, 4, 5}));
        for (int p = 1; p <= 5; ++p) {
            ASSERT_EQ(prog.view.s.captions[p - 1], answers[prog.run.AnswerOrder[p - 1] - 1]);
        }
        ++rightOnButton[prog.view.buttonWith(answers[0]) - 1];
        ++orders[prog.run.AnswerOrder];
    }
    // Loose bounds, many standard deviations wide; the seed makes the counts fixed anyway.
    for (int count : rightOnButton) {
        EXPECT_GT(count, kShuffles / 5 * 3 / 4);
        EXPECT_LT(count, kShuffles / 5 * 5 / 4);
    }
    // There are 5! = 120 orders, so 12000 shuffles give about 100 of each. An order that never
    // came up has no entry in the map and the loop below would not miss it; this count does.
    EXPECT_EQ(orders.size(), 120u);
    for (const auto& [order, count] : orders) {
        EXPECT_GT(count, kShuffles / 120 / 2);
        EXPECT_LT(count, kShuffles / 120 * 3 / 2);
    }
}

TEST(DrawingQuestions, EveryQuestionComesOnceAndEachIsAboutEquallyOftenFirstAndLast)
{
    zl::SeededRandomSource random(77);
    Program prog(random);
    constexpr int kQuestions = 5;
    constexpr int kRuns = 3000;
    quiztest::fillTables(prog.tables, kQuestions);

    std::map<std::string, int> first;
    std::map<std::string, int> last;
    for (int i = 0; i < kRuns; ++i) {
        // A finished run leaves the answer buttons disabled and the window hidden, and clicks on
        // disabled buttons are dropped. A new view state and run give each pass the same start.
        prog.view.s = {};
        prog.run = {};
        zl::StartRun(prog.run, prog.tables, prog.view, random);
        std::set<std::string> seen;
        ++first[prog.view.s.question];
        for (int q = 0; q < kQuestions; ++q) {
            seen.insert(prog.view.s.question);
            if (q == kQuestions - 1) ++last[prog.view.s.question];
            prog.answer(true);
            prog.clickNext();
        }
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(kQuestions));
        ASSERT_FALSE(prog.view.s.testWindowVisible);
    }
    for (const auto* counts : {&first, &last}) {
        // A question that never came first, or never last, would be absent from that map, so the
        // size is checked too. 3000 runs over 5 questions expect 600 each, with bounds of 450 and
        // 750.
        EXPECT_EQ(counts->size(), static_cast<std::size_t>(kQuestions));
        for (const auto& [question, count] : *counts) {
            EXPECT_GT(count, kRuns / kQuestions * 3 / 4) << question;
            EXPECT_LT(count, kRuns / kQuestions * 5 / 4) << question;
        }
    }
}

struct CheckCase {
    const char* name;
    std::array<std::string, 5> answers;   // answer 1 is the right one
    std::string clicked;
    bool judgedRight;
    std::vector<std::string> greenTexts;  // captions that turn green besides the clicked one
};

class Checking : public testing::TestWithParam<CheckCase> {};

TEST_P(Checking, ComparesCaptionTextsAndColoursTheButtons)
{
    const auto& c = GetParam();
    zl::SeededRandomSource random(5);
    Program prog(random);
    prog.tables.QuestionCount = 1;
    prog.tables.QuestionTable[0] = "Що це?";
    prog.tables.AnswerTable[0] = c.answers;
    zl::StartRun(prog.run, prog.tables, prog.view, random);

    // Where two buttons show the clicked text, this takes the first, be it the right answer or its
    // double; the expected result is the same. Zero means no button shows it, and clickAnswer
    // would throw on that.
    const int p = prog.view.buttonWith(c.clicked);
    ASSERT_NE(p, 0);
    prog.clickAnswer(p);

    const auto& v = prog.view.s;
    EXPECT_EQ(prog.run.RightCount, c.judgedRight ? 1 : 0);
    EXPECT_EQ(v.verdict, c.judgedRight ? "Вірно!" : "Невірно!");
    // The verdict goes to the screen reader with the right answer, which only colour shows.
    EXPECT_EQ(v.spokenRight, c.judgedRight);
    EXPECT_EQ(v.spokenRightAnswer, c.answers[0]);
    for (int q = 1; q <= 5; ++q) {
        const std::string& caption = v.captions[q - 1];
        // Black is expected on a button neither clicked nor listed. After a right click that
        // includes a double: with A on two buttons, the clicked one is lime and the other stays
        // black.
        zl::Colour expected = zl::kBlack;
        if (q == p) {
            expected = c.judgedRight ? zl::kLime : zl::kRed;
        } else if (std::count(c.greenTexts.begin(), c.greenTexts.end(), caption) > 0) {
            expected = zl::kGreen;
        }
        EXPECT_EQ(v.colours[q - 1], expected) << "button " << q << " \"" << caption << "\"";
    }
    EXPECT_TRUE(v.nextEnabled);
    // RefreshAnswerButtons in the recording view puts the focus on an answer button, so finding it
    // on Next shows that focusNext came after the refresh.
    EXPECT_EQ(prog.view.focus, Focus::Next);
    EXPECT_EQ(prog.view.refreshes, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, Checking, testing::Values(
    CheckCase{"RightAnswerTurnsLime", {"A", "B", "C", "D", "E"}, "A", true, {}},
    CheckCase{"WrongAnswerTurnsRedAndTheRightOneGreen", {"A", "B", "C", "D", "E"}, "C", false, {"A"}},
    CheckCase{"WrongAnswerReadingLikeTheRightOneCountsAsRight", {"A", "B", "A", "D", "E"}, "A", true, {}},
    CheckCase{"EveryButtonWithTheRightTextTurnsGreen", {"A", "B", "A", "D", "A"}, "D", false, {"A"}},
    CheckCase{"LetterCaseCounts", {"Конус", "конус", "Циліндр", "Куля", "Піраміда"}, "конус", false, {"Конус"}},
    CheckCase{"EmptyRightAnswerMatchesEmptyCaptions", {"", "B", "", "D", "E"}, "", true, {}}),
    zl::test::CaseName());

// The run knows from its shuffle which answer stands on which button and judges that
// answer's text: a wrong answer that reads exactly like the right one counts as right
// wherever it stands, and "&" is a character like any other.
TEST(Checking, JudgesTheAnswerThatTheShufflePutOnTheButton)
{
    // Entries 1 and 3 are the same text, 2 lacks the "&", 4 doubles it and 5 is nothing else.
    // Clicks on 1 and 3 therefore count as right and the other three as wrong.
    const std::array<std::string, 5> answers{"S=пі(R+r)&l", "S=пі(R+r)l", "S=пі(R+r)&l",
                                             "S=пі(R+r)&&l", "&"};
    for (int entry = 1; entry <= 5; ++entry) {
        SCOPED_TRACE("answer " + std::to_string(entry) + " clicked");
        zl::SeededRandomSource random(static_cast<std::uint32_t>(entry));
        Program prog(random);
        prog.tables.QuestionCount = 1;
        prog.tables.QuestionTable[0] = "Площа бічної поверхні зрізаного конуса";
        prog.tables.AnswerTable[0] = answers;
        zl::StartRun(prog.run, prog.tables, prog.view, random);
        const auto& order = prog.run.AnswerOrder;
        const auto answerOn = [&](int q) { return answers[order[q - 1] - 1]; };
        // Goes back from answer number to button: with the order {3, 5, 1, 2, 4}, answer 5 is
        // found at index 1 and so stands on button 2.
        const int p = static_cast<int>(std::find(order.begin(), order.end(), entry) - order.begin()) + 1;

        prog.clickAnswer(p);
        const bool right = answers[entry - 1] == answers[0];
        EXPECT_EQ(prog.run.RightCount, right ? 1 : 0);
        for (int q = 1; q <= 5; ++q) {
            zl::Colour expected = zl::kBlack;
            if (q == p) {
                expected = right ? zl::kLime : zl::kRed;
            } else if (!right && answerOn(q) == answers[0]) {
                expected = zl::kGreen;
            }
            EXPECT_EQ(prog.view.s.colours[q - 1], expected) << "button " << q << " \"" << answerOn(q) << "\"";
        }
    }
}

// The answer buttons must stay enabled after the first click: clickAnswer drops clicks on disabled
// ones, and then the focus would not come back to Next.
TEST(CheckingTwice, ASecondClickChangesNothingButGivesTheFocusBackToNext)
{
    for (const bool firstRight : {true, false}) {
        SCOPED_TRACE(firstRight ? "first click right" : "first click wrong");
        zl::SeededRandomSource random(9);
        Program prog(random);
        quiztest::fillTables(prog.tables, 2);
        zl::StartRun(prog.run, prog.tables, prog.view, random);
        prog.answer(firstRight);
        const ViewState after = prog.view.s;
        const int rightCount = prog.run.RightCount;

        for (int p = 1; p <= 5; ++p) {
            prog.view.focus = Focus::Elsewhere;
            prog.clickAnswer(p);
            EXPECT_EQ(prog.view.focus, Focus::Next);
        }
        EXPECT_EQ(prog.view.s, after);
        EXPECT_EQ(prog.run.RightCount, rightCount);
        EXPECT_EQ(prog.view.refreshes, 1);
    }
}

// The tables are filled but StartRun is not called. The buttons start enabled, so the clicks do
// reach CheckAnswer, and the captions are set by hand to look like a question.
TEST(Checking, DoesNothingWithoutAQuestionOnScreen)
{
    zl::SeededRandomSource random(1);
    Program prog(random);
    quiztest::fillTables(prog.tables, 2);
    prog.view.s.captions = {"right 1", "right 1", "x", "y", "z"};
    const ViewState before = prog.view.s;

    prog.clickAnswer(1);
    prog.clickAnswer(3);
    EXPECT_EQ(prog.view.s, before);
    EXPECT_EQ(prog.view.focus, Focus::Elsewhere);
    EXPECT_EQ(prog.run.RightCount, 0);
}

TEST(NextQuestion, TurnsTheCaptionsBlackAndAwaitsTheNextAnswer)
{
    zl::SeededRandomSource random(3);
    Program prog(random);
    quiztest::fillTables(prog.tables, 3);
    zl::StartRun(prog.run, prog.tables, prog.view, random);
    const std::string firstQuestion = prog.view.s.question;
    prog.answer(false);
    prog.clickNext();

    const auto& v = prog.view.s;
    EXPECT_NE(v.question, firstQuestion);
    EXPECT_EQ(v.colours, (std::array<zl::Colour, 5>{}));
    EXPECT_FALSE(v.nextEnabled);
    EXPECT_EQ(v.enabled, (std::array<bool, 5>{true, true, true, true, true}));
    // Three questions less the one done leaves 2, counting the question now on screen.
    // RemainingQuestions has 1 entry, because the question on screen has already been taken out of
    // it.
    EXPECT_EQ(v.remaining, "Залишилось: 2");
    EXPECT_EQ(v.spokenRemaining, 2);
    EXPECT_EQ(prog.run.AskedCount, 1);
    EXPECT_EQ(prog.run.RemainingQuestions.size(), 1u);

    // The new question is judged again.
    prog.answer(true);
    EXPECT_EQ(v.verdict, "Вірно!");
    EXPECT_EQ(prog.run.RightCount, 1);
}

struct GradeCase {
    const char* name;
    int right;
    int asked;
    const char* grade;

};

class Grading : public testing::TestWithParam<GradeCase> {};

TEST_P(Grading, FinishedRunShowsCountsAndGrade)
{
    const auto& c = GetParam();
    zl::SeededRandomSource random(11);
    Program prog(random);
    quiztest::fillTables(prog.tables, c.asked);
    // fillTables opens no file, so one is opened here; otherwise the later check that the file is
    // closed would pass without proving anything.
    prog.tables.testFile.open("/dev/null");
    zl::StartRun(prog.run, prog.tables, prog.view, random);
    for (int q = 0; q < c.asked; ++q) {
        ASSERT_TRUE(prog.view.s.testWindowVisible);
        prog.answer(q < c.right);
        prog.clickNext();
    }

    const auto& v = prog.view.s;
    EXPECT_FALSE(v.testWindowVisible);
    EXPECT_TRUE(v.resultsVisible);
    EXPECT_EQ(v.enabled, (std::array<bool, 5>{}));
    EXPECT_FALSE(v.nextEnabled);
    EXPECT_FALSE(prog.tables.testFile.isOpen());
    EXPECT_EQ(v.remaining, "Залишилось: 0");
    EXPECT_EQ(v.total, std::to_string(c.asked));
    EXPECT_EQ(v.right, std::to_string(c.right));
    EXPECT_EQ(v.wrong, std::to_string(c.asked - c.right));
    EXPECT_EQ(v.grade, c.grade);
}

// The grades fit 11 * right / asked, rounded to the nearest whole number with halves going to the
// even one, and 12 when everything is right. 9 of 10 gives 9.9, so 10; 3 of 4 gives 8.25, so 8.
// The halves 5.5, 2.5 and 10.5 go to 6, 2 and 10. 22 of 23 gives about 10.52, so 11.
INSTANTIATE_TEST_SUITE_P(Runs, Grading, testing::Values(
    GradeCase{"AllRightGives12", 10, 10, "12"},
    GradeCase{"NoneRightGives0", 0, 10, "0"},
    GradeCase{"NineOfTen", 9, 10, "10"},
    GradeCase{"ThreeOfFour", 3, 4, "8"},
    GradeCase{"HalfOf11RoundsUpToEven6", 1, 2, "6"},
    GradeCase{"TwoAndAHalfRoundsDownToEven2", 5, 22, "2"},
    GradeCase{"TenAndAHalfRoundsDownToEven10", 21, 22, "10"},
    GradeCase{"OneWrongOf23Gives11", 22, 23, "11"},
    GradeCase{"OneQuestionRight", 1, 1, "12"},
    GradeCase{"OneQuestionWrong", 0, 1, "0"}),
    zl::test::CaseName());

} // namespace

namespace {

// The program's own generator takes a new seed from the clock at every run, so that runs
// started one after the other, as fast as a loop can, come in new orders.
TEST(ClockRandomSource, RunsStartedInQuickSuccessionComeInNewOrders)
{
    zl::ClockRandomSource random;
    Program prog(random);
    constexpr int kQuestions = 10;   // 10! orders: two equal ones by chance are unheard of
    constexpr int kRuns = 5;
    quiztest::fillTables(prog.tables, kQuestions);

    std::set<std::vector<std::string>> orders;
    for (int i = 0; i < kRuns; ++i) {
        prog.view.s = {};
        prog.run = {};
        zl::StartRun(prog.run, prog.tables, prog.view, random);
        std::vector<std::string> order;
        for (int q = 0; q < kQuestions; ++q) {
            order.push_back(prog.view.s.question);
            prog.answer(true);
            prog.clickNext();
        }
        orders.insert(order);
    }
    // The set drops an order it already holds, so five entries mean that no two runs agreed.
    EXPECT_EQ(orders.size(), static_cast<std::size_t>(kRuns));
}

} // namespace
