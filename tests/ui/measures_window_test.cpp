#include "ui/picture/image_surface.h"
#include "ui/startup.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/measures_window.h"
#include "window_test_support.h"
#include "common/messages.h"
#include "tests/case_table.h"
#include "tests/temp_dir.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The measures window as the pupil reaches it: through the main window's surface, its
// sweep buttons and the "Обчислення" menu.
namespace {

class MeasuresDesk : public testing::Test {
protected:
    MeasuresDesk()
    {
        windows = zl::createWindows(dir.path());
        windows->form1->hide();
        windows->form2->show();
    }

    TForm2& main() { return *windows->form2; }
    MeasuresWindow& measures() { return *windows->measures; }

    // A point where the read-outs show (Y, Z).
    void click(int y, int z)
    {
        // Widget y grows downwards, so z is subtracted: (30, 50) lands on pixel (480, 250). Ten
        // pixels make one unit in the measures, hence R = 3 and H = 5 for that corner.
        QTest::mouseClick(main().findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton, Qt::NoModifier,
                          QPoint(450 + y, 300 - z));
    }
    void clickAll(std::initializer_list<std::pair<int, int>> points)
    {
        for (const auto& [y, z] : points) click(y, z);
    }
    void press(const char* button)
    {
        QTest::mouseClick(main().findChild<QAbstractButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    // Triggers the action directly, without opening its menu.
    void use(const char* item) { main().findChild<QAction*>(QString::fromLatin1(item))->trigger(); }

    // The text of a line of the measures window; "" where the line is hidden.
    std::string line(const char* name)
    {
        const auto* label = measures().findChild<QLabel*>(QString::fromLatin1(name));
        // A misspelt name must fail here, or it would pass for a hidden line wherever "" is
        // expected.
        if (label == nullptr) {
            ADD_FAILURE() << "no line " << name;
            return {};
        }
        // Visibility is asked relative to the measures window, so a line counts as shown even
        // while the window itself is not.
        return label->isVisibleTo(&measures()) ? label->text().toStdString() : std::string();
    }

    // A number as the pupil's locale writes it: "141,37" in Ukrainian.
    static std::string local(std::string text)
    {
        const std::string separator = QLocale::system().decimalPoint().toStdString();
        // The search resumes after the inserted separator, so a separator that itself contains a
        // dot is not replaced again.
        for (std::size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at + separator.size())) {
            text.replace(at, 1, separator);
        }
        return text;
    }

    std::string cell(int row, int column)
    {
        const auto* table = measures().findChild<QTableWidget*>(QStringLiteral("PiecesTable"));
        const QTableWidgetItem* item = table->item(row, column);
        return item == nullptr ? std::string() : item->text().toStdString();
    }

    // Members are destroyed in reverse order, so the windows go first, while their content
    // directory still exists.
    ContentDirectory dir;
    BoxCloser boxes;
    std::unique_ptr<zl::Windows> windows;
};

TEST_F(MeasuresDesk, CylinderDrawnAndTurnedAboutOZ)
{
    clickAll({{0, 0}, {30, 0}, {30, 50}, {0, 50}});
    press("xpButton4");
    use("BodyMeasuresItem");

    ASSERT_TRUE(measures().isVisible());
    EXPECT_EQ(measures().windowTitle().toStdString(), "Виміри тіла");
    EXPECT_EQ(line("BodyName"), "Циліндр");
    EXPECT_EQ(line("Dimensions"), "R = 3, H = 5");
    EXPECT_EQ(line("Volume"), local("Об'єм: V = 45π ≈ 141.37"));
    EXPECT_EQ(line("LateralArea"), local("Площа бічної поверхні: 30π ≈ 94.25"));
    EXPECT_EQ(line("BaseArea"), local("Площа основ: 18π ≈ 56.55"));
    EXPECT_EQ(line("TotalArea"), local("Площа повної поверхні: 48π ≈ 150.80"));
    EXPECT_EQ(line("AxialSection"), "Осьовий переріз: прямокутник 6 × 5 = 30");
    EXPECT_EQ(line("Note"), "");
    EXPECT_EQ(line("GridNote"), "");   // every vertex on a node
    EXPECT_EQ(cell(1, 1), "Циліндр");
    // The cylinder's own row is chosen, so its development shows.
    EXPECT_EQ(line("DevelopmentTitle"), "Розгортка бічної поверхні циліндра: прямокутник 6π × 5");
}

TEST_F(MeasuresDesk, FollowsTheBodyWhileOpen)
{
    use("BodyMeasuresItem");
    EXPECT_NE(line("Note").find("«|| OZ»"), std::string::npos) << "before any sweep it says what to press";

    clickAll({{0, 0}, {30, 0}});
    press("xpButton4");
    EXPECT_EQ(line("BodyName"), "Круг");

    click(0, 40);
    EXPECT_EQ(line("BodyName"), "Тіла ще немає") << "a new point begins a profile not yet swept";
    press("xpButton4");
    EXPECT_EQ(line("BodyName"), "Конус");
    EXPECT_EQ(line("Volume"), local("Об'єм: V = 12π ≈ 37.70"));

    press("xpButton13");
    EXPECT_EQ(line("Volume"), local("Об'єм: V = 12π ≈ 37.70")) << "the density keeps the body";
    press("xpButton10");
    EXPECT_EQ(line("BodyName"), "Тіла ще немає") << "the surface is blank after Clear";

    // A sweep after Clear revolves the stored profile: about OX the profile, which starts
    // at the origin, sweeps a whole disc.
    press("xpButton3");
    EXPECT_EQ(line("BodyName"), "Круг");
    EXPECT_EQ(line("Dimensions"), "R = 4");
    EXPECT_EQ(line("Volume"), "");
    EXPECT_NE(line("Note"), "");
}

TEST_F(MeasuresDesk, BelongsToTheMainWindowWithoutBlockingIt)
{
    use("BodyMeasuresItem");
    EXPECT_TRUE(measures().isWindow());
    EXPECT_EQ(measures().parentWidget(), &main());
    EXPECT_EQ(measures().windowModality(), Qt::NonModal);

    // Escape closes it, also from the table of pieces, and leaves the main window open.
    QTest::keyClick(measures().findChild<QTableWidget*>(QStringLiteral("PiecesTable")), Qt::Key_Escape);
    EXPECT_FALSE(measures().isVisible());
    EXPECT_TRUE(main().isVisible());
}

// Without a mouse: Tab visits every line shown, the table of pieces and the print button,
// and goes on from the table instead of moving inside it; the table has a name.
TEST_F(MeasuresDesk, TabReachesEveryLineAndLeavesTheTable)
{
    clickAll({{0, 0}, {30, 0}, {30, 50}, {0, 50}});
    press("xpButton4");
    use("BodyMeasuresItem");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&measures()));
    auto* table = measures().findChild<QTableWidget*>(QStringLiteral("PiecesTable"));
    EXPECT_EQ(table->accessibleName(), "Частини тіла");
    const auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };

    struct Leave {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* to;
    };
    const Leave leaves[] = {
        {Qt::Key_Tab, Qt::NoModifier, "SectionTitle"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "PiecesTitle"},
        {Qt::Key_Tab, Qt::ControlModifier, "SectionTitle"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "PiecesTitle"},
    };
    for (const Leave& leave : leaves) {
        table->setFocus(Qt::TabFocusReason);
        QTest::keyClick(measures().windowHandle(), leave.key, leave.modifiers);
        EXPECT_EQ(focused().toStdString(), leave.to) << leave.modifiers;
    }

    QStringList shown;
    for (const auto* label : measures().findChildren<QLabel*>()) {
        if (label->isVisibleTo(&measures())) shown << label->objectName();
    }
    shown << "PiecesTable" << "PrintDevelopmentButton";
    QStringList visited;
    measures().findChild<QLabel*>(QStringLiteral("BodyName"))->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 0; i < shown.size() && !visited.contains(focused()); ++i) {
        visited << focused();
        QTest::keyClick(measures().windowHandle(), Qt::Key_Tab);
    }
    shown.sort();
    visited.sort();
    EXPECT_EQ(visited.join(' ').toStdString(), shown.join(' ').toStdString());
}

