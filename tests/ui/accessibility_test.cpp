#include "ui/widgets/gauge.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"
#include "ui/windows/Unit6.h"
#include "ui/windows/textbook.h"

#include "common/cp1251.h"
#include "quiz/random_source.h"
#include "tests/case_table.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

// What a screen reader finds in the splash, About, test, results and textbook windows,
// read from Qt's accessibility interfaces, which the Linux bridge hands to AT-SPI as they are:
// the window's role, a name for every control and value, the read-outs tied to their
// captions, no decorations; and Escape, which closes the windows that a pupil closes.
namespace {

using zl::test::PrintTo;

// One window as the program shows it, with what a pupil meets in it.
struct Shown {
    std::unique_ptr<QWidget> window;
    std::unique_ptr<QWidget> partner;   // the results window of the test window
};

struct Spoken {
    QObject* object;
    QAccessible::Role role;
    QString name;
    bool focusable;
    bool holdsValue;
};

void walk(QAccessibleInterface* at, std::vector<Spoken>& out)
{
    for (int i = 0; i < at->childCount(); ++i) {
        QAccessibleInterface* child = at->child(i);
        if (child == nullptr) continue;
        out.push_back({child->object(), child->role(), child->text(QAccessible::Name),
                       child->state().focusable != 0, child->valueInterface() != nullptr});
        walk(child, out);
    }
}

std::vector<Spoken> tree(QWidget& window)
{
    std::vector<Spoken> found;
    walk(QAccessible::queryAccessibleInterface(&window), found);
    return found;
}

QAccessibleInterface* shownAs(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// A one-question test in the test window's directory.
void writeTest(const std::filesystem::path& directory)
{
    std::ofstream(directory / "1.murv", std::ios::binary)
        << zl::utf8ToCp1251("Конус\r\nЯке тіло утворює прямокутний трикутник, що обертається навколо "
                            "катета?\r\nКонус\r\nЦиліндр\r\nКуля\r\nТор\r\nПризма\r\n");
}

const std::filesystem::path& testDirectory()
{
    static const zl::test::TempDir directory("zl_accessibility");
    static const bool written = (writeTest(directory.path()), true);
    (void)written;
    return directory.path();
}

Shown splash() { return {std::make_unique<TForm1>(), nullptr}; }
Shown about() { return {std::make_unique<TForm3>(), nullptr}; }
Shown results() { return {std::make_unique<TForm5>(), nullptr}; }

Shown testWindow()
{
    auto test = std::make_unique<TForm4>();
    auto results = std::make_unique<TForm5>();
    test->setResultsWindow(*results);
    test->setRandomSource(std::make_unique<zl::SeededRandomSource>(3));
    test->setTestDirectory(testDirectory());
    test->setTestNumber(1);
    return {std::move(test), std::move(results)};
}

Shown textbook()
{
    auto window = std::make_unique<TForm6>();
    zl::showTextbookPage(*window, zl::kTextbookPages[zl::kConePage], ZL_CONTENT_DIR);
    return {std::move(window), nullptr};
}

struct WindowCase {
    const char* name;
    Shown (*make)();
    QAccessible::Role role;
    std::vector<const char*> decorations;   // drawing only, left out of the tree
};

class AccessibleWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(AccessibleWindow, HasItsRoleANameForEveryControlAndNoDecorations)
{
    const WindowCase& c = GetParam();
    const Shown shown = c.make();
    QWidget& window = *shown.window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface* top = shownAs(&window);
    EXPECT_EQ(top->role(), c.role);
    EXPECT_FALSE(top->text(QAccessible::Name).trimmed().isEmpty());
    const std::vector<Spoken> found = tree(window);
    // The results window has no control: it takes the focus itself.
    int controls = top->state().focusable ? 1 : 0;
    for (const Spoken& s : found) {
        if (!s.focusable && !s.holdsValue) continue;
        ++controls;
        EXPECT_FALSE(s.name.trimmed().isEmpty())
            << s.object->metaObject()->className() << " " << s.object->objectName().toStdString();
    }
    EXPECT_GT(controls, 0);
    for (const char* decoration : c.decorations) {
        const auto* widget = window.findChild<QWidget*>(QString::fromLatin1(decoration));
        ASSERT_NE(widget, nullptr) << decoration;
        EXPECT_TRUE(std::none_of(found.begin(), found.end(), [&](const Spoken& s) { return s.object == widget; }))
            << decoration << " is in the tree";
        EXPECT_TRUE(shownAs(const_cast<QWidget*>(widget))->state().invisible) << decoration;
    }
    // Nothing reads as a bare frame ("рамка"): the bevels are gone, the panels are panels.
    for (const Spoken& s : found) EXPECT_NE(s.role, QAccessible::Border) << s.object->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, AccessibleWindow,
    testing::Values(WindowCase{"Splash", splash, QAccessible::Window, {}},
                    WindowCase{"About", about, QAccessible::Dialog, {}},
                    WindowCase{"Test", testWindow, QAccessible::Dialog, {"Image1", "Bevel1", "Bevel2", "Bevel3"}},
                    WindowCase{"Results", results, QAccessible::Dialog, {}},
                    WindowCase{"Textbook", textbook, QAccessible::Window, {}}),
    zl::test::CaseName());

// A caption and the control it names, and what that control says.
struct CaptionCase {
    const char* name;
    Shown (*make)();
    const char* caption;
    const char* captioned;
    QAccessible::Role role;
    const char* said;
};

class Captioned : public testing::TestWithParam<CaptionCase> {};

TEST_P(Captioned, ControlIsLabelledByItsCaptionAndSaysItsValueInWords)
{
    const CaptionCase& c = GetParam();
    const Shown shown = c.make();
    shown.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.window.get()));
    auto* caption = shown.window->findChild<QLabel*>(QString::fromLatin1(c.caption));
    auto* captioned = shown.window->findChild<QWidget*>(QString::fromLatin1(c.captioned));
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(captioned, nullptr);

