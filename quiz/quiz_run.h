#pragma once

#include "quiz/random_source.h"
#include "quiz/quiz_file.h"
#include "quiz/quiz_view.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zl {

// One pass through a loaded test. Numbers keep the 1-based counting of the tables:
// RemainingQuestions holds question numbers, AnswerOrder[p - 1] is the number of the
// answer on button p, and CurrentAnswers[i - 1] is answer i (answer 1 is the right one).
struct TestRun {
    TestRun() { RemainingQuestions.reserve(kMaxQuestions); }

    std::vector<std::uint8_t> RemainingQuestions;   // not yet put up, in file order
    std::array<std::string, kAnswerCount> CurrentAnswers;
    std::array<int, kAnswerCount> AnswerOrder{1, 2, 3, 4, 5};
    int AskedCount = 0;
    int RightCount = 0;

    bool running = false;    // a question of this run is on screen
    bool answered = false;   // that question has been answered; Next is enabled
};

// Draws the first question of a loaded test and puts it up.
void StartRun(TestRun& run, const TestTables& tables, TestView& view, RandomSource& random);

// Puts question k (1-based) up: its text, then its answers in a new order.
void ShowQuestion(TestRun& run, const TestTables& tables, TestView& view, RandomSource& random,
                  int k);

void ShuffleAnswers(TestRun& run, const TestTables& tables, TestView& view, RandomSource& random,
                    int k);

// A click on answer button p (1 to 5). Once the question is answered, a click only gives
// the focus back to Next; with no question on screen it does nothing.
void CheckAnswer(TestRun& run, TestView& view, int p);

// A click on Next: finishes the answered question and puts up the next one, or ends the run.
void NextQuestion(TestRun& run, TestTables& tables, TestView& view, RandomSource& random);

// Ends the run: closes the test file and fills the results window.
void FinishRun(TestRun& run, TestTables& tables, TestView& view);

void SetAnswersEnabled(TestView& view, bool on);

} // namespace zl
