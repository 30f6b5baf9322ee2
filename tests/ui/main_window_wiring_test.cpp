#include "common/cp1251.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"
#include "ui/windows/Unit6.h"
#include "ui/picture/image_surface.h"
#include "ui/picture/jpeg_decoder.h"
#include "ui/windows/main_captions.h"
#include "ui/startup.h"
#include "window_test_support.h"
#include "tests/case_table.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// The main window's commands as a pupil reaches them, in all six windows as the program
// makes them: each menu item and button, and what it visibly does.
namespace {

using zl::test::PrintTo;

namespace fs = std::filesystem;

// Picks a colour in every colour dialog that opens and accepts it.
class ColourDialogCloser {
public:
    explicit ColourDialogCloser(const QColor& pick) : m_pick(pick) {}
    int opened = 0;

private:
    QColor m_pick;
    ModalCloser<QColorDialog> m_closer{[this](QColorDialog& dialog) {
        ++opened;
        dialog.setCurrentColor(m_pick);
        dialog.accept();
    }};
};

// A colour far from the white a profile starts in and from every colour of the grid.
const QColor kDialogColour(0x20, 0x80, 0xC0);

// The windows by the names a failure message gives them, in the program's order.
struct NamedWindow {
    const char* name;
    QWidget* (*window)(const zl::Windows&);
};
const NamedWindow kWindows[] = {
    {"splash", [](const zl::Windows& w) -> QWidget* { return w.form1.get(); }},
    {"main", [](const zl::Windows& w) -> QWidget* { return w.form2.get(); }},
    {"textbook", [](const zl::Windows& w) -> QWidget* { return w.form6; }},
    {"about", [](const zl::Windows& w) -> QWidget* { return w.form3; }},
    {"test", [](const zl::Windows& w) -> QWidget* { return w.form4.get(); }},
    {"results", [](const zl::Windows& w) -> QWidget* { return w.form5; }},
};

// The six windows given a content directory that holds the program's content, as it is
// installed: the language file, the textbook pages and the three tests. The splash has
// been left for the main window, as at the end of its count.
class Desk {
public:
    Desk()
    {
        for (const char* name : {"cil.jpg", "conus.jpg", "circle.jpg", "1.murv", "2.murv", "3.murv"}) {
            fs::copy_file(fs::path(ZL_CONTENT_DIR) / name, dir.path() / name);
        }
        windows = zl::createWindows(dir.path());
        windows->form1->hide();
        windows->form2->show();
    }

