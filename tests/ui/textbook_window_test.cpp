#include "ui/windows/Unit6.h"
#include "ui/picture/jpeg_decoder.h"
#include "ui/message_box.h"
#include "ui/windows/textbook.h"
#include "jpeg_frame.h"
#include "tests/case_table.h"
#include "tools/jpeg_encode.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A tall page from the program's content (620 pixels wide, taller than the window) and two
// 16 x 8 test pictures, one baseline and one progressive.
// The folders come from the build, not from __FILE__, which a build may map elsewhere
// (Debian's -ffile-prefix-map).
const QString kTallPage = QStringLiteral(ZL_CONTENT_DIR "/cil.jpg");
const QString kSmallBaseline = QStringLiteral(ZL_FIXTURES_DIR "/baseline.jpg");
const QString kSmallProgressive = QStringLiteral(ZL_FIXTURES_DIR "/progressive.jpg");

// What a modal box showed, and whether the textbook window was on the screen with it.
struct ShownBox {
    QString objectName;
    QString title;
    QString text;
    bool textbookVisible;
};

// Accepts every modal message box that comes up while it lives and records it.
class PageBoxCloser {
public:
    std::vector<ShownBox> shown;

private:
    static bool textbookVisible()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<TForm6*>(window) != nullptr && window->isVisible()) return true;
        }
        return false;
    }

    ModalCloser<QMessageBox> m_closer{[this](QMessageBox& box) {
        shown.push_back({box.objectName(), box.windowTitle(), box.text(), textbookVisible()});
        box.accept();
    }};
};

// Each test gives the textbook an empty content directory of its own and a fresh window.
class TextbookWindow : public testing::Test {
protected:
    void SetUp() override
    {
        m_form = std::make_unique<TForm6>();
    }