struct MenuCaptionCase {
    const char* name;
    const char* languageItem;
    const char* menu;
    const char* item;
    const char* viewMenu;
    const char* viewItem;
};

class MeasuresMenuCaptions : public MeasuresDesk, public testing::WithParamInterface<MenuCaptionCase> {};

TEST_P(MeasuresMenuCaptions, FollowTheLanguageCommand)
{
    const MenuCaptionCase& c = GetParam();
    use("N8"); // away from the start's Ukrainian first
    use(c.languageItem);
    const auto* menu = main().findChild<QMenu*>(QStringLiteral("CalculationsMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title().toStdString(), c.menu);
    EXPECT_EQ(main().findChild<QAction*>(QStringLiteral("BodyMeasuresItem"))->text().toStdString(), c.item);
    EXPECT_EQ(main().findChild<QMenu*>(QStringLiteral("ViewMenu"))->title().toStdString(), c.viewMenu);
    EXPECT_EQ(main().findChild<QAction*>(QStringLiteral("SolidBodyItem"))->text().toStdString(), c.viewItem);

    // Between "Тест" and "Довідка".
    std::vector<std::string> bar;
    for (const QAction* a : main().findChild<QMenuBar*>(QStringLiteral("MainMenu1"))->actions()) {
        bar.push_back(a->objectName().toStdString());
    }
    EXPECT_EQ(bar, (std::vector<std::string>{"N1", "N3", "N17", "N15", "CalculationsMenu", "ViewMenu", "N4"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, MeasuresMenuCaptions, testing::Values(
    MenuCaptionCase{"Ukrainian", "N7", "Обчислення", "Виміри тіла", "Вигляд", "Тіло в об'ємі"},
    MenuCaptionCase{"Russian", "N6", "Вычисления", "Измерения тела", "Вид", "Тело в объёме"},
    MenuCaptionCase{"English", "N8", "Calculations", "Body measures", "View", "Solid body"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the pupil sees of a body: the surface's pixels, the read-outs and the measures.
struct Seen {
    QImage surface;
    std::vector<QString> readouts;
    std::vector<std::string> measures;
};

struct WindowBody {
    const char* name;
    std::vector<std::pair<int, int>> points;   // as the read-outs show them
    const char* sweep;                         // the button, or nullptr for none
};

class WorkInTheWindow : public MeasuresDesk, public testing::WithParamInterface<WindowBody> {
protected:
    Seen seen()
    {
        // A copy: the surface draws straight into its pixels.
        Seen s{main().surface().image().copy(), {}, {}};
        for (const char* name : {"Label3", "Label4", "Label5", "Label9", "Label14", "Label15"}) {
            s.readouts.push_back(main().findChild<QLabel*>(QString::fromLatin1(name))->text());
        }
        for (const char* name : {"Edit2", "Edit3"}) {
            s.readouts.push_back(main().findChild<QLineEdit*>(QString::fromLatin1(name))->text());
        }
        for (const char* name : {"BodyName", "Dimensions", "Volume", "TotalArea", "AxialSection", "GridNote"}) {
            s.measures.push_back(line(name));
        }
        return s;
    }
    void make()
    {
        for (const auto& [y, z] : GetParam().points) click(y, z);
        if (GetParam().sweep != nullptr) press(GetParam().sweep);
        use("BodyMeasuresItem");
    }
    zl::test::TempDir scratch{"zl_work"};
};

// Saved, cleared and opened again through the window: the same pixels, read-outs and
// measures, and no box.
TEST_P(WorkInTheWindow, SavedClearedAndOpenedIsTheSame)
{
    make();
    const Seen before = seen();
    const std::filesystem::path file = scratch.path() / std::filesystem::path(u8"тіло учня.zorelad");
    main().saveWork(file);
    press("xpButton10");   // "Очистити"
    EXPECT_NE(main().surface().image(), before.surface);
    main().openWork(file);
    const Seen after = seen();
    EXPECT_TRUE(after.surface == before.surface);
    EXPECT_EQ(after.readouts, before.readouts);
    EXPECT_EQ(after.measures, before.measures);
    EXPECT_TRUE(boxes.seen.empty());
}

INSTANTIATE_TEST_SUITE_P(Bodies, WorkInTheWindow, testing::Values(
    WindowBody{"CylinderAboutOZ", {{0, 50}, {40, 50}, {40, -50}, {0, -50}}, "xpButton4"},
    WindowBody{"ConeAboutOY", {{-120, 0}, {-120, 60}, {90, 0}}, "xpButton5"},
    WindowBody{"FreehandVaseOffTheNodes", {{1, 131}, {39, 72}, {53, -2}, {28, -83}, {2, -119}}, "xpButton4"},
    WindowBody{"NotSwept", {{10, 10}, {60, 30}}, nullptr}),
    zl::test::CaseName());

// A file that cannot be opened as a work is announced, naming the file and the line, and
// nothing on the screen changes.
TEST_F(MeasuresDesk, ADamagedWorkFileChangesNothing)
{
    clickAll({{0, 50}, {40, 50}, {40, -50}, {0, -50}});
    press("xpButton4");
    const QImage before = main().surface().image().copy();
    const QString count = main().findChild<QLabel*>(QStringLiteral("Label9"))->text();
    const zl::test::TempDir scratch("zl_work");
    const auto file = scratch.write("damaged.zorelad", "Зорелад 1\nточка 0 5\nточка сорок 5\n");

    main().openWork(file);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.seen[0].text.toStdString(), "Не вдалося відкрити тіло з файлу \"" + zl::pathText(file)
                                                    + "\" (рядок 3): координати точки мають бути числами, "
                                                      "наприклад «точка 4 -5».");
    EXPECT_EQ(main().surface().image(), before);
    EXPECT_EQ(main().findChild<QLabel*>(QStringLiteral("Label9"))->text(), count);
}

TEST_F(MeasuresDesk, AWorkThatCannotBeSavedIsAnnounced)
{
    clickAll({{0, 50}, {40, 50}});
    const zl::test::TempDir scratch("zl_work");
    const auto file = scratch.path() / "no such folder" / "body.zorelad";
    main().saveWork(file);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_TRUE(boxes.seen[0].text.startsWith(QString::fromStdString("Не вдалося зберегти тіло у файл \""
                                                                      + zl::pathText(file) + "\": ")));
    EXPECT_FALSE(std::filesystem::exists(file));
}

// "Файл": the work's items, the export and the print above "Вихід", which stays last.
TEST_F(MeasuresDesk, TheFileMenuOpensAndSavesAboveExit)
{
    std::vector<std::string> items;
    for (const QAction* a : main().findChild<QMenu*>(QStringLiteral("N1"))->actions()) {
        items.push_back(a->isSeparator() ? "|" : a->text().toStdString());
    }
    EXPECT_EQ(items, (std::vector<std::string>{"Відкрити…", "Зберегти", "Зберегти як…", "|",
                                               "Експортувати зображення…", "Друкувати…", "|", "Вихід"}));
}

// The printed development of a cone of radius 3 and height 4, measured in the PDF: at 254
// dots an inch a device unit is a tenth of a millimetre, and Qt writes the page's paths in
// device units. The sector's edges run 5 cm from its centre and open 216°; its base, a
// disc of radius 3 cm, has a page of its own.
TEST_F(MeasuresDesk, ThePrintedDevelopmentIsAtACentimetreACell)
{
    clickAll({{0, 40}, {30, 0}});
    press("xpButton4");
    use("BodyMeasuresItem");
    ASSERT_EQ(line("BodyName"), "Конус");
    ASSERT_TRUE(measures().findChild<QAbstractButton*>(QStringLiteral("PrintDevelopmentButton"))->isEnabled());

    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pages(&buffer);
        pages.setResolution(254);
        measures().printDevelopments(pages);
    }
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 2);

    // The first page's first long path: the sector's outline, centre first.
    QByteArray content;
    const qsizetype at = pdf.indexOf("stream\n");
    const qsizetype end = pdf.indexOf("endstream", at);
    content = qUncompress(QByteArray("\x00\x10\x00\x00", 4) + pdf.mid(at + 7, end - at - 7));
    ASSERT_FALSE(content.isEmpty());
    std::vector<QPointF> points;
    const QRegularExpression op(QStringLiteral(R"((-?[0-9.]+) (-?[0-9.]+) ([ml])\b)"));
    for (auto it = op.globalMatch(QString::fromLatin1(content)); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(3) == QStringLiteral("m") && points.size() > 100) break;
        if (match.captured(3) == QStringLiteral("m")) points.clear();
        points.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    ASSERT_GT(points.size(), 100u);
    const QPointF centre = points.front();
    double least = 360, most = -360;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF d = points[i] - centre;
        if (std::hypot(d.x(), d.y()) < 1) continue;   // the path closing at the centre
        EXPECT_NEAR(std::hypot(d.x(), d.y()) / 10, 50.0, 0.2) << i;   // millimetres
        const double angle = std::atan2(d.x(), std::abs(d.y()) > 0 ? -d.y() : 0) * 180 / 3.14159265358979;
        least = std::min(least, angle);
        most = std::max(most, angle);
    }
    EXPECT_NEAR(most - least, 216.0, 0.5);
}

// A body of several curved pieces shows the first piece's development, with its row chosen.
TEST_F(MeasuresDesk, ThePiecesFirstDevelopmentShowsFirst)
{
    // Open while the body is drawn and swept, and swept again.
    use("BodyMeasuresItem");
    clickAll({{0, 50}, {30, 30}, {20, -20}, {0, -40}});
    press("xpButton4");
    press("xpButton4");
    auto* table = measures().findChild<QTableWidget*>(QStringLiteral("PiecesTable"));
    ASSERT_EQ(table->rowCount(), 3);
    ASSERT_FALSE(table->selectedItems().isEmpty());
    EXPECT_EQ(table->selectedItems().front()->row(), 0);
    const std::string first = line("DevelopmentTitle");
    EXPECT_NE(first.find("конуса"), std::string::npos) << first;
    // Choosing the last row shows the last piece's.
    table->selectRow(2);
    EXPECT_NE(line("DevelopmentTitle"), first);
}

} // namespace
