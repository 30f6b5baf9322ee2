#pragma once

#include "tests/failing_disk.h"
#include "quiz/random_source.h"
#include "quiz/quiz_file.h"
#include "quiz/quiz_run.h"
#include "quiz/quiz_view.h"
#include "tests/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quiztest {

// A directory of its own for each test, so tests may run side by side.
using TempDir = zl::test::TempDir;

// The bytes of a file whose lines all end with `eol`.
inline std::string fileBytes(std::initializer_list<std::string> lines, const std::string& eol = "\r\n")
{
    std::string bytes;
    for (const auto& line : lines) bytes += line + eol;
    return bytes;
}

// A question and its five answers as the tables hold them (UTF-8; answer 1 is right).
struct Question {
    std::string text;
    std::array<std::string, zl::kAnswerCount> answers;
};

// Question k of a generated test, plain ASCII so file bytes and table texts agree.
inline Question generatedQuestion(int k)
{
    const std::string n = std::to_string(k);
    return {"Question " + n, {"right " + n, "wrong " + n + "b", "wrong " + n + "c",
                              "wrong " + n + "d", "wrong " + n + "e"}};
}

// The file of a generated test: a topic line, then six lines per question.
inline std::string generatedFile(int questions, const std::string& eol = "\r\n")
{
    std::string bytes = "Topic" + eol;
    for (int k = 1; k <= questions; ++k) {
        const Question q = generatedQuestion(k);
        bytes += q.text + eol;
        for (const auto& a : q.answers) bytes += a + eol;
    }
    return bytes;
}

// Fills the tables with a generated test of n questions, without a file.
inline void fillTables(zl::TestTables& tables, int n)
{
    tables.Topic = "Topic";
    tables.QuestionCount = n;
    for (int k = 1; k <= n; ++k) {
        const Question q = generatedQuestion(k);
        tables.QuestionTable[k - 1] = q.text;
        tables.AnswerTable[k - 1] = q.answers;
    }
}

enum class Focus { Elsewhere, AnswerButton, Next };

// Everything a pupil can see of the test and results windows.
struct ViewState {
    std::string question;
    std::string topic = "Конус";
    std::array<std::string, zl::kAnswerCount> captions{};
    std::array<zl::Colour, zl::kAnswerCount> colours{};
    std::array<bool, zl::kAnswerCount> enabled{true, true, true, true, true};
    bool nextEnabled = false;
    std::string remaining;
    std::string verdict;
    // What the view is given to say of the two read-outs; nothing of it shows.
    int spokenRemaining = -1;           // questions left
    std::optional<bool> spokenRight;    // the verdict
    std::string spokenRightAnswer;      // and the right answer beside it
    std::string total = "0";
    std::string right = "0";
    std::string wrong = "0";
    std::string grade;
    bool testWindowVisible = true;
    bool resultsVisible = false;

    bool operator==(const ViewState&) const = default;
};

class RecordingView : public zl::TestView {
public:
    ViewState s;
    Focus focus = Focus::Elsewhere;
    int refreshes = 0;

    void setQuestionText(std::string_view text) override { s.question = text; }
    void setTopicText(std::string_view text) override { s.topic = text; }
    void setAnswerCaption(int p, std::string_view text) override { s.captions.at(p - 1) = text; }
    void setAnswerColour(int p, zl::Colour colour) override { s.colours.at(p - 1) = colour; }
    void setAnswerEnabled(int p, bool on) override { s.enabled.at(p - 1) = on; }
    void setNextEnabled(bool on) override { s.nextEnabled = on; }
    void focusNext() override { focus = Focus::Next; }
    void setRemainingText(std::string_view text) override { s.remaining = text; }
    void setVerdictText(std::string_view text) override { s.verdict = text; }
    void setSpokenVerdict(bool right, std::string_view rightAnswer) override
    {
        s.spokenRight = right;
        s.spokenRightAnswer = rightAnswer;
    }
    void setSpokenRemaining(int questionsLeft) override { s.spokenRemaining = questionsLeft; }
    void setTotalText(std::string_view text) override { s.total = text; }
    void setRightText(std::string_view text) override { s.right = text; }
    void setWrongText(std::string_view text) override { s.wrong = text; }
    void setGradeText(std::string_view text) override { s.grade = text; }
    void hideTestWindow() override { s.testWindowVisible = false; }
    void showResultsWindow() override { s.resultsVisible = true; }
    void RefreshAnswerButtons() override
    {
        ++refreshes;
        focus = Focus::AnswerButton;
    }

    // The first button showing `text`, or 0.
    [[nodiscard]] int buttonWith(const std::string& text) const
    {
        for (int p = 1; p <= zl::kAnswerCount; ++p) {
            if (s.captions[p - 1] == text) return p;
        }
        return 0;
    }
};

// Hands out the numbers it was given, in order, and logs what was asked of it.
class ScriptedRandomSource : public zl::RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<int> values) : m_values(std::move(values)) {}

    void reseed() override { log.push_back("reseed"); }
    int uniform(int n) override
    {
        log.push_back("uniform " + std::to_string(n));
        if (m_next == m_values.size()) throw std::logic_error("script ran out");
        const int v = m_values[m_next++];
        if (v < 0 || v >= n) throw std::logic_error("scripted value out of range");
        return v;
    }

    std::vector<std::string> log;

private:
    std::vector<int> m_values;
    std::size_t m_next = 0;
};

// The tables, the run and the windows of one program, clicked like a pupil would: a
// click on a disabled button does nothing.
struct Program {
    explicit Program(zl::RandomSource& source) : random(source) {}

    zl::TestTables tables;
    zl::TestRun run;
    RecordingView view;
    zl::RandomSource& random;

    void clickAnswer(int p)
    {
        if (view.s.enabled.at(p - 1)) zl::CheckAnswer(run, view, p);
    }
    void clickNext()
    {
        if (view.s.nextEnabled) zl::NextQuestion(run, tables, view, random);
    }
    // Clicks the button that shows the right answer, or one that does not.
    void answer(bool right)
    {
        for (int p = 1; p <= zl::kAnswerCount; ++p) {
            if ((view.s.captions[p - 1] == run.CurrentAnswers[0]) == right) {
                clickAnswer(p);
                return;
            }
        }
        FAIL() << "no button fits";
    }
};

} // namespace quiztest
