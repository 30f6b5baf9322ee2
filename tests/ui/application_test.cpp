#include "common/error.h"
#include "window_test_support.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QEvent>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cerrno>

#include <new>

namespace {

// Fails on every event of its own kind, as a handler whose file cannot be read does.
class FailingReceiver : public QObject {
public:
    int handled = 0;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++handled;
        throw zl::Error({.id = zl::ErrorId::FileNotRead, .file = "1.murv", .systemError = EIO});
    }
};

// A box or a dialog that no test expects fails its test within seconds and is closed,
// instead of holding the run in its loop until the test runner's limit.
TEST(TestRun, ADialogNobodyClosesFailsTheTestAndIsClosed)
{
    EXPECT_NONFATAL_FAILURE(QMessageBox::information(nullptr, QStringLiteral("Зорелад"), QStringLiteral("нежданий")),
                            "a QMessageBox nobody closed: \"Зорелад\": нежданий");
    QFileDialog files(nullptr, QStringLiteral("Відкрити"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_NONFATAL_FAILURE(files.exec(), "a QFileDialog nobody closed: \"Відкрити\"");
}

TEST(Application, ErrorEscapingAnEventReachesTheErrorBoxAndTheProgramGoesOn)
{
    BoxCloser boxes;
    FailingReceiver receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.seen.size() >= 2; }));
    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_EQ(receiver.handled, 2);
    EXPECT_EQ(boxes.seen[0].title, "Зорелад");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.seen[0].text, "Не вдалося прочитати файл \"1.murv\": помилка введення-виведення.");
}

// A step whose memory runs out says so in the program's language and the program goes on.
TEST(Application, MemoryRunningOutIsSaidInUkrainian)
{
    BoxCloser boxes;
    struct Greedy : QObject {
        bool event(QEvent* e) override
        {
            if (e->type() != QEvent::User) return QObject::event(e);
            throw std::bad_alloc();
        }
    } receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen.empty(); }));
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.seen[0].text, "Недостатньо пам'яті, щоб виконати цю дію.");
}

// Qt's own windows and buttons, which the program shows but does not write.
TEST(Application, QtsOwnTextsSpeakUkrainian)
{
    QColorDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Оберіть колір");
    QMessageBox box(QMessageBox::NoIcon, "Зорелад", "", QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Скасувати");
}

} // namespace
