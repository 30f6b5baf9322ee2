#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"
#include "ui/windows/Unit6.h"
#include "ui/forms.h"
#include "ui/windows/measures_window.h"
#include "ui/message_box.h"
#include "ui/startup.h"
#include "window_system.h"
#include "window_test_support.h"
#include "tests/case_table.h"

#include <QAction>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

// What a pupil meets on a real X server with a window manager: the titles the manager
// shows, which window it puts in front, and whether the main window fits the screen.
namespace {

using zl::test::PrintTo;

namespace fs = std::filesystem;

// Generous: a loaded machine can keep the window manager waiting for seconds.
constexpr int kWaitMs = 15000;

// The window manager answers in its own time. (QTRY_ macros report to QTest, not here.)
template <typename Condition>
bool eventually(Condition condition)
{
    return QTest::qWaitFor(condition, kWaitMs);
}

void command(const char* item) { Form2->findChild<QAction*>(QString::fromLatin1(item))->trigger(); }

QPushButton* testButton(const char* name)
{
    return Form4->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Test 2 from the menu to its results: one question, answered, then Next.
void takeTestTwo()
{
    command("N21");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form4, kWaitMs));
    QTest::mouseClick(testButton("xpButton1"), Qt::LeftButton);
    QTest::mouseClick(testButton("xpButton6"), Qt::LeftButton);
    ASSERT_FALSE(Form4->isVisible());
}

// All six windows as the program makes them, given a content directory that holds the
// language file, the cylinder page and a one-question test 2.
class Desktop : public testing::Test {
protected:
    void SetUp() override
    {
        fs::copy_file(fs::path(ZL_CONTENT_DIR) / "cil.jpg", dir.path() / "cil.jpg");
        std::ofstream test(dir.path() / "2.murv", std::ios::binary);
        test << "Cone\r\nQuestion?\r\nRight\r\nWrong 1\r\nWrong 2\r\nWrong 3\r\nWrong 4\r\n";
        test.close();
        windows = zl::createWindows(dir.path());
    }
    void TearDown() override { windows.reset(); }

    // The main window as the end of the splash leaves it: maximised, the splash gone.
    void openMainWindow()
    {
        Form1->hide();
        Form2->showMaximizedOnWorkArea();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form2, kWaitMs));
    }
    // A click of the pupil's on the bare gradient of the main window at its bottom left,
    // below the tools, clear of every other window (the measures window keeps to the
    // right of the surface), which brings the main window to the front.
    static void clickMainWindow()
    {
        desktop::clickAt(Form2->mapToGlobal(QPoint(60, Form2->height() - 30)));
    }

    ContentDirectory dir;
    std::unique_ptr<zl::Windows> windows;
};

struct TitleCase {
    const char* name;
    QWidget* (*window)();
    const char* title;
};

const TitleCase kTitles[] = {
    {"Splash", []() -> QWidget* { return Form1; }, ""},
    {"Main", []() -> QWidget* { return Form2; }, "Стереометрія: Зорелад"},
    {"Textbook", []() -> QWidget* { return Form6; }, "Учебник"},
    {"About", []() -> QWidget* { return Form3; }, "Про програму"},
    {"Test", []() -> QWidget* { return Form4; }, "Тестування"},
    {"Results", []() -> QWidget* { return Form5; }, "Результати тестування"},
    {"Measures", []() -> QWidget* { return Form2->findChild<MeasuresWindow*>(); }, "Виміри тіла"},
};

TEST_F(Desktop, EachWindowShowsItsOwnCaptionAndAMessageBoxTheProgramsName)
{
    for (const TitleCase& c : kTitles) {
        QWidget* window = c.window();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kWaitMs)) << c.name;
        // The splash has no caption; the platform refuses an empty one, so it is blank.
        EXPECT_EQ(desktop::shownTitle(window).trimmed(), QString::fromUtf8(c.title)) << c.name;
    }

    QString boxTitle;
    ModalCloser<QMessageBox> closer([&](QMessageBox& box) {
        if (QTest::qWaitForWindowExposed(&box, kWaitMs)) boxTitle = desktop::shownTitle(&box);
        box.close();
    });
    zl::showMessage(QStringLiteral("File \"cil.jpg\" not found"));
    EXPECT_EQ(boxTitle, "Зорелад");
}

// A command that opens a window, and the window it opens.
struct FrontCase {
    const char* name;
    void (*command)();
    QWidget* (*window)();
};

class StaysAboveTheMainWindow : public Desktop, public testing::WithParamInterface<FrontCase> {};

// The window belongs to the main window: a click on the main window, which then takes the
// pupil's input, leaves it in sight; the command makes it the active window again.
TEST_P(StaysAboveTheMainWindow, AfterAClickOnTheMainWindow)
{
    const FrontCase& c = GetParam();
    openMainWindow();
    QWidget* window = c.window();

    c.command();
    EXPECT_TRUE(eventually([&] { return desktop::isAbove(window, Form2); }));
    EXPECT_TRUE(eventually([&] { return desktop::activeWindow() == window->winId(); }));
    EXPECT_EQ(desktop::transientFor(window), Form2->winId());

    clickMainWindow();
    ASSERT_TRUE(eventually([&] { return desktop::activeWindow() == Form2->winId(); }));
    EXPECT_TRUE(desktop::isAbove(window, Form2));
    ASSERT_TRUE(window->isVisible());

    c.command();
    EXPECT_TRUE(eventually([&] { return desktop::activeWindow() == window->winId(); }));
    EXPECT_TRUE(desktop::isAbove(window, Form2));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, StaysAboveTheMainWindow,
    testing::Values(FrontCase{"About", [] { command("N9"); }, []() -> QWidget* { return Form3; }},
                    FrontCase{"Textbook", [] { command("N19"); }, []() -> QWidget* { return Form6; }},
                    FrontCase{"ResultsOfTestTwo", [] { takeTestTwo(); }, []() -> QWidget* { return Form5; }},
                    FrontCase{"Measures", [] { command("BodyMeasuresItem"); },
                              []() -> QWidget* { return Form2->findChild<MeasuresWindow*>(); }}),
    zl::test::CaseName());