    template <typename T>
    [[nodiscard]] T* find(const QWidget* window, const char* name) const
    {
        auto* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    [[nodiscard]] TForm2& main() const { return *windows->form2; }

    // A menu item is triggered, a button clicked with the mouse.
    void use(const char* control)
    {
        if (auto* item = main().findChild<QAction*>(QString::fromLatin1(control))) {
            item->trigger();
        } else if (auto* button = find<QAbstractButton>(&main(), control)) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    // The text a control shows: a menu item's or button's caption, a label's text.
    [[nodiscard]] std::string caption(const char* control) const
    {
        if (const auto* item = main().findChild<QAction*>(QString::fromLatin1(control))) {
            return item->text().toStdString();
        }
        if (const auto* button = main().findChild<QAbstractButton*>(QString::fromLatin1(control))) {
            return button->text().toStdString();
        }
        if (const auto* label = main().findChild<QLabel*>(QString::fromLatin1(control))) {
            return label->text().toStdString();
        }
        ADD_FAILURE() << "no control " << control;
        return {};
    }

    // The names of the windows on the screen, in the program's order.
    [[nodiscard]] std::string shownWindows() const
    {
        std::string names;
        for (const NamedWindow& w : kWindows) {
            if (!w.window(*windows)->isVisible()) continue;
            if (!names.empty()) names += ' ';
            names += w.name;
        }
        return names;
    }

    [[nodiscard]] const QImage& surface() const { return main().surface().image(); }
    void clickSurface(int x, int y)
    {
        QTest::mouseClick(find<QWidget>(&main(), "Image1"), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }

    ContentDirectory dir;
    BoxCloser boxes;
    ColourDialogCloser colourDialogs{kDialogColour};
    std::unique_ptr<zl::Windows> windows;
    QImage before;   // the surface just before the command, where the picture is the point
};

using Step = std::function<void(Desk&)>;

// The test window shows the topic, the first line of the test file it loaded.
Step showsTopic(const char* topic)
{
    return [topic](Desk& d) {
        const auto* memo = d.find<QPlainTextEdit>(d.windows->form4.get(), "Memo2");
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->toPlainText().toStdString(), topic) << "the test window loaded another test";
    };
}

// The textbook window shows exactly the picture that the page's file decodes to. The three
// pages differ in height and in every row, so another page fails on either.
Step showsPage(const char* fileName)
{
    return [fileName](Desk& d) {
        const auto* image = d.find<QLabel>(d.windows->form6, "Image1");
        ASSERT_NE(image, nullptr);
        const QImage shown = image->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = zl::decodeJpegFile(QStringLiteral(ZL_CONTENT_DIR "/") + QString::fromLatin1(fileName))
                                    .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull()) << fileName;
        const auto sizeText = [](const QImage& i) { return std::to_string(i.width()) + "x" + std::to_string(i.height()); };
        ASSERT_EQ(sizeText(shown), sizeText(expected)) << "the textbook shows another page than " << fileName;
        EXPECT_TRUE(shown == expected) << "the textbook shows other pixels than " << fileName;
    };
}

// The profile every sweep row revolves: from (60, 80) to (30, 40) in model units, right of
// the vertical axis and above the horizontal one, so that each axis gives another body.
void drawProfile(Desk& d)
{
    d.clickSurface(450 + 60, 300 - 80);
    d.clickSurface(450 + 30, 300 - 40);
    d.before = d.surface().copy();
}

// Where the body lies in model units, x to the right and y up from the surface's centre.
struct ModelBox {
    int left;
    int right;
    int bottom;
    int top;
};

std::string describe(const ModelBox& b)
{
    std::ostringstream out;
    out << "x " << b.left << ".." << b.right << ", y " << b.bottom << ".." << b.top;
    return out.str();
}

// The sweep drew its body where `expected` says: the box around every pixel it changed. A
// sweep about the depth axis turns the profile in the picture's plane (a disc of radius
// 100); about the vertical axis each point runs along its own row, mirrored left and
// right; about the horizontal axis along its own column, mirrored up and down.
Step bodyLiesIn(ModelBox expected)
{
    return [expected](Desk& d) {
        const QImage after = d.surface();
        ASSERT_EQ(after.size(), d.before.size());
        bool any = false;
        ModelBox found{0, 0, 0, 0};
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (after.pixel(x, y) == d.before.pixel(x, y)) continue;
                const int mx = x - zl::ImageSurface::kWidth / 2;
                const int my = zl::ImageSurface::kHeight / 2 - y;
                if (!any) found = {mx, mx, my, my};
                any = true;
                found = {std::min(found.left, mx), std::max(found.right, mx), std::min(found.bottom, my),
                         std::max(found.top, my)};
            }
        }
        ASSERT_TRUE(any) << "the sweep drew nothing";
        // The steps of the turn may miss an extreme by a pixel or two.
        constexpr int kSlack = 3;
        const bool near = std::abs(found.left - expected.left) <= kSlack
                          && std::abs(found.right - expected.right) <= kSlack
                          && std::abs(found.bottom - expected.bottom) <= kSlack
                          && std::abs(found.top - expected.top) <= kSlack;
        EXPECT_TRUE(near) << "the body lies at " << describe(found) << ", not at " << describe(expected);
        EXPECT_EQ(d.caption("Label9"), "63") << "one segment in each of the 63 rows of a sweep";
    };
}

// A point drawn after the dialog takes the colour picked in it.
void drawsInTheDialogColour(Desk& d)
{
    d.clickSurface(100, 100);
    EXPECT_EQ(QColor(d.surface().pixel(100, 98)).name().toStdString(), kDialogColour.name().toStdString())
        << "the colour picked in the dialog is not the drawing colour";
}

Step showsCaption(const char* control, const char* text)
{
    return [control, text](Desk& d) { EXPECT_EQ(d.caption(control), text) << control; };
}

void useEnglish(Desk& d) { d.use("N8"); }

struct WiringCase {
    const char* name;
    const char* control;      // the menu item or button the pupil uses
    Step prepare;             // what the pupil did before, if anything
    const char* shown;        // the windows on the screen afterwards
    bool opensColourDialog;
    Step effect;              // what else the pupil sees
};

