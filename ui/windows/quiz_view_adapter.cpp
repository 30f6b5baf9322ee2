#include "ui/windows/quiz_view_adapter.h"

#include "ui/windows/Unit5.h"
#include "ui/message_box.h"
#include "ui/picture/qt_colour.h"
#include "ui/window_placement.h"
#include "ui/widgets/text_fitting.h"
#include "ui/widgets/xp_button.h"

#include "ui_Unit4.h"

#include <QColor>
#include <QCoreApplication>
#include <QLabel>
#include <QString>

namespace {

// The read-outs are labels that fit themselves to their text.
void setLabelText(QLabel& label, std::string_view text)
{
    label.setText(QString::fromUtf8(text));
    label.adjustSize();
}

} // namespace

TestViewAdapter::TestViewAdapter(Ui::TForm4& form, QWidget& testWindow)
    : m_form(form),
      m_testWindow(testWindow),
      m_answers{form.xpButton1, form.xpButton2, form.xpButton3, form.xpButton4, form.xpButton5}
{
    m_questionFont = form.Memo1->font();
    m_answerFont = form.xpButton1->font();
}

// The run numbers its answer buttons 1 to 5; another number is a fault of the program, and
// the first button stands in for it.
XpButton& TestViewAdapter::answer(int button) const
{
    if (button < 1 || button > zl::kAnswerCount) {
        zl::programmingError("an answer button outside 1 to 5");
        return *m_answers.front();
    }
    return *m_answers[static_cast<std::size_t>(button - 1)];
}

int TestViewAdapter::answerNumber(const QObject* button) const
{
    for (int p = 1; p <= zl::kAnswerCount; ++p) {
        if (m_answers[p - 1] == button) return p;
    }
    return 0;
}

// A screen reader reads a multi-line field by the line under its caret, the first of a
// question that wraps; the field's description holds the whole question as shown.
void TestViewAdapter::setQuestionText(std::string_view text)
{
    setFittedQuestion(*m_form.Memo1, m_questionFont, QString::fromUtf8(text));
    m_form.Memo1->setAccessibleDescription(m_form.Memo1->toPlainText());
}

void TestViewAdapter::setTopicText(std::string_view text)
{
    m_form.Memo2->setPlainText(QString::fromUtf8(text));
}

void TestViewAdapter::setAnswerCaption(int button, std::string_view text)
{
    setFittedCaption(answer(button), m_answerFont, QString::fromUtf8(text));
}

void TestViewAdapter::setAnswerColour(int button, zl::Colour colour)
{
    answer(button).setCaptionColour(
        zl::toQColor(colour));
}

void TestViewAdapter::setAnswerEnabled(int button, bool on) { answer(button).setEnabled(on); }

// Disabled, Next awaits an answer, and no verdict stands for it any more.
void TestViewAdapter::setNextEnabled(bool on)
{
    m_form.xpButton6->setEnabled(on);
    if (!on) {
        m_nextSaysVerdict = false;
        m_form.xpButton6->setAccessibleName(QString());
    }
}

void TestViewAdapter::focusNext() { m_form.xpButton6->setFocus(Qt::OtherFocusReason); }

void TestViewAdapter::setRemainingText(std::string_view text)
{
    setLabelText(*m_form.Label2, text);
    if (text.empty()) {
        m_spokenRemaining.reset();
        m_form.Label2->setAccessibleName(QString());
    }
}

void TestViewAdapter::setVerdictText(std::string_view text)
{
    setLabelText(*m_form.Label3, text);
    if (text.empty()) {
        m_spokenVerdict.reset();
        m_form.Label3->setAccessibleName(QString());
    }
}

// The focus goes to Next right after an answer, so Next says the verdict with its caption:
// "Далі. Невірно! Правильна відповідь: 6 см". The verdict read-out says it as well.
// The words are the screen reader's, in the language of the installed translation; the
// read-outs on screen keep the test window's own Ukrainian.
void TestViewAdapter::setSpokenVerdict(bool right, std::string_view rightAnswer)
{
    m_spokenVerdict.emplace(right, std::string(rightAnswer));
    m_nextSaysVerdict = true;
    sayVerdict();
}

void TestViewAdapter::setSpokenRemaining(int questionsLeft)
{
    m_spokenRemaining = questionsLeft;
    sayRemaining();
}

void TestViewAdapter::sayAgain()
{
    sayVerdict();
    sayRemaining();
}

void TestViewAdapter::sayVerdict()
{
    if (!m_spokenVerdict) return;
    const auto& [right, rightAnswer] = *m_spokenVerdict;
    //: %1 is the right answer, as its button shows it.
    const QString wrong = QCoreApplication::translate("QuizViewAdapter", "Невірно! Правильна відповідь: %1");
    const QString verdict = right ? QCoreApplication::translate("QuizViewAdapter", "Вірно!")
                                  : wrong.arg(QString::fromUtf8(rightAnswer));
    m_form.Label3->setAccessibleName(verdict);
    if (m_nextSaysVerdict) m_form.xpButton6->setAccessibleName(m_form.xpButton6->text() + QStringLiteral(". ") + verdict);
}

void TestViewAdapter::sayRemaining()
{
    if (!m_spokenRemaining) return;
    m_form.Label2->setAccessibleName(
        QCoreApplication::translate("QuizViewAdapter", "Залишилось запитань: %1").arg(*m_spokenRemaining));
}

// The window start-up gives the test window its results window; without one a run's
// results would go nowhere unsaid, which only a fault of the program can bring about.
TForm5* TestViewAdapter::results() const
{
    if (m_results == nullptr) zl::programmingError("the test window has no results window");
    return m_results;
}

void TestViewAdapter::setTotalText(std::string_view text)
{
    if (TForm5* r = results()) r->setTotalText(QString::fromUtf8(text));
}

void TestViewAdapter::setRightText(std::string_view text)
{
    if (TForm5* r = results()) r->setRightText(QString::fromUtf8(text));
}

void TestViewAdapter::setWrongText(std::string_view text)
{
    if (TForm5* r = results()) r->setWrongText(QString::fromUtf8(text));
}

void TestViewAdapter::setGradeText(std::string_view text)
{
    if (TForm5* r = results()) r->setGradeText(QString::fromUtf8(text));
}

void TestViewAdapter::hideTestWindow() { m_testWindow.hide(); }

void TestViewAdapter::showResultsWindow()
{
    if (TForm5* r = results()) zl::bringToFront(r);
}
