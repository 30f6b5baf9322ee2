#include "ui/widgets/xp_button.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"
#include "ui/word_catalogue.h"

#include "common/cp1251.h"
#include "quiz/random_source.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "tests/saved_text.h"
#include "tests/unreadable_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Texts and colours are compared as std::string, so that a failure prints them readably.
const std::string kBlack = "#000000";
const std::string kLime = "#00ff00";
const std::string kRed = "#ff0000";
const std::string kGreen = "#008000";
const std::array<std::string, 5> kAllBlack{kBlack, kBlack, kBlack, kBlack, kBlack};

struct Question {
    const char* text;
    std::array<const char*, 5> answers;   // the first one is right
};

const char* const kTopic = "Тіла обертання";

const std::array<Question, 3> kQuestions = {{
    {"Яке тіло утворює прямокутник, що обертається навколо своєї сторони?",
     {"Циліндр", "Конус", "Куля", "Призма", "Піраміда"}},
    {"Яке тіло утворює прямокутний трикутник, що обертається навколо катета?",
     {"Конус", "Циліндр", "Куля", "Зрізаний конус", "Тор"}},
    {"Яке тіло утворює півкруг, що обертається навколо діаметра?",
     {"Куля", "Конус", "Циліндр", "Тор", "Куб"}},
}};

// The text of the test file, lines ending in CR LF.
std::string testText()
{
    std::string text = std::string(kTopic) + "\r\n";
    for (const Question& q : kQuestions) {
        text += std::string(q.text) + "\r\n";
        for (const char* a : q.answers) text += std::string(a) + "\r\n";
    }
    return text;
}

// The test file as the program's tests are kept: Windows-1251.
std::string testFileBytes() { return zl::utf8ToCp1251(testText()); }

// Fresh windows for every test, made in the program's order: the test window, then the
// results window.
class TestWindow : public testing::Test {
protected:
    void SetUp() override
    {
        m_form4 = new TForm4;
        m_form5 = new TForm5;
        m_form4->setResultsWindow(*m_form5);
        m_form4->setRandomSource(std::make_unique<zl::SeededRandomSource>(20240611));
        m_form4->setTestDirectory(m_dir.path());
        m_form4->setTestNumber(1);
    }

    void TearDown() override
    {
        delete m_form5;
        delete m_form4;
    }

    void writeTest(int number) const
    {
        std::ofstream(path(number), std::ios::binary) << testFileBytes();
    }

    [[nodiscard]] std::string path(int number) const
    {
        return (m_dir / (std::to_string(number) + ".murv")).string();
    }

    // Shows the test window as the test menu does and makes it the active window, so that
    // the keyboard focus can be checked.
    void showTestWindow() const
    {
        m_form4->show();
        m_form4->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form4));
    }

    [[nodiscard]] XpButton* button(int number) const
    {
        return m_form4->findChild<XpButton*>(QStringLiteral("xpButton%1").arg(number));
    }
    [[nodiscard]] XpButton* next() const { return button(6); }

    [[nodiscard]] std::string memoText(const char* name) const
    {
        const auto* memo = m_form4->findChild<QPlainTextEdit*>(QString::fromLatin1(name));
        return memo->toPlainText().toStdString();
    }
    [[nodiscard]] std::string question() const { return memoText("Memo1"); }
    [[nodiscard]] std::string topic() const { return memoText("Memo2"); }
    [[nodiscard]] static std::string labelText(const QWidget* window, const char* name)
    {
        return window->findChild<QLabel*>(QString::fromLatin1(name))->text().toStdString();
    }
    [[nodiscard]] std::string remaining() const { return labelText(m_form4, "Label2"); }
    [[nodiscard]] std::string verdict() const { return labelText(m_form4, "Label3"); }

    [[nodiscard]] std::string caption(int p) const { return shownText(*button(p)).toStdString(); }
    [[nodiscard]] std::string colour(int p) const
    {
        return button(p)->captionColour().name().toStdString();
    }
    [[nodiscard]] std::array<std::string, 5> colours() const
    {
        std::array<std::string, 5> result;
        for (int p = 1; p <= 5; ++p) result[p - 1] = colour(p);
        return result;
    }
    [[nodiscard]] std::array<std::string, 5> captions() const
    {
        std::array<std::string, 5> result;
        for (int p = 1; p <= 5; ++p) result[p - 1] = caption(p);
        return result;
    }

    // The right answer of the question on screen, found through its text in the file.
    [[nodiscard]] std::string rightAnswer() const
    {
        for (const Question& q : kQuestions) {
            if (question() == q.text) return q.answers[0];
        }
        ADD_FAILURE() << "unknown question on screen: " << question();
        return {};
    }

    // The first answer button whose caption is (or is not) the right answer.
    [[nodiscard]] int buttonWithRightAnswer(bool right) const
    {
        const std::string answer = rightAnswer();
        for (int p = 1; p <= 5; ++p) {
            if ((caption(p) == answer) == right) return p;
        }
        ADD_FAILURE() << "no button with " << (right ? "the right" : "a wrong") << " answer";
        return 1;
    }

    // Clicks an answer and returns the number of the button clicked.
    int answer(bool right) const
    {
        const int p = buttonWithRightAnswer(right);
        QTest::mouseClick(button(p), Qt::LeftButton);
        return p;
    }

    void clickNext() const { QTest::mouseClick(next(), Qt::LeftButton); }

    zl::test::TempDir m_dir{"zl_test_window"};
    TForm4* m_form4 = nullptr;
    TForm5* m_form5 = nullptr;
};