    [[nodiscard]] QString inContent(const char* name) const
    {
        return QString::fromStdU16String((m_dir / name).u16string());
    }
    void putPage(const char* name, const QString& source)
    {
        QFile::remove(inContent(name));
        ASSERT_TRUE(QFile::copy(source, inContent(name))) << source.toStdString();
    }
    void putBytes(const char* name, const QByteArray& bytes)
    {
        QFile file(inContent(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // The textbook command for `page`, reading from the test's content directory.
    void showPage(const zl::TextbookPage& page)
    {
        zl::showTextbookPage(*m_form, page, m_dir.path());
    }

    QLabel* image() const { return m_form->findChild<QLabel*>("Image1"); }
    QScrollArea* scrollArea() const { return m_form->findChild<QScrollArea*>(); }
    QImage shownPicture() const { return image()->pixmap().toImage(); }

    zl::test::TempDir m_dir{"zl_textbook"};
    std::unique_ptr<TForm6> m_form;
};

// The three commands in menu order, with the messages as the pupil must read them.
struct MissingPageCase {
    std::size_t page;
    const char* message;
};
constexpr MissingPageCase kMissingPages[] = {
    {zl::kCylinderPage, "File \"cil.jpg\" not found"},
    {zl::kConePage, "File \"conus.jpg\" not found"},
    {zl::kSpherePage, "File \"circle.jpg\" not found"},
};

TEST_F(TextbookWindow, MissingFileIsAnnouncedOverTheShownWindow)
{
    for (const MissingPageCase& c : kMissingPages) {
        SCOPED_TRACE(c.message);
        PageBoxCloser closer;
        showPage(zl::kTextbookPages[c.page]);
        ASSERT_EQ(closer.shown.size(), 1u);
        EXPECT_EQ(closer.shown[0].objectName, "MessageBox");
        EXPECT_EQ(closer.shown[0].title, "Зорелад");
        EXPECT_EQ(closer.shown[0].text, QString::fromUtf8(c.message));
        EXPECT_TRUE(closer.shown[0].textbookVisible);
        EXPECT_TRUE(m_form->isVisible());
        EXPECT_TRUE(image()->pixmap().isNull());
        EXPECT_EQ(image()->size(), QSize(105, 105));
    }
}

TEST_F(TextbookWindow, EachPageShowsAtItsOwnSize)
{
    // Tall cylinder first, then two small pages: Image1 shrinks to each new picture.
    putPage("cil.jpg", kTallPage);
    putPage("conus.jpg", kSmallBaseline);
    putPage("circle.jpg", kSmallProgressive);
    PageBoxCloser closer;
    for (const zl::TextbookPage& page : zl::kTextbookPages) {
        SCOPED_TRACE(page.fileName);
        showPage(page);
        const QImage expected = zl::decodeJpegFile(inContent(page.fileName));
        EXPECT_EQ(image()->size(), expected.size());
        EXPECT_EQ(image()->pos(), QPoint(0, 0));
        EXPECT_EQ(shownPicture().convertToFormat(QImage::Format_RGB32), expected);
    }
    EXPECT_TRUE(closer.shown.empty());
}

TEST_F(TextbookWindow, MissingFileKeepsTheEarlierPicture)
{
    putPage("cil.jpg", kSmallBaseline);
    showPage(zl::kTextbookPages[zl::kCylinderPage]);
    const QImage before = shownPicture();

    PageBoxCloser closer;
    showPage(zl::kTextbookPages[zl::kConePage]);
    ASSERT_EQ(closer.shown.size(), 1u);
    EXPECT_EQ(closer.shown[0].text, "File \"conus.jpg\" not found");
    EXPECT_EQ(image()->size(), QSize(16, 8));
    EXPECT_EQ(shownPicture(), before);
}

TEST_F(TextbookWindow, ScrollsDownButNeverAcross)
{
    putPage("cil.jpg", kTallPage);
    putPage("conus.jpg", kSmallBaseline);
    QScrollArea* area = scrollArea();
    ASSERT_NE(area, nullptr);

    showPage(zl::kTextbookPages[zl::kCylinderPage]);
    QApplication::processEvents();
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());

    showPage(zl::kTextbookPages[zl::kConePage]);
    QApplication::processEvents();
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

// The keys reach the page as soon as the window is shown, without a click into it first.
TEST_F(TextbookWindow, PageScrollsWithTheKeys)
{
    putPage("cil.jpg", kTallPage);
    showPage(zl::kTextbookPages[zl::kCylinderPage]);
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    QScrollBar* bar = scrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), bar->pageStep());

    const auto press = [&](Qt::Key key) { QTest::keyClick(m_form->windowHandle(), key); };
    press(Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    press(Qt::Key_Up);
    EXPECT_EQ(bar->value(), bar->maximum() - bar->singleStep());
    press(Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), bar->maximum() - bar->singleStep() - bar->pageStep());
    press(Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
    press(Qt::Key_Down);
    EXPECT_EQ(bar->value(), bar->singleStep());
    press(Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), bar->singleStep() + bar->pageStep());
}

TEST_F(TextbookWindow, NewPageOpensAtItsTopAndAMissingOneKeepsThePlace)
{
    putPage("cil.jpg", kTallPage);
    putPage("conus.jpg", kTallPage);
    QScrollBar* bar = scrollArea()->verticalScrollBar();
    showPage(zl::kTextbookPages[zl::kCylinderPage]);
    QApplication::processEvents();
    bar->setValue(bar->maximum());
    ASSERT_GT(bar->value(), 0);

    PageBoxCloser closer;
    showPage(zl::kTextbookPages[zl::kSpherePage]); // missing: nothing moves
    ASSERT_EQ(closer.shown.size(), 1u);
    EXPECT_EQ(bar->value(), bar->maximum());

    showPage(zl::kTextbookPages[zl::kConePage]);
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(TextbookWindow, UncoveredAreaShowsTheScrollBarColour)
{
    // The scroll-bar colour is the style's button colour; an unmistakable one here, so
    // that the window colour or the base colour cannot pass for it.
    const QColor scrollBarColour(200, 100, 50);
    QPalette palette = m_form->palette();
    palette.setColor(QPalette::Button, scrollBarColour);
    m_form->setPalette(palette);

    putPage("conus.jpg", kSmallBaseline);
    showPage(zl::kTextbookPages[zl::kConePage]);
    QApplication::processEvents();
    const QImage shot = m_form->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() - 10, shot.height() - 10), scrollBarColour);
    EXPECT_EQ(shot.pixelColor(100, 100), scrollBarColour);
    EXPECT_NE(shot.pixelColor(2, 2), scrollBarColour) << "the picture covers its corner";
}

