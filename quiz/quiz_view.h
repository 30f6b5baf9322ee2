#pragma once

#include "common/colour.h"

#include <string>
#include <string_view>

namespace zl {

// What a test run shows, by role; the test and results windows map each role to a
// control. Answer buttons are numbered 1 to 5 from the top. Texts are UTF-8.
class TestView {
public:
    virtual ~TestView() = default;

    virtual void setQuestionText(std::string_view text) = 0;
    virtual void setTopicText(std::string_view text) = 0;

    virtual void setAnswerCaption(int button, std::string_view text) = 0;
    virtual void setAnswerColour(int button, Colour colour) = 0;
    virtual void setAnswerEnabled(int button, bool on) = 0;

    virtual void setNextEnabled(bool on) = 0;
    virtual void focusNext() = 0;

    virtual void setRemainingText(std::string_view text) = 0;
    virtual void setVerdictText(std::string_view text) = 0;

    // What a screen reader says where the screen tells more than its words: after an
    // answer, the verdict together with the right answer, which the screen shows only by
    // its colour; and the number of questions left, named as such. The view chooses the
    // words; nothing of it is shown. A showing of the test window, which empties both
    // read-outs, silences both.
    virtual void setSpokenVerdict(bool /*right*/, std::string_view /*rightAnswer*/) {}
    virtual void setSpokenRemaining(int /*questionsLeft*/) {}

    // The results window's fields.
    virtual void setTotalText(std::string_view text) = 0;
    virtual void setRightText(std::string_view text) = 0;
    virtual void setWrongText(std::string_view text) = 0;
    virtual void setGradeText(std::string_view text) = 0;

    virtual void hideTestWindow() = 0;
    virtual void showResultsWindow() = 0;

    // Called after the answer captions have been recoloured, for buttons that do not
    // repaint on a colour change alone. The keyboard focus goes to Next right after.
    virtual void RefreshAnswerButtons() {}
};

} // namespace zl