TEST_F(TestWindow, MissingFileOnTheFirstShowingKeepsTheTopicAndLeavesOnlyTheCloseBox)
{
    showTestWindow();

    EXPECT_EQ(question(), "Файл не знайдено!");
    EXPECT_EQ(topic(), "Конус");
    for (int p = 1; p <= 5; ++p) {
        EXPECT_FALSE(button(p)->isEnabled()) << "answer button " << p;
        // No answer has been put on the buttons yet.
        EXPECT_EQ(caption(p), "xpButton" + std::to_string(p));
    }
    EXPECT_FALSE(next()->isEnabled());
}

// A damaged file: a megabyte of NUL as the topic and a megabyte of 0x01 as the question.
// The window lays out their first 4096 bytes, as blanks, and the test runs to its end
// (a freeze in the text layout would run into the suite's time limit).
TEST_F(TestWindow, DamagedFileOfControlBytesRunsToItsEnd)
{
    std::ofstream(path(1), std::ios::binary)
        << std::string(1 << 20, '\0') << "\r\n" << std::string(1 << 20, '\x01')
        << "\r\nRight\r\nWrong 1\r\nWrong 2\r\nWrong 3\r\nWrong 4\r\n";
    showTestWindow();
    EXPECT_EQ(topic(), std::string(4096, ' '));
    EXPECT_EQ(question(), std::string(4096, ' '));

    QTest::mouseClick(button(1), Qt::LeftButton);
    clickNext();
    EXPECT_FALSE(m_form4->isVisible());
    EXPECT_TRUE(m_form5->isVisible());
    EXPECT_EQ(labelText(m_form5, "Label4"), "1");
}

// A whole run through the window's controls: the colours and the verdict of each answer,
// the count-down, and the counts and the grade in the results window. The grading of
// other counts is the run's own business.
TEST_F(TestWindow, RunAsksEveryQuestionOnceAndEndsInTheResultsWindow)
{
    const std::array<bool, 3> rightAnswers{true, false, true};   // in the order asked
    writeTest(1);
    showTestWindow();
    EXPECT_EQ(topic(), kTopic);

    std::set<std::string> asked;
    std::vector<std::string> remainingTexts{remaining()};
    for (int q = 0; q < 3; ++q) {
        SCOPED_TRACE("question " + std::to_string(q + 1));
        asked.insert(question());
        EXPECT_EQ(colours(), kAllBlack);
        EXPECT_FALSE(next()->isEnabled());
        // The verdict of a question stays up until the next answer.
        if (q == 0) {
            EXPECT_EQ(verdict(), "");
        }

        const std::string right = rightAnswer();
        const int clicked = answer(rightAnswers[q]);
        for (int p = 1; p <= 5; ++p) {
            std::string expected = kBlack;
            if (p == clicked) expected = rightAnswers[q] ? kLime : kRed;
            else if (!rightAnswers[q] && caption(p) == right) expected = kGreen;
            EXPECT_EQ(colour(p), expected) << "answer button " << p;
        }
        EXPECT_EQ(verdict(), rightAnswers[q] ? "Вірно!" : "Невірно!");
        EXPECT_TRUE(next()->isEnabled());
        EXPECT_TRUE(next()->hasFocus());

        clickNext();
        remainingTexts.push_back(remaining());
    }

    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(remainingTexts, (std::vector<std::string>{"", "Залишилось: 2", "Залишилось: 1",
                                                        "Залишилось: 0"}));
    EXPECT_FALSE(m_form4->isVisible());
    EXPECT_TRUE(m_form5->isVisible());
    for (int p = 1; p <= 5; ++p) EXPECT_FALSE(button(p)->isEnabled()) << "answer button " << p;
    EXPECT_EQ(labelText(m_form5, "Label4"), "3");
    EXPECT_EQ(labelText(m_form5, "Label5"), "2");
    EXPECT_EQ(labelText(m_form5, "Label6"), "1");
    EXPECT_EQ(labelText(m_form5, "Panel5"), "7");   // 22 / 3 = 7.33
}

