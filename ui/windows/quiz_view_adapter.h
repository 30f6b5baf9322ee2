#pragma once

#include "quiz/quiz_file.h"
#include "quiz/quiz_view.h"

#include <QFont>

#include <array>
#include <optional>
#include <string>
#include <utility>

class QObject;
class QString;
class QWidget;
class TForm5;
class XpButton;

namespace Ui { class TForm4; }

// The roles of a test run on the controls of the test window (Memo1, Memo2, xpButton1 to
// xpButton6, Label2, Label3) and of the results window (Label4 to Label6, Panel5).
class TestViewAdapter : public zl::TestView {
public:
    TestViewAdapter(Ui::TForm4& form, QWidget& testWindow);

    void setResultsWindow(TForm5& results) { m_results = &results; }

    void setQuestionText(std::string_view text) override;
    void setTopicText(std::string_view text) override;

    void setAnswerCaption(int button, std::string_view text) override;
    void setAnswerColour(int button, zl::Colour colour) override;
    void setAnswerEnabled(int button, bool on) override;

    void setNextEnabled(bool on) override;
    void focusNext() override;

    void setRemainingText(std::string_view text) override;
    void setVerdictText(std::string_view text) override;
    void setSpokenVerdict(bool right, std::string_view rightAnswer) override;
    void setSpokenRemaining(int questionsLeft) override;

    void setTotalText(std::string_view text) override;
    void setRightText(std::string_view text) override;
    void setWrongText(std::string_view text) override;
    void setGradeText(std::string_view text) override;

    void hideTestWindow() override;
    void showResultsWindow() override;

    // XpButton repaints itself when its caption colour changes, so the focus pass over
    // the answer buttons is left out: the default no-op RefreshAnswerButtons stays.

    // The answer button number (1 to 5) of `button`, or 0 when it is none of them.
    [[nodiscard]] int answerNumber(const QObject* button) const;

    // Says again, in the language now installed, what the screen reader was last told of the
    // verdict and of the questions left: after a language change.
    void sayAgain();

private:
    [[nodiscard]] XpButton& answer(int button) const;
    [[nodiscard]] TForm5* results() const;
    void sayVerdict();
    void sayRemaining();

    Ui::TForm4& m_form;
    QWidget& m_testWindow;
    TForm5* m_results = nullptr;
    std::array<XpButton*, zl::kAnswerCount> m_answers;
    // What the screen reader is told, kept to be said again in another language: the
    // verdict (and whether Next says it too) and the questions left.
    std::optional<std::pair<bool, std::string>> m_spokenVerdict;
    bool m_nextSaysVerdict = false;
    std::optional<int> m_spokenRemaining;
    // The fonts of the form, before any narrowing for a long text.
    QFont m_questionFont;
    QFont m_answerFont;
};
