#include "common/colour.h"
#include "ui/picture/image_surface.h"
#include "ui/widgets/color_grid.h"
#include "ui/widgets/surface_view.h"
#include "ui/windows/Unit2.h"
#include "main_window_fixture.h"
#include "window_test_support.h"
#include "tests/case_table.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The main window without a mouse and through a screen reader's eyes: what assistive
// technology reads of each control (through Qt's accessibility interfaces, as the AT-SPI
// and UI Automation bridges read it), and the keyboard's way to every command.
namespace {

using zl::test::PrintTo;

class MainWindowAccess : public MainWindowFixture {
protected:
    QAccessibleInterface* accessible(const char* name) const { return QAccessible::queryAccessibleInterface(find(name)); }
    std::string spoken(const char* name, QAccessible::Text t = QAccessible::Name) const
    {
        return accessible(name)->text(t).toStdString();
    }
    void key(Qt::Key k, int times = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (int i = 0; i < times; ++i) QTest::keyClick(form->windowHandle(), k, modifiers);
    }
    void focusSurface()
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        find("Image1")->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), find("Image1"));
    }
};

struct NameCase {
    const char* name;
    const char* languageItem;   // the language command first, or none
    const char* control;
    const char* spoken;
};

class ControlNames : public MainWindowAccess, public testing::WithParamInterface<NameCase> {};

TEST_P(ControlNames, SayWhatTheControlDoesInTheInterfaceLanguage)
{
    const NameCase& c = GetParam();
    create();
    if (c.languageItem != nullptr) find<QAction>(c.languageItem)->trigger();
    EXPECT_EQ(spoken(c.control), c.spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ControlNames,
    testing::Values(
        NameCase{"RevolveAboutOY", nullptr, "xpButton5", "Обернути профіль навколо осі OY"},
        NameCase{"RevolveAboutOX", nullptr, "xpButton3", "Обернути профіль навколо осі OX"},
        NameCase{"DensityField", nullptr, "Edit2", "Щільність: крок обертання в радіанах"},
        NameCase{"ShapeField", nullptr, "Edit3", "Назва фігури"},
        NameCase{"StepUp", nullptr, "xpButton13", "Збільшити крок обертання"},
        // The bars lie in the order OY, OZ, OX, beside "@ ОY", "@ ОZ" and "@ ОХ".
        NameCase{"TopBarTurnsAboutOY", nullptr, "ScrollBar2", "Поворот навколо осі OY"},
        NameCase{"MiddleBarTurnsAboutOZ", nullptr, "ScrollBar1", "Поворот навколо осі OZ"},
        NameCase{"BottomBarTurnsAboutOX", nullptr, "ScrollBar3", "Поворот навколо осі OX"},
        NameCase{"LanguageBox", nullptr, "xpCheckBox2", "Російська мова"},
        NameCase{"ColourGrid", nullptr, "ColorGrid1", "Колір малювання"},
        NameCase{"SurfaceWithItsCursorAtTheOrigin", nullptr, "Image1", "Креслення, курсор: Y = 0, Z = 0"},
        NameCase{"VertexCountInWords", nullptr, "Label9", "Вершин тіла: 0"},
        NameCase{"CursorBeforeItsFirstMove", nullptr, "Label10", "Курсор: Y = невідомо"},
        NameCase{"LastPointBeforeTheFirstClick", nullptr, "Label4", "Остання точка: немає"},
        NameCase{"ButtonOfTheLanguageFileByItsCaption", nullptr, "xpButton10", "Очистити"},
        NameCase{"EnglishBar", "N8", "ScrollBar1", "Turn about the OZ axis"},
        NameCase{"EnglishRevolve", "N8", "xpButton4", "Revolve the profile about the OZ axis"},
        NameCase{"EnglishCaptionFromTheFile", "N8", "xpButton10", "Clear"},
        NameCase{"RussianSurface", "N6", "Image1", "Чертёж, курсор: Y = 0, Z = 0"},
        NameCase{"RussianCount", "N6", "Label5", "Вершин многоугольника: 0"},
        NameCase{"BackToUkrainian", "N7", "Label9", "Вершин тіла: 0"}),
    zl::test::CaseName());

// A point, two more, a sweep and Clear: each read-out says its value with what it counts,
// and the surface's description follows what it shows.
TEST_F(MainWindowAccess, ReadoutsAndTheSurfaceSayWhatTheyShow)
{
    create();
    EXPECT_EQ(spoken("Image1", QAccessible::Description), "Точок немає.");
    click(450, 300);
    click(470, 250);
    click(550, 300);
    EXPECT_EQ(spoken("Label5"), "Вершин многокутника: 3");
    EXPECT_EQ(spoken("Label14"), "Номер останньої точки: 3");
    EXPECT_EQ(spoken("Label3"), "Остання точка 3: Y = 100");
    EXPECT_EQ(spoken("Label4"), "Остання точка 3: Z = 0");
    EXPECT_EQ(spoken("Image1", QAccessible::Description),
              "Профіль: Кут, точок: 3: Y = 0, Z = 0; Y = 20, Z = 50; Y = 100, Z = 0.");

    QTest::mouseClick(find("xpButton4"), Qt::LeftButton);
    const std::string vertices = text("Label9").toStdString();
    EXPECT_EQ(spoken("Label9"), "Вершин тіла: " + vertices);
    EXPECT_EQ(spoken("Image1", QAccessible::Description),
              "Профіль, точок: 3: Y = 0, Z = 0; Y = 20, Z = 50; Y = 100, Z = 0. Тіло обертання навколо осі OZ, "
              "вершин: " + vertices + ".");

    QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), find("Image1")->mapToGlobal(QPointF(0, 0)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(find("Image1"), &move);
    EXPECT_EQ(spoken("Label10"), "Курсор: Y = -450");
    EXPECT_EQ(spoken("Label11"), "Курсор: Z = 300");

    QTest::mouseClick(find("xpButton10"), Qt::LeftButton);
    EXPECT_EQ(spoken("Label9"), "Вершин тіла: немає");
    EXPECT_EQ(spoken("Image1", QAccessible::Description), "Точок немає.");
    find<QAction>("N8")->trigger();
    EXPECT_EQ(spoken("Label3"), "Last point 3: Y = 100");
}

// What a screen reader walks: every object that takes the focus or holds a value has a role
// and a name, and the bevels and the background are not there at all.
TEST_F(MainWindowAccess, EveryControlInTheTreeHasARoleAndAName)
{
    create();
    std::vector<std::string> unnamed;
    std::vector<std::string> decorations;
    int controls = 0;
    const std::function<void(QAccessibleInterface*, const std::string&)> walk = [&](QAccessibleInterface* node,
                                                                                     const std::string& path) {
        const QString objectName = node->object() != nullptr ? node->object()->objectName() : QString();
        const std::string here = path + "/" + (objectName.isEmpty() ? node->text(QAccessible::Name).toStdString()
                                                                     : objectName.toStdString());
        if (objectName.startsWith("Bevel") || objectName == "Image2") decorations.push_back(here);
        const bool control = node->state().focusable || node->valueInterface() != nullptr;
        if (control && !node->state().invisible) {
            ++controls;
            if (node->role() == QAccessible::NoRole || node->text(QAccessible::Name).trimmed().isEmpty()) {
                unnamed.push_back(here);
            }
        }
        for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), here);
    };
    walk(QAccessible::queryAccessibleInterface(form.get()), "");
    EXPECT_EQ(unnamed, std::vector<std::string>{});
    EXPECT_EQ(decorations, std::vector<std::string>{});
    // The 16 cells of the grid, the surface, the three bars, the fields and the buttons.
    EXPECT_GT(controls, 30);
    EXPECT_EQ(accessible("Panel1")->role(), QAccessible::Client) << "the surface's panel reads as no frame";
}