// A window that cannot take another size: the window manager offers no maximise for it.
TEST_F(Desktop, WindowsOfFixedSizeCannotBeMaximised)
{
    openMainWindow();
    for (QWidget* fixed : {static_cast<QWidget*>(Form3), static_cast<QWidget*>(Form4), static_cast<QWidget*>(Form5)}) {
        fixed->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fixed, kWaitMs)) << fixed->objectName().toStdString();
        const QStringList offered = desktop::allowedActions(fixed);
        EXPECT_FALSE(offered.isEmpty()) << fixed->objectName().toStdString();
        EXPECT_FALSE(offered.contains("_NET_WM_ACTION_MAXIMIZE_HORZ")) << offered.join(' ').toStdString();
        EXPECT_FALSE(offered.contains("_NET_WM_ACTION_MAXIMIZE_VERT")) << offered.join(' ').toStdString();
    }
}

// Maximised, the textbook keeps its width and fills the height of the screen's work area:
// the window manager keeps the width the window tells it, and nothing moves the window out
// of the maximised state, which would put it back where it was, its bottom off the screen.
TEST_F(Desktop, MaximisedTextbookFillsTheScreensHeightAndKeepsItsWidth)
{
    openMainWindow();
    command("N19");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form6, kWaitMs));
    // Its frame included, which the window manager puts round it after the first sizing.
    EXPECT_TRUE(eventually([] { return Form6->frameGeometry().width() == 646; }));
    const QRect area = Form6->screen()->availableGeometry();
    ASSERT_GT(area.height(), Form6->frameGeometry().height() + 100);
    const int width = Form6->width();

    Form6->showMaximized();   // as the maximise box asks it of the window manager
    EXPECT_TRUE(eventually([&] { return Form6->frameGeometry().height() > area.height() - 10; }));
    // The window manager has had its say on the window's answer to the new size.
    QTest::qWait(300);
    EXPECT_TRUE(desktop::windowStates(Form6).contains("_NET_WM_STATE_MAXIMIZED_VERT"))
        << desktop::windowStates(Form6).join(' ').toStdString();
    EXPECT_TRUE(area.contains(Form6->frameGeometry()))
        << Form6->frameGeometry().y() << " + " << Form6->frameGeometry().height();
    // The page keeps its width (a maximised window may lose the frame's sides).
    EXPECT_EQ(Form6->width(), width);
}

// The main window maximised on the screen this test runs on.
class MainWindowOnScreen : public Desktop {
protected:
    void SetUp() override
    {
        Desktop::SetUp();
        openMainWindow();
        area = Form2->findChild<QScrollArea*>(QStringLiteral("ClientArea"));
        ASSERT_NE(area, nullptr);
        screen = Form2->screen()->availableGeometry();
    }
    // The control lies wholly inside the screen and inside the part of the client area
    // that shows.
    bool inReach(const QWidget* control) const
    {
        const QRect global(control->mapToGlobal(QPoint(0, 0)), control->size());
        const QRect shown(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
        return screen.contains(global) && shown.contains(global);
    }
    QScrollArea* area = nullptr;
    QRect screen;
};

TEST_F(MainWindowOnScreen, LargeScreenShowsTheWholeLayoutWithoutScrollBars)
{
    if (screen.height() < 768) GTEST_SKIP() << "a screen smaller than 1366 x 768";
    EXPECT_TRUE(screen.contains(Form2->frameGeometry()));
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    const auto controls = area->widget()->findChildren<QWidget*>();
    for (const QWidget* control : controls) {
        if (!control->isVisibleTo(Form2)) continue;
        EXPECT_TRUE(inReach(control)) << control->objectName().toStdString();
    }
}

TEST_F(MainWindowOnScreen, SmallScreenReachesEveryControlByScrolling)
{
    if (screen.height() >= 768) GTEST_SKIP() << "a screen of 1366 x 768 or larger";
    EXPECT_TRUE(screen.contains(Form2->frameGeometry()));
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    const auto controls = area->widget()->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        // The gradient behind the controls fills the client area and is not a control.
        if (!control->isVisibleTo(Form2) || control->objectName().isEmpty()
            || control->objectName() == "Image2") {
            continue;
        }
        area->ensureWidgetVisible(control, 0, 0);
        QApplication::processEvents();
        EXPECT_TRUE(inReach(control)) << control->objectName().toStdString();
    }
}

// Restored (from the window manager's menu, or by a double click on the title), the window
// goes back to filling the work area, its title bar with the boxes that move and close it
// on the screen; restored to the geometry it was maximised from, it had the client area at
// the top of the screen and the title bar above it, out of reach.
TEST_F(MainWindowOnScreen, RestoredKeepsItsTitleBarOnTheScreen)
{
    ASSERT_TRUE(eventually([] { return desktop::isMaximised(Form2); }));
    Form2->showNormal();
    // The manager announces the restore once it has put the window at its restored place.
    ASSERT_TRUE(eventually([] { return !desktop::isMaximised(Form2); }));
    EXPECT_TRUE(eventually([&] {
        const QRect frame = desktop::frameOnScreen(Form2);
        return desktop::isMaximised(Form2) && screen.contains(frame) && frame.top() < Form2->mapToGlobal(QPoint(0, 0)).y();
    })) << desktop::frameOnScreen(Form2).y();
}

} // namespace