    QAccessibleInterface* said = shownAs(captioned);
    EXPECT_EQ(said->role(), c.role);
    EXPECT_EQ(said->text(QAccessible::Name).toStdString(), c.said);
    // Each relation names what the other object is to this one.
    const auto labels = said->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->object(), caption);
    const auto labelled = shownAs(caption)->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled[0].first->object(), captioned);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, Captioned,
    testing::Values(CaptionCase{"SplashGauge", splash, "Label1", "Gauge1", QAccessible::ProgressBar, "Завантаження"},
                    CaptionCase{"TestTopic", testWindow, "Label1", "Memo2", QAccessible::EditableText, "Тема"},
                    CaptionCase{"ResultsTotal", results, "Label1", "Label4", QAccessible::StaticText, "Всього запитань: 0"},
                    CaptionCase{"ResultsRight", results, "Label2", "Label5", QAccessible::StaticText,
                                "Правильних відповідей: 0"},
                    CaptionCase{"ResultsWrong", results, "Label3", "Label6", QAccessible::StaticText,
                                "Неправильних відповідей: 0"},
                    CaptionCase{"AboutFirstLink", about, "Label21", "Label22", QAccessible::Link, "zorelad.github.io"},
                    CaptionCase{"AboutThirdLink", about, "Label25", "Label26", QAccessible::Link, "МАН України"}),
    zl::test::CaseName());

TEST(AccessibleGauge, SaysTheProgressItShows)
{
    Gauge gauge;
    QAccessibleValueInterface* value = shownAs(&gauge)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    for (const int given : {35, 140}) {
        gauge.setProgress(given);
        EXPECT_EQ(value->currentValue().toInt(), gauge.progress()) << given;
        EXPECT_EQ(shownAs(&gauge)->text(QAccessible::Value), Gauge::percentText(gauge.progress())) << given;
    }
}

struct EscapeCase {
    const char* name;
    Shown (*make)();
};

class EscapeKey : public testing::TestWithParam<EscapeCase> {};

// Whatever control has the focus, Escape reaches the window, which closes as by its close
// box: the test window's run is abandoned there, as its close box abandons it.
TEST_P(EscapeKey, ClosesTheWindow)
{
    const Shown shown = GetParam().make();
    QWidget& window = *shown.window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Windows, EscapeKey,
                         testing::Values(EscapeCase{"About", about}, EscapeCase{"Test", testWindow},
                                         EscapeCase{"Results", results}, EscapeCase{"Textbook", textbook}),
                         zl::test::CaseName());

} // namespace