// A teacher's "&" is a character of the text: the topic, the question and every answer show
// it as written, no answer button gets a keyboard shortcut from it, and an answer is judged
// by its text, so the wrong answer written like the right one counts as right too.
TEST_F(TestWindow, AnAmpersandShowsAsWrittenAndTheAnswerIsJudgedByItsText)
{
    const std::string topicLine = "Зрізаний конус & циліндр";
    const std::string questionLine = "Площа бічної поверхні зрізаного конуса (R & r - радіуси основ)";
    const std::array<std::string, 5> answers{"S=пі(R+r)&l", "S=пі(R+r)l", "S=пі(R+r)&l",
                                             "S=пі(R+r)&&l", "&"};
    std::string text = topicLine + "\r\n" + questionLine + "\r\n";
    for (const std::string& a : answers) text += a + "\r\n";
    std::ofstream(path(1), std::ios::binary) << zl::utf8ToCp1251(text);

    for (const bool clickRight : {true, false}) {
        SCOPED_TRACE(clickRight ? "a button with the right text clicked" : "a wrong answer clicked");
        showTestWindow();
        EXPECT_EQ(topic(), topicLine);
        EXPECT_EQ(question(), questionLine);
        std::multiset<std::string> shown;
        for (int p = 1; p <= 5; ++p) {
            shown.insert(caption(p));
            EXPECT_TRUE(button(p)->shortcut().isEmpty()) << "answer button " << p;
        }
        EXPECT_EQ(shown, std::multiset<std::string>(answers.begin(), answers.end()));

        int clicked = 0;
        for (int p = 5; p >= 1; --p) {
            if (caption(p) == (clickRight ? answers[0] : answers[1])) clicked = p;
        }
        ASSERT_NE(clicked, 0);
        QTest::mouseClick(button(clicked), Qt::LeftButton);
        EXPECT_EQ(verdict(), clickRight ? "Вірно!" : "Невірно!");
        for (int p = 1; p <= 5; ++p) {
            std::string expected = kBlack;
            if (p == clicked) expected = clickRight ? kLime : kRed;
            else if (!clickRight && caption(p) == answers[0]) expected = kGreen;
            EXPECT_EQ(colour(p), expected) << "answer button " << p << " \"" << caption(p) << "\"";
        }
        m_form4->close();
    }
}

// A test file that a teacher's editor saved in UTF-8, with or without a byte-order mark,
// shows its texts as written and runs like the same file saved in Windows-1251.
TEST_F(TestWindow, TestFileSavedInUtf8ShowsAsWritten)
{
    using zl::test::Saved;
    for (const Saved saved : {Saved::Utf8WithMark, Saved::Utf8}) {
        SCOPED_TRACE(zl::test::savedName(saved));
        std::ofstream(path(1), std::ios::binary) << zl::test::savedText(testText(), saved);
        showTestWindow();
        EXPECT_EQ(topic(), kTopic);
        const auto shown = std::find_if(kQuestions.begin(), kQuestions.end(),
                                        [&](const Question& q) { return question() == q.text; });
        ASSERT_NE(shown, kQuestions.end()) << question();
        const auto captionsShown = captions();
        EXPECT_EQ(std::multiset<std::string>(captionsShown.begin(), captionsShown.end()),
                  std::multiset<std::string>(shown->answers.begin(), shown->answers.end()));
        answer(true);
        EXPECT_EQ(verdict(), "Вірно!");
        m_form4->close();
    }
}

