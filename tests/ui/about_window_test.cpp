/*
 * Shows a real TForm3, drives it with synthesized mouse and key input, and checks what a user
 * would get: the colours its three links are painted in and the addresses it asks the desktop to
 * open. Colours are counted from grabbed pixels, so a wrong repaint fails even if the window's own
 * state is right. Opened addresses are caught by a recorder registered as the desktop's handler
 * for https, which has to be in place before the click or key press and is removed afterwards. The
 * fixture gives each test a freshly exposed window, because hover colours outlast the pointer's
 * visit.
 */
#include "ui/windows/Unit3.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QUrl>

// Mouse events go through the window system, so each lands on the control under the
// pointer exactly as a real movement would.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The hex notes hold blue in the high byte and red in the low one: 0x18CAFE is red 0xFE = 254,
// green 0xCA = 202, blue 0x18 = 24. The initial and resting colours differ only in blue, 128
// against 117, so colours must be compared exactly.
const QColor kInitial(255, 255, 128); // 0x80FFFF
const QColor kHover(254, 202, 24);    // 0x18CAFE
const QColor kRest(255, 255, 117);    // 0x75FFFF

// In the same order as the vector from linkColours(), so an index here also picks the expected
// colour there.
const char* const kLinks[] = {"Label22", "Label24", "Label26"};
const char* const kOtherLabels[] = {"Label1", "Label2", "Label10", "Label3", "Label4",
                                    "Label5", "Label7", "Label21", "Label23", "Label25"};

// Records every address the window asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival with repeats, so a test can tell one opening from two.
    std::vector<QUrl> opened;
public slots:
    // Has to be a slot: QDesktopServices finds the handler by its name, "open", through the
    // meta-object.
    void open(const QUrl& url) { opened.push_back(url); }
};

class AboutWindow : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a window that
    // was not exposed.
    void SetUp() override
    {
        m_form = std::make_unique<TForm3>();
        m_form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    }

    QWidget* panel() const { return m_form->findChild<QWidget*>("Panel1"); }
    QLabel* label(const char* name) const
    {
        auto* found = m_form->findChild<QLabel*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The link colour the label's letters are painted in, as the window shows it: the one
    // of the three whose pixels the label's place on the window holds most of (the cores
    // of the letters are painted in exactly the colour; their edges are blended).
    QColor colourOf(const char* name) const
    {
        const QLabel* link = label(name);
        // The label's corner is mapped to window coordinates because grab() takes its rectangle in
        // those of the window.
        const QImage shot = m_form->grab(QRect(link->mapTo(m_form.get(), QPoint(0, 0)), link->size())).toImage();
        QColor painted;
        int most = 0;
        for (const QColor& candidate : {kInitial, kHover, kRest}) {
            int count = 0;
            for (int y = 0; y < shot.height(); ++y) {
                for (int x = 0; x < shot.width(); ++x) count += shot.pixelColor(x, y) == candidate;
            }
            // Only a strictly larger count wins. If none of the three colours occurs, the result
            // stays an invalid QColor, which equals none of them, and the comparison in the test
            // fails.
            if (count > most) most = count, painted = candidate;
        }
        return painted;
    }
    std::vector<QColor> linkColours() const
    {
        return {colourOf("Label22"), colourOf("Label24"), colourOf("Label26")};
    }

    void moveOver(QWidget* widget, QPoint at) { QTest::mouseMove(widget, at); }
    void moveOver(const char* name) { moveOver(label(name), label(name)->rect().center()); }
    // A point of the panel that no label covers.
    void moveOverBarePanel()
    {
        const QPoint bare(10, 250);
        // Proves the point is still bare should the layout change. A failure leaves this helper
        // only; the calling test runs on.
        ASSERT_EQ(panel()->childAt(bare), nullptr);
        moveOver(panel(), bare);
    }

    std::unique_ptr<TForm3> m_form;
};

TEST_F(AboutWindow, LinksStartInTheInitialColour)
{
    EXPECT_EQ(linkColours(), (std::vector{kInitial, kInitial, kInitial}));
}

TEST_F(AboutWindow, MovingOverALinkLightsThatLinkOnly)
{
    for (std::size_t i = 0; i < std::size(kLinks); ++i) {
        SCOPED_TRACE(kLinks[i]);
        // A new window for each link, since a link once hovered keeps its colour: in a shared
        // window the second pass would find Label22 lit as well as Label24.
        m_form = std::make_unique<TForm3>();
        m_form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
        moveOver(kLinks[i]);
        std::vector expected{kInitial, kInitial, kInitial};
        expected[i] = kHover;
        EXPECT_EQ(linkColours(), expected);
    }
}

