#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/widgets/text_fitting.h"
#include "window_test_support.h"
#include "tests/case_table.h"

#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string_view>

namespace {

using zl::test::PrintTo;

// A control of each Windows face the forms name, and the free face it is set in, whether or
// not the system has the Windows face: the layouts were made for the free faces' widths.
struct FaceCase {
    const char* window;
    const char* control;
    const char* windowsFace;
    const char* freeFace;
};

TEST(FormFonts, EachWindowsFaceIsSetInAFaceOfTheSameWidths)
{
    const FaceCase cases[] = {
        {"Form2", "Label5", "MS Sans Serif", "Liberation Sans"},
        {"Form2", "xpButton11", "Small Fonts", "Liberation Sans Narrow"},
        {"Form3", "Label1", "Times New Roman", "Liberation Serif"},
        {"Form3", "Label21", "MS Sans Serif", "Liberation Sans"},
    };
    ContentDirectory dir;
    BoxCloser boxes;
    TForm2 main(dir.path());
    TForm3 about;
    for (const FaceCase& c : cases) {
        const QWidget& window = std::string_view(c.window) == "Form2" ? static_cast<QWidget&>(main) : about;
        const auto* control = window.findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_NE(control, nullptr) << c.control;
        EXPECT_EQ(QFontInfo(control->font()).family(), QString::fromLatin1(c.freeFace)) << c.windowsFace;
    }
    // Text that names a Windows face elsewhere is set in the free face too.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
}

// A caption of the language file and what lies to its right in the main window: the next
// control, or the edge of the frame it stands in.
struct NeighbourCase {
    const char* caption;
    const char* neighbour;   // nullptr: the edge given by `rightEdge`
    int rightEdge;
};

constexpr NeighbourCase kNeighbours[] = {
    {"Label18", "Label9", 0},    // the body's vertex count
    {"Label19", "Label5", 0},    // the profile's point count
    {"Label17", "Label6", 0},    // "@ ОY" beside the first scroll bar
    {"Label16", nullptr, 1171},  // the right edge of the window's design area
    {"Label8", nullptr, 114},    // the right edge of the tool column's frame
};

struct LanguageCase {
    const char* name;
    const char* command;
};

class CaptionFit : public testing::TestWithParam<LanguageCase> {};

TEST_P(CaptionFit, NoCaptionRunsIntoItsNeighbourAndNoButtonCaptionOutgrowsItsButton)
{
    ContentDirectory dir;
    BoxCloser boxes;
    TForm2 form(dir.path());
    form.show();
    form.findChild<QAction*>(QString::fromLatin1(GetParam().command))->trigger();
    ASSERT_TRUE(boxes.seen.empty());

    for (const NeighbourCase& c : kNeighbours) {
        const auto* label = form.findChild<QLabel*>(QString::fromLatin1(c.caption));
        ASSERT_NE(label, nullptr) << c.caption;
        const int end = label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text());
        const int limit = c.neighbour != nullptr
                              ? form.findChild<QWidget*>(QString::fromLatin1(c.neighbour))->x()
                              : c.rightEdge;
        EXPECT_LT(end, limit) << c.caption << " \"" << label->text().toStdString() << "\"";
    }
    for (const char* name : {"xpButton10", "xpButton11"}) {
        auto* button = form.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(captionFits(*button, button->font(), button->text()))
            << name << " \"" << button->text().toStdString() << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguageFile, CaptionFit,
                         testing::Values(LanguageCase{"Ukrainian", "N7"},
                                         LanguageCase{"Russian", "N6"},
                                         LanguageCase{"English", "N8"}),
                         zl::test::CaseName());

} // namespace
