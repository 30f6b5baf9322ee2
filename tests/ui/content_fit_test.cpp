#include "ui/widgets/text_fitting.h"
#include "ui/widgets/xp_button.h"
#include "ui/windows/Unit4.h"

#include "quiz/quiz_file.h"
#include "tests/case_table.h"

#include <QPlainTextEdit>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace {

using zl::test::PrintTo;

// The room the test window gives a question and an answer, in the form's own fonts. The
// program narrows the letters of a text that does not fit; a shipped test must not need
// that, so the fonts are taken before any narrowing and measured as the window measures
// them when it puts a text up.
class TestWindowRoom {
public:
    TestWindowRoom()
        : m_memo(*m_window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1")))
    {
        for (int p = 1; p <= zl::kAnswerCount; ++p) {
            XpButton* button = m_window.findChild<XpButton*>(QStringLiteral("xpButton%1").arg(p));
            m_buttons[p - 1] = button;
        }
    }

    // Measured as the window measures a text it puts up, in the form's own fonts.
    [[nodiscard]] bool questionFits(const QString& text) const
    {
        return ::questionFits(m_memo, m_memo.font(), text);
    }

    // The answers are shuffled on screen, so an answer must fit whichever button it lands
    // on.
    [[nodiscard]] bool answerFitsEveryButton(const QString& text) const
    {
        for (XpButton* button : m_buttons) {
            if (!captionFits(*button, button->font(), text)) return false;
        }
        return true;
    }

private:
    // Never shown: a showing would load a test and start a run.
    TForm4 m_window;
    QPlainTextEdit& m_memo;
    std::array<XpButton*, zl::kAnswerCount> m_buttons{};
};

struct ShippedFileCase {
    const char* name;
    int testNumber;
};

class ShippedTestFit : public testing::TestWithParam<ShippedFileCase> {};

TEST_P(ShippedTestFit, EveryQuestionFitsItsFieldAndEveryAnswerItsButtonWithoutNarrowing)
{
    const ShippedFileCase& c = GetParam();
    const std::string file = std::to_string(c.testNumber) + ".murv";
    zl::TestTables tables;
    ASSERT_EQ(zl::LoadTest(c.testNumber, tables, ZL_CONTENT_DIR), zl::LoadOutcome::Loaded) << file;

    const TestWindowRoom room;
    // A measure that passes everything would prove nothing: the widest answer the loader
    // keeps, and a question of a few hundred letters, must both be refused.
    ASSERT_FALSE(room.answerFitsEveryButton(QString(static_cast<int>(zl::kMaxAnswerBytes), u'Ш')));
    ASSERT_FALSE(room.questionFits(QString(300, u'Ш')));

    for (int k = 1; k <= tables.QuestionCount; ++k) {
        const std::string& question = tables.QuestionTable[k - 1];
        EXPECT_TRUE(room.questionFits(QString::fromStdString(question)))
            << file << ", question " << k << ": \"" << question << "\"";
        for (int i = 1; i <= zl::kAnswerCount; ++i) {
            const std::string& answer = tables.AnswerTable[k - 1][i - 1];
            EXPECT_TRUE(room.answerFitsEveryButton(QString::fromStdString(answer)))
                << file << ", question " << k << ", answer " << i << ": \"" << answer << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedContent, ShippedTestFit,
                         testing::Values(ShippedFileCase{"Cylinder", 1},
                                         ShippedFileCase{"Cone", 2},
                                         ShippedFileCase{"Sphere", 3}),
                         zl::test::CaseName());

} // namespace