const WiringCase kWiring[] = {
    {"TestOneShowsCylinder", "N16", {}, "main test", false, showsTopic("Циліндр")},
    {"TestTwoShowsCone", "N21", {}, "main test", false, showsTopic("Конус")},
    {"TestThreeShowsSphere", "N31", {}, "main test", false, showsTopic("Куля і сфера")},
    {"TextbookCylinderPage", "N19", {}, "main textbook", false, showsPage("cil.jpg")},
    {"TextbookConePage", "N18", {}, "main textbook", false, showsPage("conus.jpg")},
    {"TextbookSpherePage", "N20", {}, "main textbook", false, showsPage("circle.jpg")},
    {"AboutWindow", "N9", {}, "main about", false, {}},
    {"SweepAboutDepthAxisMakesADisc", "xpButton3", drawProfile, "main", false,
     bodyLiesIn({-100, 100, -100, 100})},
    {"SweepAboutVerticalAxisMirrorsLeftAndRight", "xpButton4", drawProfile, "main", false,
     bodyLiesIn({-60, 60, 40, 80})},
    {"SweepAboutHorizontalAxisMirrorsUpAndDown", "xpButton5", drawProfile, "main", false,
     bodyLiesIn({30, 60, -80, 80})},
    {"ColourDialogPicksTheDrawingColour", "xpButton11", {}, "main", true, drawsInTheDialogColour},
    {"UkrainianCaptions", "N7", useEnglish, "main", false, showsCaption("N5", "Вибір мови")},
    {"RussianCaptions", "N6", {}, "main", false, showsCaption("N5", "Выбор языка")},
    {"EnglishCaptions", "N8", {}, "main", false, showsCaption("N5", "Language")},
};

class MainWindowWiring : public testing::TestWithParam<WiringCase> {
protected:
    Desk desk;
};

TEST_P(MainWindowWiring, CommandHasItsVisibleEffect)
{
    const WiringCase& c = GetParam();
    if (c.prepare) c.prepare(desk);
    ASSERT_FALSE(HasFatalFailure());
    desk.use(c.control);
    // A command that opens a window shows it at once; nothing here waits on a timer.
    EXPECT_EQ(desk.shownWindows(), c.shown) << c.control << " opened the wrong windows";
    EXPECT_EQ(desk.colourDialogs.opened, c.opensColourDialog ? 1 : 0) << c.control;
    if (c.effect) c.effect(desk);
    EXPECT_TRUE(desk.boxes.seen.empty()) << c.control << " raised a box: "
                                         << (desk.boxes.seen.empty() ? "" : desk.boxes.seen[0].text.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Commands, MainWindowWiring, testing::ValuesIn(kWiring),
                         zl::test::CaseName());

// The language file's sections as they are shipped: a header line, then 25 rows, lines
// ending in CR LF, Windows-1251. Read plainly here, apart from the program's reader.
std::vector<std::string> sectionRows(const std::string& header)
{
    std::ifstream file(fs::path(ZL_CONTENT_DIR) / "language.mod", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != header) continue;
        for (std::size_t r = 1; r <= 25 && i + r < lines.size(); ++r) rows.push_back(zl::cp1251ToUtf8(lines[i + r]));
        break;
    }
    return rows;
}

// Which control shows each row is the table the captions are set by (kCaptionRows); the
// shipped file's rows say what each is in every language: the File menu, Exit, the Options
// menu and so on.
constexpr int kMessagePrefixRow = zl::kMissingFilePrefixRow;

struct SectionCase {
    const char* name;
    const char* header;
    const char* command;
    const char* before;   // another language first, so that every caption has to change
};

class LanguageSectionWiring : public testing::TestWithParam<SectionCase> {
protected:
    Desk desk;
};

TEST_P(LanguageSectionWiring, EveryRowReachesItsControl)
{
    const SectionCase& c = GetParam();
    const std::vector<std::string> rows = sectionRows(c.header);
    ASSERT_EQ(rows.size(), 25u) << "section " << c.header;

    desk.use(c.before);
    desk.use(c.command);
    for (const CaptionRow& r : kCaptionRows) {
        EXPECT_EQ(desk.caption(r.control), rows[static_cast<std::size_t>(r.row - 1)])
            << "row " << r.row << " on " << r.control;
    }
    ASSERT_TRUE(desk.boxes.seen.empty());

    // The prefix shows when the file has gone: the same command then only announces it.
    fs::remove(desk.dir.path() / "language.mod");
    desk.use(c.command);
    ASSERT_EQ(desk.boxes.seen.size(), 1u);
    // The name has always been spelt with a Cyrillic "а" in its sixth letter.
    const std::string missingName = "\"langu\xD0\xB0ge.mod\"";
    EXPECT_EQ(desk.boxes.seen[0].text.toStdString(), rows[kMessagePrefixRow - 1] + missingName)
        << "row " << kMessagePrefixRow;
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguageFile, LanguageSectionWiring,
                         testing::Values(SectionCase{"Ukrainian", "Ukr", "N7", "N8"},
                                         SectionCase{"Russian", "Rus", "N6", "N8"},
                                         SectionCase{"English", "Eng", "N8", "N6"}),
                         zl::test::CaseName());

} // namespace