// Each field, read-out and bar carries the caption beside it as its label, also after a
// language file whose caption holds an "&": that caption shows as written, and no key
// becomes its shortcut, so for that text it is no label.
TEST_F(MainWindowAccess, CaptionsLabelWhatTheyCaption)
{
    create();
    const auto labelledBy = [&](const char* control) {
        std::vector<std::string> labels;
        for (const auto& [label, relation] : accessible(control)->relations(QAccessible::Label)) {
            labels.push_back(label->object()->objectName().toStdString());
        }
        return labels;
    };
    struct Tie {
        const char* control;
        std::vector<std::string> captions;
    };
    const Tie ties[] = {
        {"Edit2", {"Label8"}},   {"Label9", {"Label18"}},           {"Label5", {"Label19"}},
        {"Label10", {"Label17", "Label12"}}, {"Label4", {"Label2"}}, {"ScrollBar2", {"Label6"}},
        {"ScrollBar1", {"Label7"}},          {"ScrollBar3", {"Label20"}},
    };
    for (const Tie& tie : ties) EXPECT_EQ(labelledBy(tie.control), tie.captions) << tie.control;

    std::string file = "Eng\r\n";
    for (int row = 1; row <= 25; ++row) file += (row == 15 ? "Density & step" : "Row " + std::to_string(row)) + "\r\n";
    std::ofstream(dir.path() / "language.mod", std::ios::binary) << file;
    find<QAction>("N8")->trigger();
    EXPECT_EQ(text("Label8"), "Density & step");
    EXPECT_EQ(spoken("Label8"), "Density & step");
    EXPECT_EQ(find<QLabel>("Label8")->buddy(), nullptr);
    EXPECT_EQ(labelledBy("Edit2"), std::vector<std::string>{});

    std::filesystem::copy_file(std::filesystem::path(ZL_CONTENT_DIR) / "language.mod", dir.path() / "language.mod",
                               std::filesystem::copy_options::overwrite_existing);
    find<QAction>("N7")->trigger();
    EXPECT_EQ(labelledBy("Edit2"), std::vector<std::string>{"Label8"});
}

