#include "ui/forms.h"
#include "ui/startup.h"
#include "ui/widgets/xp_button.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"
#include "ui/windows/Unit6.h"
#include "window_test_support.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

// A pupil's walk through the windows on a Wayland compositor: the splash, the main window,
// a sweep, test 1, the textbook and About, then Exit. What the compositor was told (the
// titles) and what the platform plugin printed are checked by on_wayland around this run.
namespace {

constexpr int kWaitMs = 15000;

void command(const char* item) { Form2->findChild<QAction*>(QString::fromLatin1(item))->trigger(); }

// Shown by the compositor, with its caption.
void expectShown(QWidget* window, const char* title)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window, kWaitMs)) << title;
    ASSERT_NE(window->windowHandle(), nullptr) << title;
    EXPECT_EQ(window->windowHandle()->title(), QString::fromUtf8(title));
}

// The steps after the hand-over, once the main window has come up at the full gauge.
void walkThroughTheMainWindow()
{
    expectShown(Form2, "Стереометрія: Зорелад");
    QWidget* surface = Form2->findChild<QWidget*>(QStringLiteral("Image1"));
    for (const QPoint point : {QPoint(450, 300), QPoint(480, 300), QPoint(480, 250)}) {
        QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, point);
    }
    QTest::mouseClick(Form2->findChild<XpButton*>(QStringLiteral("xpButton4")), Qt::LeftButton);
    EXPECT_EQ(Form2->findChild<QLabel*>(QStringLiteral("Label9"))->text(), "126");

    command("N16");
    expectShown(Form4, "Тестування");
    // Another test chosen while one runs: the run goes on with its question.
    const auto* question = Form4->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    const QString asked = question->toPlainText();
    command("N21");
    QTest::qWait(100);
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_EQ(question->toPlainText(), asked);
    Form4->close();
    command("N19");
    expectShown(Form6, "Учебник");
    command("N9");
    expectShown(Form3, "Про програму");
    // Again, while it is open behind the About window: shown anew, in front.
    command("N19");
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Form6, kWaitMs));
    command("N2");
}

TEST(OnWayland, SplashMainWindowSweepTestTextbookAboutAndExit)
{
    ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        << "run by on_wayland";
    BoxCloser boxes;
    const auto windows = zl::createWindows(ZL_CONTENT_DIR);
    expectShown(Form1, " ");   // the splash has no caption; a blank stands for it
    QSignalSpy ended(windows.get(), &zl::Windows::programEnded);
    QTimer walk;
    walk.setInterval(20);
    QObject::connect(&walk, &QTimer::timeout, [&] {
        if (!Form2->isVisible()) return;
        walk.stop();
        walkThroughTheMainWindow();
    });
    walk.start();
    QTest::mouseClick(Form1->findChild<XpButton*>(QStringLiteral("xpButton1")), Qt::LeftButton);
    EXPECT_TRUE(ended.wait(kWaitMs * 2));
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(boxes.seen.empty());
}

// Counts the resize events a window receives.
class ResizeCount : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) ++count;
        return false;
    }
};

// Qt's own title bar offers maximise on every window here. A window that cannot take the
// maximised size must not end the program (weston closes the connection of a maximised
// window that keeps a smaller size): it comes back at its own size, and the test window's
// question stays on it.
TEST(OnWayland, WindowsOfFixedSizeComeBackFromMaximisedAtTheirSize)
{
    ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        << "run by on_wayland";
    BoxCloser boxes;
    const auto windows = zl::createWindows(ZL_CONTENT_DIR);
    Form4->setTestNumber(1);
    const auto* question = Form4->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form3), static_cast<QWidget*>(Form4),
                            static_cast<QWidget*>(Form5), static_cast<QWidget*>(Form6)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kWaitMs));
        QTest::qWait(100);   // the first sizing, and the textbook's width rule
        const QSize size = window->size();
        const QString asked = question->toPlainText();
        ResizeCount resizes;
        window->installEventFilter(&resizes);

        // What the title bar's maximise box does.
        QWindow* handle = window->windowHandle();
        handle->setWindowStates(handle->windowStates() ^ Qt::WindowMaximized);
        EXPECT_TRUE(QTest::qWaitFor([&] { return resizes.count >= 2 && window->size() == size; }, kWaitMs))
            << window->width() << " x " << window->height();
        EXPECT_FALSE(handle->windowStates() & Qt::WindowMaximized);
        EXPECT_EQ(window->minimumWidth(), window->maximumWidth());
        EXPECT_EQ(question->toPlainText(), asked);
        window->removeEventFilter(&resizes);
        window->hide();
    }
    EXPECT_TRUE(boxes.seen.empty());
}

} // namespace