// A character that Windows-1251 lacks is a read error: the error box names the file, the
// line and the character, and no run starts.
TEST_F(TestWindow, CharacterOutsideWindows1251ReachesTheErrorBoxAndStartsNoRun)
{
    std::ofstream(path(1), std::ios::binary) << "Конус\r\nПлоща основи?\r\nπR²\r\nR²\r\n";
    BoxCloser boxes;
    m_form4->show();   // returns once the error box is closed

    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text.toStdString(), "Не вдалося прочитати файл \"" + path(1)
                                                    + "\" (рядок 3): символу U+03C0 «π» немає в кодуванні Windows-1251, замініть його.");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(question(), "");
    EXPECT_EQ(caption(1), "xpButton1");
    EXPECT_FALSE(next()->isEnabled());
}

TEST_F(TestWindow, ClosingInTheMiddleAndShowingAgainStartsAFreshRun)
{
    writeTest(1);
    showTestWindow();
    answer(true);
    clickNext();
    answer(false);
    ASSERT_EQ(remaining(), "Залишилось: 2");
    m_form4->close();
    EXPECT_FALSE(m_form4->isVisible());

    showTestWindow();
    EXPECT_EQ(remaining(), "");
    EXPECT_EQ(verdict(), "");
    EXPECT_FALSE(next()->isEnabled());
    EXPECT_EQ(colours(), kAllBlack);
    for (int p = 1; p <= 5; ++p) EXPECT_TRUE(button(p)->isEnabled()) << "answer button " << p;
}

// The end of a run hides the test window without closing it; shown again, the window
// starts a run of its own, whose results count its answers alone.
TEST_F(TestWindow, ASecondRunAfterTheResultsCountsOnlyItsOwnAnswers)
{
    writeTest(1);
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "first run, every answer right" : "second run, every answer wrong");
        showTestWindow();
        EXPECT_EQ(remaining(), "");
        for (int q = 0; q < 3; ++q) {
            answer(right);
            clickNext();
        }
        ASSERT_TRUE(m_form5->isVisible());
        EXPECT_EQ(labelText(m_form5, "Label4"), "3");
        EXPECT_EQ(labelText(m_form5, "Label5"), right ? "3" : "0");
        EXPECT_EQ(labelText(m_form5, "Label6"), right ? "0" : "3");
        EXPECT_EQ(labelText(m_form5, "Panel5"), right ? "12" : "0");
        m_form5->hide();
    }
}

TEST_F(TestWindow, ChoosingATestWhileTheWindowIsVisibleKeepsTheRunOnScreen)
{
    writeTest(1);
    showTestWindow();
    answer(true);
    const std::string asked = question();

    m_form4->setTestNumber(2);   // no such file: a new load would put up the not-found message
    m_form4->show();
    EXPECT_EQ(question(), asked);
    EXPECT_EQ(verdict(), "Вірно!");
    EXPECT_TRUE(next()->isEnabled());
}

TEST_F(TestWindow, ASecondClickAfterAnAnswerChangesNothingButTheFocus)
{
    writeTest(1);
    showTestWindow();
    answer(false);
    const auto coloursAfterAnswer = colours();
    const auto captionsAfterAnswer = captions();

    const int rightButton = buttonWithRightAnswer(true);
    QTest::mouseClick(button(rightButton), Qt::LeftButton);
    EXPECT_EQ(colours(), coloursAfterAnswer);
    EXPECT_EQ(captions(), captionsAfterAnswer);
    EXPECT_EQ(verdict(), "Невірно!");
    EXPECT_TRUE(next()->hasFocus());
}

// What a screen reader says of the control a pupil's focus is on, or of another control.
std::string said(QWidget* control, QAccessible::Text text = QAccessible::Name)
{
    return QAccessible::queryAccessibleInterface(control)->text(text).toStdString();
}

struct HeardVerdictCase {
    const char* name;
    bool right;
};

class HeardVerdict : public TestWindow, public testing::WithParamInterface<HeardVerdictCase> {};