// What a screen reader reads of the page: the scrolled page, which has the focus and reads as
// a document, and the picture both say the text the page carries; a page without one says it
// has none.
TEST_F(TextbookWindow, PageSaysTheTextItCarries)
{
    const QString text = QStringLiteral("Конус\n\nКонусом називається тіло, утворене обертанням "
                                        "прямокутного трикутника навколо катета.");
    zl::JpegOptions options;
    options.comment = text.toUtf8();
    putBytes("conus.jpg", zl::encodeJpeg(zl::decodeJpegFile(kSmallBaseline), options));
    putPage("circle.jpg", kSmallProgressive);
    const auto said = [this](QWidget* shown) {
        return QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Description);
    };

    showPage(zl::kTextbookPages[zl::kConePage]);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(scrollArea())->role(), QAccessible::Document);
    EXPECT_EQ(said(scrollArea()), text);
    EXPECT_EQ(said(image()), text);
    showPage(zl::kTextbookPages[zl::kSpherePage]);
    EXPECT_EQ(said(scrollArea()), "Текст сторінки недоступний.");
    EXPECT_EQ(said(image()), "Текст сторінки недоступний.");
}

// Counts the resize events the window receives.
class ResizeCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) ++count;
        return false;
    }
};

TEST_F(TextbookWindow, OuterWidthSnapsTo646)
{
    m_form->show();
    QApplication::processEvents();
    EXPECT_EQ(m_form->frameGeometry().width(), 646) << "the first sizing on show";

    const int left = m_form->frameGeometry().left();
    m_form->resize(900, 500);
    QApplication::processEvents();
    EXPECT_EQ(m_form->frameGeometry().width(), 646);
    EXPECT_EQ(m_form->height(), 500);
    EXPECT_EQ(m_form->frameGeometry().left(), left);

    m_form->resize(m_form->width(), 300);
    QApplication::processEvents();
    EXPECT_EQ(m_form->frameGeometry().width(), 646);
    EXPECT_EQ(m_form->height(), 300);
}

TEST_F(TextbookWindow, ResizeAtTheRightWidthRaisesNoFurtherResize)
{
    m_form->show();
    QApplication::processEvents();
    ResizeCounter counter;
    m_form->installEventFilter(&counter);
    QResizeEvent event(m_form->size(), m_form->size());
    QApplication::sendEvent(m_form.get(), &event);
    QApplication::processEvents();
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(m_form->frameGeometry().width(), 646);
}

// A page that cannot be decoded, found bad in its header (not a JPEG) or only in its pixel
// data (cut off after the header): the error box names it and the earlier page stays.
TEST_F(TextbookWindow, UndecodableFileReachesTheErrorBoxAndKeepsThePicture)
{
    QFile whole(kSmallProgressive);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray progressive = whole.readAll();
    const QByteArray damaged[] = {QByteArray("not a jpeg"), progressive.left(progressive.size() / 2)};
    for (const QByteArray& bytes : damaged) {
        putPage("cil.jpg", kSmallBaseline);
        showPage(zl::kTextbookPages[zl::kCylinderPage]);
        const QImage before = shownPicture();
        putBytes("conus.jpg", bytes);

        // As from the menu: the command runs inside an event and reports what escapes it.
        QAction command;
        QObject::connect(&command, &QAction::triggered, [this] {
            zl::reportErrors([this] { showPage(zl::kTextbookPages[zl::kConePage]); });
        });
        PageBoxCloser closer;
        QMetaObject::invokeMethod(&command, &QAction::trigger, Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.shown.empty(); }));

        ASSERT_EQ(closer.shown.size(), 1u);
        EXPECT_EQ(closer.shown[0].objectName, "ErrorBox");
        EXPECT_TRUE(closer.shown[0].text.contains("conus.jpg")) << closer.shown[0].text.toStdString();
        EXPECT_TRUE(m_form->isVisible());
        EXPECT_EQ(image()->size(), QSize(16, 8));
        EXPECT_EQ(shownPicture(), before);
    }
}

