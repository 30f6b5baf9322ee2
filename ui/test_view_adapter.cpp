#include "ui/test_view_adapter.h"

#include "ui/Unit5.h"
#include "ui/qt_colour.h"
#include "ui/window_placement.h"
#include "ui/widgets/xp_button.h"

#include "ui_Unit4.h"

#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <stdexcept>

namespace {

// The read-outs are labels that fit themselves to their text.
void setLabelText(QLabel& label, std::string_view text)
{
    label.setText(QString::fromUtf8(text));
    label.adjustSize();
}

// The height of `text` wrapped into lines of `width` pixels, as the question field lays
// it out.
int wrappedHeight(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(height));
}

} // namespace

bool questionFits(const QPlainTextEdit& field, const QFont& font, const QString& question)
{
    const int margin = static_cast<int>(std::ceil(field.document()->documentMargin()));
    const QRect room = field.contentsRect().adjusted(margin, margin, -margin, -margin);
    return wrappedHeight(question, font, room.width() - field.cursorWidth()) <= room.height();
}

bool captionFits(const QAbstractButton& button, const QFont& font, const QString& caption)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    // The style keeps its button margin clear on both sides of a caption.
    const QStyle& style = *button.style();
    const int room = style.subElementRect(QStyle::SE_PushButtonContents, &option, &button).width() -
                     2 * style.pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
    return QFontMetrics(font).horizontalAdvance(caption) <= room;
}

QFont narrowedToFit(QFont font, const std::function<bool(const QFont&)>& fits)
{
    constexpr int kNarrowest = 60;   // percent of the letters' own width
    font.setStretch(QFont::AnyStretch);
    if (fits(font)) return font;
    // A narrower font fits whatever a wider one fits, so the widest stretch that fits is
    // found by halving the range: at most seven layouts of the text, however long it is.
    int fitting = kNarrowest;   // used when even the narrowest does not fit
    int low = kNarrowest + 1;
    int high = 100;
    while (low <= high) {
        const int middle = (low + high) / 2;
        font.setStretch(middle);
        if (fits(font)) {
            fitting = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    font.setStretch(fitting);
    return font;
}

TestViewAdapter::TestViewAdapter(Ui::TForm4& form, QWidget& testWindow)
    : m_form(form),
      m_testWindow(testWindow),
      m_answers{form.xpButton1, form.xpButton2, form.xpButton3, form.xpButton4, form.xpButton5}
{
    // The form's fonts come from its style sheets, which apply when a widget is polished.
    form.Memo1->ensurePolished();
    form.xpButton1->ensurePolished();
    m_questionFont = form.Memo1->font();
    m_answerFont = form.xpButton1->font();
}

XpButton& TestViewAdapter::answer(int button) const { return *m_answers.at(button - 1); }

int TestViewAdapter::answerNumber(const QObject* button) const
{
    for (int p = 1; p <= zl::kAnswerCount; ++p) {
        if (m_answers[p - 1] == button) return p;
    }
    return 0;
}

void TestViewAdapter::setQuestionText(std::string_view text)
{
    QPlainTextEdit& memo = *m_form.Memo1;
    const QString question = QString::fromUtf8(text);
    memo.setFont(narrowedToFit(m_questionFont,
                               [&](const QFont& font) { return questionFits(memo, font, question); }));
    memo.setPlainText(question);
}

void TestViewAdapter::setTopicText(std::string_view text)
{
    m_form.Memo2->setPlainText(QString::fromUtf8(text));
}

std::string TestViewAdapter::answerCaption(int button) const
{
    return answer(button).text().toStdString();
}

void TestViewAdapter::setAnswerCaption(int button, std::string_view text)
{
    XpButton& target = answer(button);
    const QString caption = QString::fromUtf8(text);
    target.setFont(narrowedToFit(m_answerFont,
                                 [&](const QFont& font) { return captionFits(target, font, caption); }));
    target.setText(caption);
}

void TestViewAdapter::setAnswerColour(int button, zl::Colour colour)
{
    answer(button).setCaptionColour(
        zl::toQColor(colour));
}

void TestViewAdapter::setAnswerEnabled(int button, bool on) { answer(button).setEnabled(on); }

void TestViewAdapter::setNextEnabled(bool on) { m_form.xpButton6->setEnabled(on); }

void TestViewAdapter::focusNext() { m_form.xpButton6->setFocus(Qt::OtherFocusReason); }

void TestViewAdapter::setRemainingText(std::string_view text)
{
    setLabelText(*m_form.Label2, text);
}

void TestViewAdapter::setVerdictText(std::string_view text) { setLabelText(*m_form.Label3, text); }

// The window start-up gives the test window; a run's results never go nowhere unsaid.
TForm5& TestViewAdapter::results() const
{
    if (m_results == nullptr) throw std::logic_error("The test window has no results window");
    return *m_results;
}

void TestViewAdapter::setTotalText(std::string_view text) { results().setTotalText(QString::fromUtf8(text)); }

void TestViewAdapter::setRightText(std::string_view text) { results().setRightText(QString::fromUtf8(text)); }

void TestViewAdapter::setWrongText(std::string_view text) { results().setWrongText(QString::fromUtf8(text)); }

void TestViewAdapter::setGradeText(std::string_view text) { results().setGradeText(QString::fromUtf8(text)); }

void TestViewAdapter::hideTestWindow() { m_testWindow.hide(); }

void TestViewAdapter::showResultsWindow()
{
    zl::bringToFront(&results());
}