// The verdict shows as words and colours; after a wrong answer only the green caption tells
// the right one. The focus goes to Next, which says both, until Next has been pressed.
TEST_P(HeardVerdict, NextSaysTheVerdictAndAfterAWrongAnswerTheRightOne)
{
    writeTest(1);
    showTestWindow();
    const std::string right = rightAnswer();
    EXPECT_EQ(said(next()), "Далі");

    answer(GetParam().right);
    ASSERT_EQ(QApplication::focusWidget(), next());
    EXPECT_EQ(said(next()), GetParam().right ? "Далі. Вірно!" : "Далі. Невірно! Правильна відповідь: " + right);
    EXPECT_EQ(said(m_form4->findChild<QLabel*>("Label3")),
              GetParam().right ? "Вірно!" : "Невірно! Правильна відповідь: " + right);
    {
        // A language command while the verdict stands says it again in the new language.
        zl::WordCatalogue words;
        words.choose("Eng");
        EXPECT_EQ(said(next()), GetParam().right ? "Далі. Correct!" : "Далі. Wrong! The correct answer: " + right);
        EXPECT_EQ(said(m_form4->findChild<QLabel*>("Label3")),
                  GetParam().right ? "Correct!" : "Wrong! The correct answer: " + right);
        words.choose("Ukr");
    }
    EXPECT_EQ(said(next()), GetParam().right ? "Далі. Вірно!" : "Далі. Невірно! Правильна відповідь: " + right);

    clickNext();
    EXPECT_EQ(said(next()), "Далі");
    EXPECT_EQ(said(m_form4->findChild<QLabel*>("Label2")), "Залишилось запитань: 2");
    {
        zl::WordCatalogue words;
        words.choose("Eng");
        EXPECT_EQ(said(m_form4->findChild<QLabel*>("Label2")), "Questions left: 2");
        EXPECT_EQ(said(next()), "Далі");
        words.choose("Ukr");
    }
    m_form4->close();
    showTestWindow();
    EXPECT_EQ(said(m_form4->findChild<QLabel*>("Label2")), "");
    EXPECT_EQ(said(m_form4->findChild<QLabel*>("Label3")), "");
}

INSTANTIATE_TEST_SUITE_P(Answers, HeardVerdict,
                         testing::Values(HeardVerdictCase{"Right", true}, HeardVerdictCase{"Wrong", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A question that wraps over the field's lines: a screen reader reads a field by the line
// under its caret, so the field's description holds the whole question.
TEST_F(TestWindow, QuestionFieldSaysTheWholeQuestion)
{
    const std::string longQuestion = "Осьовий переріз циліндра — квадрат, діагональ якого дорівнює 8 см. "
                                     "Знайдіть площу бічної поверхні та об’єм циліндра.";
    std::ofstream(path(1), std::ios::binary)
        << zl::utf8ToCp1251("Циліндр\r\n" + longQuestion + "\r\nA\r\nB\r\nC\r\nD\r\nE\r\n");
    showTestWindow();
    auto* field = m_form4->findChild<QPlainTextEdit*>("Memo1");
    ASSERT_GT(field->document()->firstBlock().layout()->lineCount(), 1) << "the question fits one line";
    EXPECT_EQ(said(field), "Запитання");
    EXPECT_EQ(said(field, QAccessible::Description), longQuestion);
}

// The end of a run: the results window takes the focus, having no control to take it, and
// says its four results with their captions.
TEST_F(TestWindow, ResultsWindowTakesTheFocusAndSaysItsResults)
{
    writeTest(1);
    showTestWindow();
    for (const bool right : {true, false, true}) {
        answer(right);
        clickNext();
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form5));
    EXPECT_EQ(QApplication::focusWidget(), m_form5);
    EXPECT_EQ(said(m_form5, QAccessible::Description),
              "Всього запитань: 3. Правильних відповідей: 2. Неправильних відповідей: 1. Оцінка: 7");
    EXPECT_EQ(said(m_form5->findChild<QLabel*>("Panel5")), "Оцінка: 7");
}

TEST_F(TestWindow, UnreadableFileReachesTheErrorBoxAndStartsNoRun)
{
    const zl::test::UnreadableFile unreadable(path(1));
    if (!unreadable.made()) GTEST_SKIP() << "no unreadable file can be made here";

    BoxCloser boxes;
    m_form4->show();   // returns once the error box is closed

    ASSERT_EQ(boxes.seen.size(), 1u);
#ifdef _WIN32
    // Another program holds the file: it does not open. The message ends in a quote, after
    // which the error box puts no full stop.
    EXPECT_EQ(boxes.seen[0].text.toStdString(), "Немає доступу до файлу \"" + path(1) + "\"");
#else
    // It opens, and reading it from its start fails.
    EXPECT_EQ(boxes.seen[0].text.toStdString(), "Не вдалося прочитати файл \"" + path(1) + "\": помилка введення-виведення.");
#endif
    EXPECT_EQ(boxes.seen[0].title, "Зорелад");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(question(), "");
    EXPECT_EQ(topic(), "Конус");
    EXPECT_EQ(caption(1), "xpButton1");
    EXPECT_FALSE(next()->isEnabled());
}

} // namespace
