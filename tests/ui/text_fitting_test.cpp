#include "ui/widgets/text_fitting.h"
#include "ui/widgets/xp_button.h"
#include "tests/case_table.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <gtest/gtest.h>

namespace {

using zl::test::PrintTo;

// A text that fits from some stretch down, and how narrow the font must become for it.
struct FitCase {
    const char* name;
    int widestFitting;   // 0: fits unnarrowed; below 60: never fits
    int expected;
};

class NarrowedToFit : public testing::TestWithParam<FitCase> {};

TEST_P(NarrowedToFit, FindsTheWidestFittingStretchInAFewLayouts)
{
    const FitCase& c = GetParam();
    int layouts = 0;
    const QFont font = narrowedToFit(QFont(QStringLiteral("Liberation Serif")), [&](const QFont& f) {
        ++layouts;
        if (c.widestFitting == 0) return true;
        return f.stretch() != QFont::AnyStretch && f.stretch() <= c.widestFitting;
    });
    EXPECT_EQ(font.stretch(), c.expected);
    EXPECT_LE(layouts, 8);
}

INSTANTIATE_TEST_SUITE_P(Stretches, NarrowedToFit,
                         testing::Values(FitCase{"FitsAsItIs", 0, QFont::AnyStretch},
                                         FitCase{"FitsAtAHundred", 100, 100},
                                         FitCase{"NeedsEightyThree", 83, 83},
                                         FitCase{"NeedsSixtyOne", 61, 61},
                                         FitCase{"NeverFitsStopsAtSixty", 50, 60}),
                         zl::test::CaseName());

// An answer button of the test window's size, in its font, and captions of three lengths:
// one that fits as it is, one that fits once narrowed, one too long for any narrowing.
TEST(FittedCaption, ALongCaptionIsNarrowedIntoItsButtonAndNeverBelowSixtyPercent)
{
    XpButton button;
    button.resize(345, 25);
    QFont design(QStringLiteral("Times New Roman"));
    design.setPointSize(12);
    const int inside = button.contentsRect().width();
    const auto width = [&](const QString& caption) {
        return QFontMetrics(button.font()).horizontalAdvance(caption);
    };

    const QString shortCaption = QStringLiteral("Твірна конуса");
    setFittedCaption(button, design, shortCaption);
    EXPECT_EQ(button.text(), shortCaption);
    EXPECT_EQ(button.font().stretch(), QFont::AnyStretch) << "a caption that fits keeps its letters";

    const QString longCaption = QStringLiteral("Відрізок, що сполучає вершину конуса з точкою кола");
    ASSERT_GT(QFontMetrics(design).horizontalAdvance(longCaption), inside) << "the caption must need narrowing";
    setFittedCaption(button, design, longCaption);
    EXPECT_EQ(button.text(), longCaption);
    EXPECT_LE(width(longCaption), inside);
    EXPECT_GE(button.font().stretch(), 60);
    EXPECT_LT(button.font().stretch(), 100);
    EXPECT_EQ(button.font().pointSize(), 12) << "narrowed, never made smaller";

    const QString tooLong = longCaption + QStringLiteral(", а також усі інші твірні цього конуса разом");
    setFittedCaption(button, design, tooLong);
    EXPECT_EQ(button.text(), tooLong);
    EXPECT_EQ(button.font().stretch(), 60);
}

} // namespace