// AT-SPI's Toggle on a language box is a click on it, as Space is: the box's command runs
// and moves both marks, where Qt's own Toggle flipped the box's mark alone.
struct ToggleCase {
    const char* name;
    const char* box;
    const char* menuItem;
    const char* fileMenu;   // the caption of "Файл" in that language
};

class LanguageBoxToggle : public MainWindowAccess, public testing::WithParamInterface<ToggleCase> {};

TEST_P(LanguageBoxToggle, ChoosesTheLanguageAsAClickDoes)
{
    const ToggleCase& c = GetParam();
    create();
    find<QAction>("N6")->trigger();   // away from the start's Ukrainian
    QAccessibleInterface* box = accessible(c.box);
    ASSERT_TRUE(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<QAction>(c.menuItem)->isChecked(); }));
    int checked = 0;
    for (const char* name : {"xpCheckBox1", "xpCheckBox2", "xpCheckBox3"}) {
        if (find<QAbstractButton>(name)->isChecked()) ++checked;
    }
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(find<QAbstractButton>(c.box)->isChecked());
    EXPECT_TRUE(box->state().checked);
    EXPECT_EQ(find<QAction>("N1")->text().toStdString(), c.fileMenu);
}

INSTANTIATE_TEST_SUITE_P(Boxes, LanguageBoxToggle,
                         testing::Values(ToggleCase{"Ukrainian", "xpCheckBox1", "N7", "Файл"},
                                         ToggleCase{"English", "xpCheckBox3", "N8", "File"},
                                         // The box already checked: cleared, then checked again.
                                         ToggleCase{"RussianAgain", "xpCheckBox2", "N6", "Файл"}),
                         zl::test::CaseName());

// The surface by keyboard: the arrows move the cursor a node at a time, and Enter adds the
// node as a press there does: the same read-outs and the same picture.
TEST_F(MainWindowAccess, EnterAddsTheCursorsNodeAsAPressThere)
{
    TForm2 pressed(dir.path());
    pressed.show();
    QTest::mouseClick(pressed.findChild<QWidget*>("Image1"), Qt::LeftButton, Qt::NoModifier, QPoint(480, 280));
    QTest::mouseClick(pressed.findChild<QWidget*>("Image1"), Qt::LeftButton, Qt::NoModifier, QPoint(0, 600));

    create();
    focusSurface();
    key(Qt::Key_Right, 3);
    key(Qt::Key_Up, 2);
    EXPECT_EQ(spoken("Image1"), "Креслення, курсор: Y = 30, Z = 20");
    key(Qt::Key_Return);
    // Past the edges the cursor stays on the last node: the bottom left corner.
    key(Qt::Key_Left, 60);
    key(Qt::Key_Down, 40);
    EXPECT_EQ(spoken("Image1"), "Креслення, курсор: Y = -450, Z = -300");
    key(Qt::Key_Enter, 1, Qt::KeypadModifier);

    for (const char* readout : {"Label5", "Label3", "Label4"}) {
        EXPECT_EQ(text(readout), pressed.findChild<QLabel*>(readout)->text()) << readout;
    }
    EXPECT_EQ(find<QLineEdit>("Edit3")->text(), "Відрізок");
    EXPECT_TRUE(form->surface().image() == pressed.surface().image());
}

// The cursor's mark is drawn over the picture while the surface has the focus; the picture
// itself, which the sweeps, the files and the prints read, stays as the geometry drew it.
TEST_F(MainWindowAccess, CursorIsDrawnOverThePictureNeverIntoIt)
{
    create();
    click(450, 300);
    const QImage before = form->surface().image().copy();
    focusSurface();
    key(Qt::Key_Right, 2);
    EXPECT_TRUE(form->surface().image() == before);

    // The left side of the mark around the node (470, 300) runs down x = 465.
    const QPoint onMark(465, 297);
    const QImage shown = find("Image1")->grab().toImage();
    EXPECT_NE(shown.pixel(onMark), before.pixel(onMark));
    find("xpButton3")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(find("Image1")->grab().toImage().pixel(onMark), before.pixel(onMark));
    EXPECT_TRUE(form->surface().image() == before);
}

