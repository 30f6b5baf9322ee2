#include "ui/forms.h"
#include "ui/startup.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/xp_button.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"
#include "ui/windows/Unit6.h"
#include "window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

class StartUp : public testing::Test {
protected:
    void SetUp() override { windows = zl::createWindows(dir.path()); }
    void TearDown() override { windows.reset(); }

    [[nodiscard]] Gauge* gauge() const { return Form1->findChild<Gauge*>("Gauge1"); }
    [[nodiscard]] XpButton* ok() const { return Form1->findChild<XpButton*>("xpButton1"); }
    void tick() { QMetaObject::invokeMethod(Form1, "Timer1Timer"); }

    ContentDirectory dir;
    BoxCloser boxes;
    std::unique_ptr<zl::Windows> windows;
};

TEST_F(StartUp, MakesSixWindowsWithOnlyTheSplashShown)
{
    EXPECT_EQ(Form1, windows->form1.get());
    EXPECT_EQ(Form2, windows->form2.get());
    EXPECT_NE(Form3, nullptr);
    EXPECT_NE(Form4, nullptr);
    EXPECT_NE(Form5, nullptr);
    EXPECT_NE(Form6, nullptr);
    EXPECT_TRUE(windows->form1->isVisible());
    const QWidget* hidden[] = {windows->form2.get(), windows->form6, windows->form3,
                               windows->form4.get(), windows->form5};
    for (const QWidget* w : hidden) {
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
    EXPECT_EQ(windows->form1->size(), QSize(580, 435));
    EXPECT_EQ(gauge()->progress(), 0);
    EXPECT_EQ(ok()->text(), "Ok");
    // The main window was made second, with the Ukrainian texts already loaded.
    EXPECT_EQ(windows->form2->findChild<QAction*>("N2")->text(), "Вихід");
    EXPECT_TRUE(boxes.seen.empty());
}

// A window that cannot take another size offers no maximise box: no window system may then
// ask it for a maximised size. The textbook's width is fixed in the same way, its height not,
// so it keeps its maximise box and maximises in height alone.
TEST_F(StartUp, WindowsOfFixedSizeOfferNoMaximise)
{
    for (QWidget* fixed : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form3),
                           static_cast<QWidget*>(Form4), static_cast<QWidget*>(Form5)}) {
        SCOPED_TRACE(fixed->objectName().toStdString());
        EXPECT_FALSE(fixed->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(fixed->minimumSize(), fixed->maximumSize());
    }
    Form6->show();
    QApplication::processEvents();
    EXPECT_TRUE(Form6->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Form6->minimumWidth(), Form6->maximumWidth());
    EXPECT_EQ(Form6->frameGeometry().width(), 646);
    EXPECT_LT(Form6->minimumHeight(), Form6->maximumHeight());
}

TEST_F(StartUp, WaitsForOkBeforeFilling)
{
    auto* timer = Form1->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    // Nothing fills the gauge until Ok: no tick is due, whatever is pending now.
    QCoreApplication::processEvents();
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(gauge()->progress(), 0);
    QTest::keyClick(ok(), Qt::Key_Space); // the button holds the focus from the start
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 10);
    timer->stop(); // the rest is driven tick by tick
}

TEST_F(StartUp, HandsOverOnTheTwentiethTickAndEndsWhenTheMainWindowCloses)
{
    QSignalSpy ended(windows.get(), &zl::Windows::programEnded);
    for (int i = 1; i <= 19; ++i) {
        tick();
        ASSERT_EQ(gauge()->progress(), 5 * i);
        ASSERT_FALSE(Form2->isVisible());
        ASSERT_TRUE(Form1->isVisible());
    }
    // The twentieth tick shows the main window and returns: what follows the hand-over runs
    // at once, not when the main window closes. An event loop of its own inside the tick
    // would run this timer, which closes the main window to get out of it.
    QTimer insideTheTick;
    insideTheTick.setSingleShot(true);
    bool ranInsideTheTick = false;
    QObject::connect(&insideTheTick, &QTimer::timeout, [&] {
        ranInsideTheTick = true;
        Form2->close();
    });
    insideTheTick.start(0);
    tick();
    insideTheTick.stop();
    EXPECT_FALSE(ranInsideTheTick);
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_TRUE(Form2->isMaximized());
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(gauge()->progress(), 100);
    EXPECT_EQ(ended.count(), 0);

    Form2->findChild<QAction*>("N2")->trigger(); // "Вихід"
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form1->isVisible());

    // Ticks after the hand-over change nothing and never hand over again.
    tick();
    EXPECT_EQ(gauge()->progress(), 100);
    EXPECT_EQ(windows->form1->splashProgress(), 100);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(Form2->isVisible());
}

TEST_F(StartUp, ClosingTheSplashFirstEndsWithoutTheMainWindow)
{
    QSignalSpy ended(windows.get(), &zl::Windows::programEnded);
    tick();
    windows->form1->close();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form1->isVisible());
}

// Each window has one owner: the windows, destroyed with every one of them open, are each
// destroyed once. A second owner would destroy one twice; a window without one would stay.
TEST_F(StartUp, DestroyingTheWindowsDestroysEachWindowWithEveryOneOpen)
{
    for (const char* name : {"1.murv", "cil.jpg"}) {
        std::filesystem::copy_file(std::filesystem::path(ZL_CONTENT_DIR) / name, dir.path() / name);
    }
    for (int i = 0; i < 20; ++i) tick();
    ASSERT_TRUE(Form2->isVisible());
    for (const char* command : {"N19", "N9", "N16", "BodyMeasuresItem", "SolidBodyItem"}) {
        Form2->findChild<QAction*>(command)->trigger();
    }
    Form5->show();
    QApplication::processEvents();
    std::vector<QPointer<QWidget>> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) open.emplace_back(window);
    }
    // The main window and the six it opened; the splash has gone.
    ASSERT_EQ(open.size(), 7U);

    windows.reset();
    for (const QPointer<QWidget>& window : open) EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form5, nullptr);
    EXPECT_TRUE(boxes.seen.empty());
}

// A teacher's content folder may have any name: Cyrillic, with a space. The windows find
// the language file, the tests and the pages in it.
TEST(ContentFolder, NamedInCyrillicWithASpaceGivesEveryWindowItsFile)
{
    namespace fs = std::filesystem;
    const zl::test::TempDir scratch("zl_folder");
    const fs::path folder = scratch.path() / fs::path(u8"Уроки стереометрії");
    fs::create_directory(folder);
    for (const char* name : {"language.mod", "1.murv", "cil.jpg"}) {
        fs::copy_file(fs::path(ZL_CONTENT_DIR) / name, folder / name);
    }
    BoxCloser boxes;
    const auto windows = zl::createWindows(folder);
    EXPECT_EQ(Form2->findChild<QAction*>("N2")->text(), "Вихід");   // from the language file

    Form2->findChild<QAction*>("N16")->trigger();
    EXPECT_FALSE(Form4->findChild<QPlainTextEdit*>("Memo2")->toPlainText().isEmpty());
    EXPECT_NE(Form4->findChild<QPlainTextEdit*>("Memo1")->toPlainText(), "Файл не знайдено!");
    Form4->close();

    Form2->findChild<QAction*>("N19")->trigger();
    EXPECT_FALSE(Form6->findChild<QLabel*>("Image1")->pixmap().isNull());
    EXPECT_TRUE(boxes.seen.empty());
}

} // namespace