// Moving from one link to another leaves the first lit. Bare panel then rests all three, including
// Label26, which was never hovered, and a later hover lights its own link while the others stay at
// rest.
TEST_F(AboutWindow, BarePanelRestsAllLinksAndNeverBackToInitial)
{
    moveOver("Label22");
    moveOver("Label24");
    EXPECT_EQ(linkColours(), (std::vector{kHover, kHover, kInitial}));
    moveOverBarePanel();
    EXPECT_EQ(linkColours(), (std::vector{kRest, kRest, kRest}));
    moveOver("Label26");
    EXPECT_EQ(linkColours(), (std::vector{kRest, kRest, kHover}));
}

TEST_F(AboutWindow, MovingOverCreditOrLeadInChangesNoLink)
{
    moveOver("Label24");
    const std::vector before{kInitial, kHover, kInitial};
    // One link is lit beforehand, so the loop would notice a label that resets a lit link as well
    // as one that lights another.
    ASSERT_EQ(linkColours(), before);
    for (const char* name : kOtherLabels) {
        SCOPED_TRACE(name);
        moveOver(name);
        EXPECT_EQ(linkColours(), before);
    }
}

TEST_F(AboutWindow, HoverColourSurvivesHideAndShow)
{
    moveOver("Label26");
    m_form->hide();
    m_form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    EXPECT_EQ(linkColours(), (std::vector{kInitial, kInitial, kHover}));
}

TEST_F(AboutWindow, ClickOpensItsAddressOnceAndKeepsTheWindow)
{
    // Ties the window's own table to the three labels whose colours are checked here, so a link
    // added to one alone is noticed.
    ASSERT_EQ(zl::kAboutLinks.size(), std::size(kLinks));
    for (const zl::AboutLink& link : zl::kAboutLinks) {
        SCOPED_TRACE(link.labelName);
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler("https", &recorder, "open");
        QLabel* target = label(link.labelName);
        moveOver(link.labelName);
        // Taken after the pointer has arrived, so the comparison below shows the effect of the
        // click and not of the hover.
        const auto coloursBefore = linkColours();

        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        // Removed before the assertion that may leave the test early, and before the recorder goes
        // out of scope at the end of the pass.
        QDesktopServices::unsetUrlHandler("https");

        ASSERT_EQ(recorder.opened.size(), 1u);
        EXPECT_EQ(recorder.opened[0], QUrl(QString::fromUtf8(link.address)));
        EXPECT_TRUE(m_form->isVisible());
        EXPECT_EQ(linkColours(), coloursBefore);
    }
}

// By keyboard alone: Tab goes from link to link, in their order on the panel and round
// again; Enter opens the focused one, as a screen reader's press does.
TEST_F(AboutWindow, EachLinkTakesTheFocusByTabAndOpensByEnterOrAScreenReadersPress)
{
    // Qt reports a focus widget only while one of the program's windows is active, so the checks
    // below depend on this wait.
    m_form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    std::vector<QUrl> expected;
    // The first round presses Return, the second the keypad's Enter. Starting the second round on
    // the first link also proves that Tab wraps round from the last. No Tab precedes the first
    // check, so the first link must have the focus once the window is active.
    for (int round = 0; round < 2; ++round) {
        for (const zl::AboutLink& link : zl::kAboutLinks) {
            SCOPED_TRACE(link.labelName);
            QLabel* shown = label(link.labelName);
            EXPECT_EQ(QApplication::focusWidget(), shown);
            // Keys go to the window, not to the label, so they reach whichever control really has
            // the focus.
            QTest::keyClick(m_form->windowHandle(), round == 0 ? Qt::Key_Return : Qt::Key_Enter);
            QAccessibleInterface* said = QAccessible::queryAccessibleInterface(shown);
            EXPECT_EQ(said->role(), QAccessible::Link);
            said->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            // Two openings per visit, one by key and one by the accessible press: three links over
            // two rounds give 12 addresses, compared below in order.
            expected.insert(expected.end(), 2, QUrl(QString::fromUtf8(link.address)));
            QTest::keyClick(m_form->windowHandle(), Qt::Key_Tab);
        }
    }
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(recorder.opened, expected);
    EXPECT_TRUE(m_form->isVisible());
}

TEST_F(AboutWindow, LinksShowTheirWholeCaptionsAndAddressesAreHomePages)
{
    const QRect panelArea = panel()->rect();
    for (const zl::AboutLink& link : zl::kAboutLinks) {
        SCOPED_TRACE(link.labelName);
        const QLabel* shown = label(link.labelName);
        ASSERT_FALSE(shown->text().isEmpty());
        EXPECT_TRUE(shown->isVisible());
        // The whole caption on one line, and the label inside the panel.
        EXPECT_LE(QFontMetrics(shown->font()).horizontalAdvance(shown->text()), shown->width());
        EXPECT_TRUE(panelArea.contains(QRect(shown->mapTo(panel(), QPoint(0, 0)), shown->size())));
        const QUrl address(QString::fromUtf8(link.address));
        EXPECT_EQ(address.scheme(), "https");
        EXPECT_TRUE(address.path().isEmpty() || address.path() == "/");
    }
}

} // namespace

#include "about_window_test.moc"