// The grid's sixteen cells by their colours' names, the foreground cell and the background
// cell marked; the arrows and a cell's Press move the mark, and the cell that holds it is
// the one focused.
TEST_F(MainWindowAccess, ColourCellsSayTheirColoursAndSelections)
{
    create();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    find("ColorGrid1")->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* grid = accessible("ColorGrid1");
    ASSERT_EQ(grid->childCount(), 16);
    const auto cell = [&](int i) { return grid->child(i)->text(QAccessible::Name).toStdString(); };
    EXPECT_EQ(cell(0), "чорний, колір малювання");
    EXPECT_EQ(cell(7), "сріблястий");
    EXPECT_EQ(cell(8), "сірий");
    EXPECT_EQ(cell(15), "кремовий, колір фону");
    EXPECT_EQ(grid->focusChild(), grid->child(0));

    key(Qt::Key_Right);
    key(Qt::Key_Down);
    EXPECT_EQ(cell(0), "чорний");
    EXPECT_EQ(cell(5), "фіолетовий, колір малювання");
    EXPECT_TRUE(grid->child(5)->state().selected);
    EXPECT_TRUE(grid->child(5)->state().focused);
    EXPECT_FALSE(grid->child(0)->state().focused);
    EXPECT_EQ(grid->indexOfChild(grid->focusChild()), 5);

    QTest::mouseClick(find("ColorGrid1"), Qt::RightButton, Qt::NoModifier,
                      find<ColorGrid>("ColorGrid1")->cellRect(5).center());
    EXPECT_EQ(cell(5), "фіолетовий, колір малювання, колір фону");
    // A cell's Press, for assistive technology that acts on it, is a press of the left button.
    QAccessibleActionInterface* red = grid->child(9)->actionInterface();
    ASSERT_NE(red, nullptr);
    red->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(cell(9), "червоний, колір малювання");
    EXPECT_EQ(form->geometry().DrawColour, zl::kRed);
    find<QAction>("N8")->trigger();
    EXPECT_EQ(cell(5), "purple, background colour");
}

// Enter presses the focused button as Space does, in the main window as in a dialog.
TEST_F(MainWindowAccess, EnterPressesTheFocusedButton)
{
    create();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const QString sep = QLocale::system().decimalPoint();
    find("xpButton13")->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    EXPECT_EQ(find<QLineEdit>("Edit2")->text(), "0" + sep + "11");
    key(Qt::Key_Space);
    EXPECT_EQ(find<QLineEdit>("Edit2")->text(), "0" + sep + "12");
    find("xpButton14")->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Enter, 1, Qt::KeypadModifier);
    EXPECT_EQ(find<QLineEdit>("Edit2")->text(), "0" + sep + "11");
}

// F10 opens the first menu and closes it again; Alt pressed and let go alone makes the
// first item of the bar the active one (Qt's own style does that itself), and a second Alt
// leaves the bar; Alt held for another key activates nothing.
TEST_F(MainWindowAccess, F10AndAltAloneOpenTheMenuBar)
{
    create();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    find("xpButton3")->setFocus(Qt::TabFocusReason);
    auto* bar = find<QMenuBar>("MainMenu1");
    const auto openMenu = [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu == nullptr ? std::string() : menu->objectName().toStdString();
    };
    const auto active = [&] { return bar->activeAction() == nullptr ? std::string() : bar->activeAction()->objectName().toStdString(); };
    const auto target = [&] {
        QWidget* popup = QApplication::activePopupWidget();
        return popup != nullptr ? popup->windowHandle() : form->windowHandle();
    };
    const auto alt = [&](Qt::Key between) {
        QTest::keyPress(target(), Qt::Key_Alt, Qt::AltModifier);
        if (between != Qt::Key_unknown) QTest::keyClick(target(), between, Qt::AltModifier);
        QTest::keyRelease(target(), Qt::Key_Alt, Qt::AltModifier);
    };

    QTest::keyClick(target(), Qt::Key_F10);
    EXPECT_EQ(openMenu(), "N1");
    QTest::keyClick(target(), Qt::Key_F10);
    EXPECT_EQ(openMenu(), "");
    EXPECT_EQ(QApplication::focusWidget(), find("xpButton3"));

    alt(Qt::Key_unknown);
    EXPECT_EQ(active(), "N1");
    alt(Qt::Key_unknown);
    EXPECT_EQ(active(), "");
    EXPECT_EQ(openMenu(), "");
    alt(Qt::Key_X);
    EXPECT_EQ(active(), "");
    EXPECT_EQ(openMenu(), "");
}

} // namespace