// The process's peak resident memory since the last reset, and the reset (Linux 4.0 and
// later): the pictures are made in the test's own process first, and their making must not
// count.
long long peakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
    }
    return -1;
}
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

constexpr long long kMegabyte = 1 << 20;

// A progressive picture at full colour resolution, the kind that costs the decoder the most:
// its coefficients, 2 bytes per pixel and component, are all held until the last scan.
QByteArray costlyPicture(int side, zl::JpegSamples kind)
{
    const int channels = kind == zl::JpegSamples::Cmyk ? 4 : 3;
    std::vector<unsigned char> samples(std::size_t(side) * std::size_t(side) * std::size_t(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<unsigned char>(i / 4099 + (i & 3) * 60);
    zl::JpegOptions options;
    options.progressive = true;
    options.fullColour = true;
    return zl::encodeJpegSamples(samples.data(), side, side, kind, options);
}

// The widest square within the pixel limit.
int largestAcceptedSide()
{
    int side = 1;
    while (static_cast<long long>(side + 1) * (side + 1) <= zl::kMaxJpegPixels) ++side;
    return side;
}

struct MemoryBoundCase {
    const char* name;
    int side;   // 0: the largest accepted
    zl::JpegSamples kind;
    bool accepted;
};

using zl::test::PrintTo;

class TextbookMemory : public TextbookWindow, public testing::WithParamInterface<MemoryBoundCase> {};

// Opening a page, and opening it again while it is shown, grows the program's peak memory by
// at most 256 MB: the page shown is let go before the next one is decoded, and the pixel
// limit keeps one decode within the bound. An 8000 x 8000 progressive picture of a few MB,
// CMYK or full colour, is refused before it costs anything; the decoder never gets past its
// header, so a small picture that claims that size in its header stands for it.
TEST_P(TextbookMemory, OpeningAPageTwiceStaysWithin256MB)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine";
#endif
    const MemoryBoundCase& c = GetParam();
    const int side = c.side > 0 ? c.side : largestAcceptedSide();
    putBytes("cil.jpg", c.accepted ? costlyPicture(side, c.kind)
                                   : zl::test::withFrameSize(costlyPicture(16, c.kind), side, side));
    QApplication::processEvents();

    BoxCloser boxes;
    resetPeakMemory();
    const long long before = peakMemory();
    ASSERT_GT(before, 0);
    for (int open = 0; open < 2; ++open) {
        zl::reportErrors([this] { showPage(zl::kTextbookPages[zl::kCylinderPage]); });
        QApplication::processEvents();   // and painted
    }
    const long long growth = peakMemory() - before;
    EXPECT_LE(growth, 256 * kMegabyte) << "peak grew by " << growth / kMegabyte << " MB";
    if (c.accepted) {
        EXPECT_TRUE(boxes.seen.empty());
        EXPECT_EQ(image()->size(), QSize(side, side));
    } else {
        ASSERT_EQ(boxes.seen.size(), 2u);
        EXPECT_TRUE(boxes.seen[0].text.contains(QStringLiteral("8000"))) << boxes.seen[0].text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, TextbookMemory,
    testing::Values(MemoryBoundCase{"LargestAcceptedProgressiveCmyk", 0, zl::JpegSamples::Cmyk, true},
                    MemoryBoundCase{"ProgressiveCmyk8000Square", 8000, zl::JpegSamples::Cmyk, false},
                    MemoryBoundCase{"ProgressiveFullColour8000Square", 8000, zl::JpegSamples::Rgb, false}),
    zl::test::CaseName());

} // namespace
