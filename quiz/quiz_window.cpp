#include "quiz/quiz_window.h"

namespace zl {

LoadOutcome testWindowShown(int TestNumber, TestTables& tables, TestRun& run, TestView& view,
                            RandomSource& random, const std::filesystem::path& directory)
{
    // Whatever the load gives, no earlier question is on screen any more.
    run.running = false;
    run.answered = false;

    const LoadOutcome outcome = LoadTest(TestNumber, tables, directory);
    if (outcome == LoadOutcome::Missing) {
        // The topic field keeps what it showed, so the pupil still sees the last topic.
        view.setQuestionText("Файл не знайдено!");
        SetAnswersEnabled(view, false);
    } else {
        view.setTopicText(tables.Topic);
        SetAnswersEnabled(view, true);
    }
    if (outcome == LoadOutcome::Loaded) StartRun(run, tables, view, random);

    run.AskedCount = 0;
    run.RightCount = 0;
    view.setRemainingText("");
    view.setVerdictText("");
    view.setNextEnabled(false);
    for (int p = 1; p <= kAnswerCount; ++p) view.setAnswerColour(p, kBlack);
    return outcome;
}

void testWindowClosed(TestRun& run)
{
    run.AskedCount = 0;
    run.RightCount = 0;
    run.running = false;
    run.answered = false;
}

} // namespace zl
