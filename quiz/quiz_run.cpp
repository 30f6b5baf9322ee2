#include "quiz/quiz_run.h"

#include "common/number_format.h"
#include "common/rounding.h"

#include <algorithm>

namespace zl {

namespace {

std::string decimal(int value)
{
    std::array<char, 24> buffer;
    return std::string(formatInteger(value, buffer));
}

// A draw from 0 to 5, repeated while it gives 0 or a number already taken.
int drawAnswerNumber(RandomSource& random, const std::array<int, kAnswerCount>& order, int taken)
{
    const auto isTaken = [&](int n) {
        return std::find(order.begin(), order.begin() + taken, n) != order.begin() + taken;
    };
    int n = 0;
    do {
        n = random.uniform(kAnswerCount + 1);
    } while (n == 0 || isTaken(n));
    return n;
}

// The 12-point school scale: full marks only for a run without a wrong answer; otherwise
// the share of right answers on 0..11, an exact half going to the even neighbour.
std::string gradeText(int rightCount, int askedCount)
{
    if (rightCount == askedCount) return "12";
    return decimal(roundHalfEven(rightCount * 11.0 / askedCount));
}

} // namespace

void StartRun(TestRun& run, const TestTables& tables, TestView& view, RandomSource& random)
{
    const int n = tables.QuestionCount;
    random.reseed();
    const int k = random.uniform(n) + 1;
    run.RemainingQuestions.clear();
    for (int q = 1; q <= n; ++q) {
        if (q != k) run.RemainingQuestions.push_back(static_cast<std::uint8_t>(q));
    }
    run.running = true;
    run.answered = false;
    ShowQuestion(run, tables, view, random, k);
}

void ShowQuestion(TestRun& run, const TestTables& tables, TestView& view, RandomSource& random,
                  int k)
{
    view.setQuestionText(tables.QuestionTable[k - 1]);
    ShuffleAnswers(run, tables, view, random, k);
}

void ShuffleAnswers(TestRun& run, const TestTables& tables, TestView& view, RandomSource& random,
                    int k)
{
    random.reseed();
    auto& order = run.AnswerOrder;
    for (int taken = 0; taken < kAnswerCount - 1; ++taken) {
        order[taken] = drawAnswerNumber(random, order, taken);
    }
    // 1 + 2 + 3 + 4 + 5 = 15: the last button gets the one number left.
    order[kAnswerCount - 1] = 15 - order[0] - order[1] - order[2] - order[3];

    run.CurrentAnswers = tables.AnswerTable[k - 1];
    for (int p = 1; p <= kAnswerCount; ++p) {
        view.setAnswerCaption(p, run.CurrentAnswers[order[p - 1] - 1]);
    }
}

void CheckAnswer(TestRun& run, TestView& view, int p)
{
    if (!run.running) return;
    if (!run.answered) {
        // The answer on a button is known from the shuffle, never read back from the
        // button, whose caption is the window's business. Texts are compared, not answer
        // numbers, so a wrong answer that reads exactly like the right one counts as right.
        const std::string& right = run.CurrentAnswers[0];
        const auto answerOn = [&run](int button) -> const std::string& {
            return run.CurrentAnswers[run.AnswerOrder[button - 1] - 1];
        };
        if (answerOn(p) == right) {
            ++run.RightCount;
            view.setAnswerColour(p, kLime);
            view.RefreshAnswerButtons();
            view.setVerdictText("Вірно!");
            view.setSpokenVerdict(true, right);
        } else {
            view.setAnswerColour(p, kRed);
            for (int q = 1; q <= kAnswerCount; ++q) {
                if (answerOn(q) == right) view.setAnswerColour(q, kGreen);
            }
            view.RefreshAnswerButtons();
            view.setVerdictText("Невірно!");
            view.setSpokenVerdict(false, right);
        }
        run.answered = true;
    }
    view.setNextEnabled(true);
    view.focusNext();
}

void NextQuestion(TestRun& run, TestTables& tables, TestView& view, RandomSource& random)
{
    // Next is enabled only while an answered question is on screen.
    if (!run.running || !run.answered) return;

    for (int p = 1; p <= kAnswerCount; ++p) view.setAnswerColour(p, kBlack);
    ++run.AskedCount;
    const int left = tables.QuestionCount - run.AskedCount;
    view.setRemainingText("Залишилось: " + decimal(left));
    view.setSpokenRemaining(left);
    view.setNextEnabled(false);
    run.answered = false;
    if (run.AskedCount >= tables.QuestionCount) {
        FinishRun(run, tables, view);
        return;
    }

    auto& remaining = run.RemainingQuestions;
    const int r = random.uniform(static_cast<int>(remaining.size()));
    ShowQuestion(run, tables, view, random, remaining[r]);
    remaining.erase(remaining.begin() + r);
}

void FinishRun(TestRun& run, TestTables& tables, TestView& view)
{
    run.running = false;
    SetAnswersEnabled(view, false);
    tables.testFile.close();
    view.hideTestWindow();
    view.showResultsWindow();
    view.setTotalText(decimal(run.AskedCount));
    view.setRightText(decimal(run.RightCount));
    view.setWrongText(decimal(run.AskedCount - run.RightCount));
    view.setGradeText(gradeText(run.RightCount, run.AskedCount));
}

void SetAnswersEnabled(TestView& view, bool on)
{
    for (int p = 1; p <= kAnswerCount; ++p) view.setAnswerEnabled(p, on);
}

} // namespace zl
