#include "ui/test_view_adapter.h"

#include <QFont>

#include <gtest/gtest.h>

namespace {

// A text that fits from some stretch down, and how narrow the font must become for it.
struct FitCase {
    const char* name;
    int widestFitting;   // 0: fits unnarrowed; below 60: never fits
    int expected;
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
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
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
