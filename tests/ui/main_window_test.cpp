#include "common/cp1251.h"
#include "geometry/geometry_state.h"
#include "ui/picture/image_surface.h"
#include "ui/widgets/color_grid.h"
#include "ui/widgets/xp_button.h"
#include "ui/widgets/xp_check_box.h"
#include "ui/windows/Unit2.h"
#include "main_window_fixture.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>

#include "tests/unreadable_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class MainWindow : public MainWindowFixture {
protected:
    QAction* action(const char* name) const { return find<QAction>(name); }
    QWidget* image() const { return find<QWidget>("Image1"); }
    zl::Colour pixel(int x, int y) const
    {
        const QRgb p = form->surface().image().pixel(x, y);
        return zl::colourFromRgb(qRed(p), qGreen(p), qBlue(p));
    }
    void moveTo(int x, int y)
    {
        // A plain move: QTest::mouseMove would hold no button, as a pupil's pointer does.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), image()->mapToGlobal(QPointF(x, y)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(image(), &move);
    }
    bool marks(bool n6, bool n7, bool n8, bool uk, bool ru, bool en) const
    {
        return action("N6")->isChecked() == n6 && action("N7")->isChecked() == n7
            && action("N8")->isChecked() == n8 && find<XpCheckBox>("xpCheckBox1")->isChecked() == uk
            && find<XpCheckBox>("xpCheckBox2")->isChecked() == ru
            && find<XpCheckBox>("xpCheckBox3")->isChecked() == en;
    }
};

TEST_F(MainWindow, OpensWithUkrainianTextsAndStartValues)
{
    create();
    EXPECT_EQ(form->windowTitle(), "Стереометрія: Зорелад");
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_TRUE(marks(false, false, false, true, false, false));
    EXPECT_EQ(text("Label9"), "0");
    EXPECT_EQ(text("Label5"), "0");
    EXPECT_EQ(text("Label18"), "Кількість вершин геометричного тіла: ");
    EXPECT_EQ(action("N1")->text(), "Файл");
    EXPECT_EQ(find<QLineEdit>("Edit2")->text(), QStringLiteral("0") + QLocale::system().decimalPoint() + "1");
    for (const char* hidden : {"xpButton15", "xpButton16", "xpButton17"}) {
        EXPECT_TRUE(find<XpButton>(hidden)->isHidden()) << hidden;
    }
    EXPECT_EQ(form->geometry().StepAngle, 0.1);
    EXPECT_EQ(pixel(10, 5), 0x313131u);
    EXPECT_EQ(pixel(450, 100), zl::kYellow);
    EXPECT_EQ(find<QWidget>("Image1")->size(), QSize(900, 601));
}

// The order of the controls, hidden ones left out; the surface takes the focus in its
// panel's place.
TEST_F(MainWindow, TabAndShiftTabVisitTheControlsInTheirOrder)
{
    create();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const QStringList order = {"xpButton3", "xpButton4",   "xpButton5",  "xpButton10", "xpButton11",
                               "xpButton13", "xpButton14", "Edit2",      "Edit3",      "ScrollBar1",
                               "Image1",     "ScrollBar2", "ColorGrid1", "ScrollBar3", "xpCheckBox1",
                               "xpCheckBox2", "xpCheckBox3"};
    const auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    find(order.front().toLatin1().constData())->setFocus(Qt::TabFocusReason);
    QStringList forward{focused()};
    for (qsizetype i = 1; i <= order.size(); ++i) {
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        forward << focused();
    }
    EXPECT_EQ(forward, order + QStringList{order.front()});

    QStringList backward{focused()};
    for (qsizetype i = 1; i <= order.size(); ++i) {
        QTest::keyClick(form->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focused();
    }
    QStringList reversed(order.rbegin(), order.rend());
    EXPECT_EQ(backward, QStringList{order.front()} + reversed);
}

// Each arrow moves the foreground cell one place, within its row or its column, and each
// move is a change of the drawing colour; at the grid's edge nothing changes.
TEST_F(MainWindow, ArrowKeysOnTheFocusedColourGridChangeTheDrawingColour)
{
    create();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* grid = find<ColorGrid>("ColorGrid1");
    grid->setFocus(Qt::TabFocusReason);
    QSignalSpy changes(grid, &ColorGrid::changed);
    struct Step {
        Qt::Key key;
        int cell;
        zl::Colour colour;
    };
    const Step steps[] = {
        {Qt::Key_Left, 0, zl::kWhite},  // the first cell: no change, the colour of the reset
        {Qt::Key_Up, 0, zl::kWhite},
        {Qt::Key_Right, 1, 0x000080},   // maroon
        {Qt::Key_Down, 5, 0x800080},    // purple
        {Qt::Key_Right, 6, 0x808000},   // teal
        {Qt::Key_Right, 7, 0xC0C0C0},   // silver, the last of the row
        {Qt::Key_Right, 7, 0xC0C0C0},   // no wrap into the next row
        {Qt::Key_Down, 11, 0x00FFFF},   // yellow
        {Qt::Key_Down, 15, 0xF0FBFF},   // cream, though the cell shows white
        {Qt::Key_Down, 15, 0xF0FBFF},
    };
    int expectedChanges = 0;
    int cell = 0;
    for (const Step& step : steps) {
        if (step.cell != cell) ++expectedChanges;
        cell = step.cell;
        QTest::keyClick(form->windowHandle(), step.key);
        EXPECT_EQ(grid->foregroundIndex(), step.cell);
        EXPECT_EQ(form->geometry().DrawColour, step.colour) << step.cell;
        EXPECT_EQ(changes.count(), expectedChanges) << step.cell;
    }
}

// A pupil with a second screen: the window fills the work area of the screen it is on, not
// the primary one. Run with two screens by the test "ui.two_screens".
TEST_F(MainWindow, MaximisesOnTheScreenItIsOn)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2) GTEST_SKIP() << "one screen; ui.two_screens runs this with two";
    QScreen* second = screens.at(1);
    ASSERT_NE(second, QGuiApplication::primaryScreen());
    create();
    form->windowHandle()->setScreen(second);
    form->showMaximizedOnWorkArea();
    EXPECT_EQ(form->screen(), second);
    const QRect placed = form->QWidget::geometry();   // geometry() is the body's state
    EXPECT_TRUE(second->availableGeometry().contains(placed)) << placed.x() << "," << placed.y();
}

TEST_F(MainWindow, ClicksOnTheSurfaceDrawTheProfileWithAnyButton)
{
    create();
    click(450, 300);
    EXPECT_EQ(find<QLineEdit>("Edit3")->text(), "Точка");
    EXPECT_EQ(text("Label3"), "0");
    EXPECT_EQ(text("Label4"), "0");
    EXPECT_EQ(pixel(450, 298), zl::kWhite); // the ring of the point
    click(500, 250, Qt::RightButton);
    click(550, 300, Qt::MiddleButton);
    EXPECT_EQ(find<QLineEdit>("Edit3")->text(), "Кут");
    EXPECT_EQ(text("Label5"), "3");
    EXPECT_EQ(text("Label14"), "3");
    EXPECT_EQ(text("Label15"), "3");
    EXPECT_EQ(text("Label3"), "100");
    EXPECT_EQ(text("Label4"), "0");
    // The segment from the second to the third point, in white.
    EXPECT_EQ(pixel(525, 275), zl::kWhite);
}

// "Опції" → "Прив'язка до сітки", off at start: a press a few pixels beside a node adds
// the pixel while it is off and the node while it is on, which the read-outs and the
// picture show.
TEST_F(MainWindow, SnappingToTheGridAddsTheNearestNode)
{
    create();
    QAction* snap = action("SnapToGridItem");
    ASSERT_NE(snap, nullptr);
    EXPECT_TRUE(find<QMenu>("N3")->actions().contains(snap));
    EXPECT_TRUE(snap->isCheckable());
    EXPECT_FALSE(snap->isChecked());
    EXPECT_EQ(snap->text(), "Прив'язка до сітки");

    click(336, 214);   // 4 pixels left of and below the node (340, 210)
    EXPECT_EQ(text("Label3"), "-114");
    EXPECT_EQ(text("Label4"), "86");
    snap->trigger();
    click(336, 214);
    EXPECT_EQ(text("Label3"), "-110");
    EXPECT_EQ(text("Label4"), "90");
    EXPECT_EQ(pixel(340, 208), zl::kWhite);   // the ring of the point, about the node
    click(452, 303);
    EXPECT_EQ(text("Label3"), "0");
    EXPECT_EQ(text("Label4"), "0");
    snap->trigger();
    click(452, 303);
    EXPECT_EQ(text("Label3"), "2");
    EXPECT_EQ(text("Label4"), "-3");
}

TEST_F(MainWindow, ColourGridSetsTheDrawingColour)
{
    create();
    auto* grid = find<ColorGrid>("ColorGrid1");
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->cellRect(9).center());
    EXPECT_EQ(form->geometry().DrawColour, zl::kRed);
    // The background selection also reports: the colour of the unchanged foreground cell.
    form->geometry().DrawColour = 0x123456;
    QTest::mouseClick(grid, Qt::RightButton, Qt::NoModifier, grid->cellRect(3).center());
    EXPECT_EQ(form->geometry().DrawColour, zl::kRed);
    click(100, 100);
    EXPECT_EQ(pixel(100, 98), zl::kRed);
}

TEST_F(MainWindow, SweepButtonDrawsTheBodyAndShowsItsVertices)
{
    create();
    for (int i = 0; i < 5; ++i) click(470 + 20 * i, 100 + 40 * i);
    QTest::mouseClick(find<XpButton>("xpButton4"), Qt::LeftButton);
    EXPECT_EQ(text("Label9"), "252");
    EXPECT_EQ(find<QLineEdit>("Edit3")->text(), "");
    EXPECT_EQ(form->geometry().StepCount, 63);
    // The mirror image of the profile across the vertical axis is part of the body.
    EXPECT_EQ(pixel(450 - 20, 100), zl::kWhite);
}

TEST_F(MainWindow, ClearKeepsTheLastPointReadouts)
{
    create();
    click(460, 290);
    click(480, 280);
    QTest::mouseClick(find<XpButton>("xpButton4"), Qt::LeftButton);
    QTest::mouseClick(find<XpButton>("xpButton10"), Qt::LeftButton);
    EXPECT_EQ(text("Label9"), "");
    EXPECT_EQ(find<QLineEdit>("Edit3")->text(), "");
    EXPECT_EQ(text("Label5"), "2");
    EXPECT_EQ(text("Label3"), "30");
    EXPECT_EQ(pixel(10, 5), 0x313131u);
}

TEST_F(MainWindow, DensityButtonsShowTheStepWithTheLocaleSeparator)
{
    create();
    auto* edit = find<QLineEdit>("Edit2");
    edit->setText("abc"); // typed text is never read
    for (int i = 0; i < 5; ++i) QTest::mouseClick(find<XpButton>("xpButton13"), Qt::LeftButton);
    const QString sep = QLocale::system().decimalPoint();
    EXPECT_EQ(edit->text(), "0" + sep + "15");
    QTest::mouseClick(find<XpButton>("xpButton14"), Qt::LeftButton);
    EXPECT_EQ(edit->text(), "0" + sep + "14");

    // A number longer than the field shows its start, not its last digits. What is left of
    // 0.15 after fifteen steps down is a tiny remainder in exponent notation, with one
    // separator whatever the C library's locale.
    for (int i = 0; i < 14; ++i) QTest::mouseClick(find<XpButton>("xpButton14"), Qt::LeftButton);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?[0-9]") + QRegularExpression::escape(sep)
                                   + QStringLiteral("[0-9]+E-[0-9]+$"))
                    .match(edit->text())
                    .hasMatch())
        << edit->text().toStdString();
    ASSERT_GT(QFontMetrics(edit->font()).horizontalAdvance(edit->text()), edit->width())
        << edit->text().toStdString();
    EXPECT_EQ(edit->cursorPosition(), 0);
}

// The scroll rules, driven by real presses on the parts of a bar that its style draws.
class ScrollEvents : public MainWindow {
protected:
    void SetUp() override
    {
        create();
        for (int i = 0; i < 4; ++i) click(500 + 10 * i, 100 + 50 * i);
        QTest::mouseClick(find<XpButton>("xpButton4"), Qt::LeftButton);
        ASSERT_EQ(form->geometry().TurnAngle, 0.0);
    }
    QScrollBar* bar(const char* name) const { return find<QScrollBar>(name); }
    static QPoint centreOf(const QScrollBar* bar, QStyle::SubControl part)
    {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.state |= QStyle::State_Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
    }
    static void press(QScrollBar* bar, QStyle::SubControl part)
    {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, centreOf(bar, part));
    }
    double angle() const { return form->geometry().TurnAngle; }
    int lastPos() const { return form->geometry().LastScrollPos; }
};

// Each bar's arrows, pressed and released with the mouse: one step each way, about its own
// axis and by its own angle, and the end of the scroll turns nothing.
TEST_F(ScrollEvents, ArrowMakesOneStepAndItsReleaseNone)
{
    struct Bar {
        const char* name;
        double angle;   // after the forward step: two turns of the bar's step
    };
    const Bar bars[] = {{"ScrollBar2", 0.1}, {"ScrollBar1", 0.1}, {"ScrollBar3", 0.02}};
    for (const Bar& b : bars) {
        press(bar(b.name), QStyle::SC_ScrollBarAddLine);
        EXPECT_EQ(bar(b.name)->value(), 1) << b.name;
        EXPECT_EQ(lastPos(), 1) << b.name;
        EXPECT_NEAR(angle(), b.angle, 1e-12) << b.name;
        press(bar(b.name), QStyle::SC_ScrollBarSubLine);
        EXPECT_EQ(lastPos(), 0) << b.name;
        EXPECT_NEAR(angle(), 0.0, 1e-12) << b.name;
    }
}

// AT-SPI's Increase and Decrease on a bar, and a value set through it, are scroll events as
// the arrows and a dragged thumb make them: each a step of the body about the bar's axis.
// (Qt's own interface set the value as code does, which moved the thumb and turned nothing.)
TEST_F(ScrollEvents, IncreaseDecreaseAndASetValueTurnAsTheBarsOwnEventsDo)
{
    struct Bar {
        const char* name;
        double angle;   // after the forward step
    };
    const Bar bars[] = {{"ScrollBar2", 0.1}, {"ScrollBar1", 0.1}, {"ScrollBar3", 0.02}};
    for (const Bar& b : bars) {
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(bar(b.name));
        QAccessibleActionInterface* actions = shown->actionInterface();
        ASSERT_NE(actions, nullptr) << b.name;
        const double before = form->geometry().BodyX.at(3, 2) + form->geometry().BodyY.at(3, 2);
        actions->doAction(QAccessibleActionInterface::increaseAction());
        EXPECT_EQ(bar(b.name)->value(), 1) << b.name;
        EXPECT_EQ(lastPos(), 1) << b.name;
        EXPECT_NEAR(angle(), b.angle, 1e-12) << b.name;
        EXPECT_NE(form->geometry().BodyX.at(3, 2) + form->geometry().BodyY.at(3, 2), before) << b.name;
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        EXPECT_EQ(lastPos(), 0) << b.name;
        EXPECT_NEAR(angle(), 0.0, 1e-12) << b.name;
    }
    // A value set through the bar is one step, however far, as a thumb dragged there.
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(bar("ScrollBar2"))->valueInterface();
    value->setCurrentValue(40);
    EXPECT_EQ(bar("ScrollBar2")->value(), 40);
    EXPECT_EQ(lastPos(), 40);
    EXPECT_NEAR(angle(), 0.1, 1e-12);
    EXPECT_EQ(value->currentValue().toInt(), 40);
}

// A step turns the stored body and draws it on a blank surface: grid and axes are gone.
TEST_F(ScrollEvents, StepRedrawsTheTurnedBodyOnABlankSurface)
{
    const double before = form->geometry().BodyY.at(10, 2);
    press(bar("ScrollBar2"), QStyle::SC_ScrollBarAddLine);
    EXPECT_NE(form->geometry().BodyY.at(10, 2), before);
    EXPECT_EQ(pixel(10, 5), zl::kBlack);
    EXPECT_EQ(pixel(450, 20), zl::kBlack);
}

TEST_F(ScrollEvents, ArrowAtTheEndOfTheRangeReportsThePositionItStaysAt)
{
    auto* depth = bar("ScrollBar3");
    depth->setValue(100); // from code: no scroll event
    EXPECT_EQ(lastPos(), 0);
    EXPECT_NEAR(angle(), 0.0, 1e-12);
    press(depth, QStyle::SC_ScrollBarAddLine); // 100 > 0
    EXPECT_EQ(depth->value(), 100);
    EXPECT_EQ(lastPos(), 100);
    EXPECT_NEAR(angle(), 0.02, 1e-12);
    press(depth, QStyle::SC_ScrollBarAddLine); // 100 = 100
    EXPECT_NEAR(angle(), 0.02, 1e-12);
}

TEST_F(ScrollEvents, TheLastPositionIsSharedByTheThreeBars)
{
    auto& g = form->geometry();
    bar("ScrollBar1")->setValue(50);
    // A click on the thumb that does not move it: the end of the scroll reports 50 > 0, a
    // forward step about the vertical axis, which keeps BodyY.
    const double y = g.BodyY.at(5, 2);
    press(bar("ScrollBar1"), QStyle::SC_ScrollBarSlider);
    EXPECT_EQ(lastPos(), 50);
    EXPECT_NEAR(angle(), 0.1, 1e-12);
    EXPECT_EQ(g.BodyY.at(5, 2), y);

    // ScrollBar2 stands at 0; its left arrow reports 0 < 50: a backward step about the
    // horizontal axis, which keeps BodyX.
    const double x = g.BodyX.at(5, 2);
    const double yBefore = g.BodyY.at(5, 2);
    press(bar("ScrollBar2"), QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(bar("ScrollBar2")->value(), 0);
    EXPECT_EQ(lastPos(), 0);
    EXPECT_NEAR(angle(), 0.0, 1e-12);
    EXPECT_EQ(g.BodyX.at(5, 2), x);
    EXPECT_NE(g.BodyY.at(5, 2), yBefore);

    // The track beside the thumb is a page step of one position.
    press(bar("ScrollBar2"), QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(lastPos(), 1);
    EXPECT_NEAR(angle(), 0.1, 1e-12);
}

TEST_F(ScrollEvents, DraggedThumbStepsOncePerNewPosition)
{
    auto* horizontal = bar("ScrollBar2");
    QSignalSpy moved(horizontal, &QScrollBar::valueChanged);
    const QPoint start = centreOf(horizontal, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(horizontal, Qt::LeftButton, Qt::NoModifier, start);
    for (int dx = 3; dx <= 60; dx += 3) {
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(dx, 0)),
                         horizontal->mapToGlobal(QPointF(start + QPoint(dx, 0))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(horizontal, &move);
    }
    QTest::mouseRelease(horizontal, Qt::LeftButton, Qt::NoModifier, start + QPoint(60, 0));
    ASSERT_GT(moved.count(), 5);
    EXPECT_EQ(lastPos(), horizontal->value());
    // One step per reported position; the release reports the last one again.
    EXPECT_NEAR(angle(), 0.1 * moved.count(), 1e-9);
}

// As the platform's bar: a press takes the focus, and then every key press is a step.
TEST_F(ScrollEvents, PressOnABarGivesItTheFocusForItsKeys)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* horizontal = bar("ScrollBar2");
    press(horizontal, QStyle::SC_ScrollBarAddLine);
    ASSERT_EQ(QApplication::focusWidget(), horizontal);
    ASSERT_NEAR(angle(), 0.1, 1e-12);

    struct Step {
        Qt::Key key;
        int position;
        double angle;
    };
    const Step steps[] = {
        {Qt::Key_Right, 2, 0.2},
        {Qt::Key_End, 100, 0.3},
        {Qt::Key_Home, 0, 0.2},
        {Qt::Key_Left, 0, 0.2},   // at the start already: 0 = 0 turns nothing
    };
    for (const Step& step : steps) {
        QTest::keyClick(form->windowHandle(), step.key);
        EXPECT_EQ(horizontal->value(), step.position) << step.position;
        EXPECT_NEAR(angle(), step.angle, 1e-12) << step.position;
    }
}

TEST_F(ScrollEvents, KeysOnAFocusedBarStepAlsoAtTheEnd)
{
    auto* vertical = bar("ScrollBar1");
    vertical->setFocus();
    QTest::keyClick(vertical, Qt::Key_Right);
    EXPECT_EQ(lastPos(), 1);
    EXPECT_NEAR(angle(), 0.1, 1e-12);
    QTest::keyClick(vertical, Qt::Key_Left);
    QTest::keyClick(vertical, Qt::Key_Left); // at 0 already: 0 = 0 turns nothing
    EXPECT_EQ(lastPos(), 0);
    EXPECT_NEAR(angle(), 0.0, 1e-12);
}

TEST_F(MainWindow, MouseMovementShowsTheCursorAndTurnsAReadyBody)
{
    create();
    moveTo(0, 0);
    EXPECT_EQ(text("Label10"), "-450");
    EXPECT_EQ(text("Label11"), "300");
    for (int i = 0; i < 4; ++i) click(500 + 10 * i, 100 + 50 * i);
    QTest::mouseClick(find<XpButton>("xpButton4"), Qt::LeftButton);
    moveTo(2, 100); // judged against (0, 0): a step down
    EXPECT_NEAR(form->geometry().TurnAngle, 0.1, 1e-12);
    EXPECT_EQ(form->geometry().LastMouseY, 100);
    moveTo(899, 600);
    EXPECT_EQ(text("Label10"), "449");
    EXPECT_EQ(text("Label11"), "-300");
    EXPECT_NEAR(form->geometry().TurnAngle, 0.1, 1e-12); // far away: no turn
}

TEST_F(MainWindow, LanguageCommandsMoveBothMarksAndSwitchTheTexts)
{
    create();
    action("N8")->trigger();
    EXPECT_TRUE(marks(false, false, true, false, false, true));
    EXPECT_EQ(action("N1")->text(), "File");
    EXPECT_EQ(action("N5")->text(), "Language");

    QTest::mouseClick(find<XpCheckBox>("xpCheckBox2"), Qt::LeftButton);
    EXPECT_TRUE(marks(true, false, false, false, true, false));
    EXPECT_EQ(action("N1")->text(), "Файл");
    EXPECT_EQ(action("N2")->text(), "Выход");

    // A click on the box already checked clears it, then the command sets it again.
    QTest::mouseClick(find<XpCheckBox>("xpCheckBox2"), Qt::LeftButton);
    EXPECT_TRUE(marks(true, false, false, false, true, false));

    action("N7")->trigger();
    EXPECT_TRUE(marks(false, true, false, true, false, false));
    EXPECT_EQ(action("N2")->text(), "Вихід");
    EXPECT_TRUE(boxes.seen.empty());
    // Captions outside the language file keep their texts.
    EXPECT_EQ(find<XpButton>("xpButton4")->text(), "|| OZ");
    EXPECT_EQ(form->windowTitle(), "Стереометрія: Зорелад");
}

// The language file's texts show exactly as written: an "&" gives no menu or button a
// keyboard shortcut, and what looks like markup is shown, not applied; the same for the
// message prefix in the message box.
TEST_F(MainWindow, LanguageTextsShowAsWrittenWithTheirAmpersandsAndMarkup)
{
    std::vector<std::string> rows(25);
    for (int row = 1; row <= 25; ++row) rows[row - 1] = "Рядок " + std::to_string(row);
    rows[0] = "Файл & друк";                   // N1, a menu of the menu bar
    rows[1] = "Вихід && кінець";               // N2, an item of that menu
    rows[9] = "&Очистити";                     // xpButton10
    rows[11] = "<b>Вершин</b> многокутника:";  // Label19
    rows[20] = "<i>Немає</i> файлу & ";         // the prefix of the missing-file message
    std::string file = "Ukr\r\n";
    for (const std::string& row : rows) file += row + "\r\n";
    std::ofstream(dir.path() / "language.mod", std::ios::binary) << zl::utf8ToCp1251(file);
    create();

    EXPECT_EQ(shownText(*action("N1")), QString::fromStdString(rows[0]));
    EXPECT_EQ(shownText(*action("N2")), QString::fromStdString(rows[1]));
    EXPECT_TRUE(QKeySequence::mnemonic(action("N1")->text()).isEmpty());
    EXPECT_TRUE(QKeySequence::mnemonic(action("N2")->text()).isEmpty());
    auto* clear = find<XpButton>("xpButton10");
    EXPECT_EQ(shownText(*clear), QString::fromStdString(rows[9]));
    EXPECT_TRUE(clear->shortcut().isEmpty());
    auto* label = find<QLabel>("Label19");
    EXPECT_EQ(label->text(), QString::fromStdString(rows[11]));
    // Shown as markup, the text would be narrower than its letters and tags side by side.
    EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));

    fs::remove(dir.path() / "language.mod");
    action("N7")->trigger();
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, QString::fromStdString(rows[20]) + "\"languаge.mod\"");
    EXPECT_EQ(boxes.seen[0].format, Qt::PlainText);
}

// The shipped language file saved again by an editor in UTF-8 with a byte-order mark: the
// window starts with the same captions and switches languages as before.
TEST_F(MainWindow, LanguageFileSavedInUtf8WithAMarkGivesTheSameCaptions)
{
    const fs::path file = dir.path() / "language.mod";
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBF" + zl::cp1251ToUtf8(bytes);
    create();
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_EQ(action("N1")->text(), "Файл");
    EXPECT_EQ(text("Label18"), "Кількість вершин геометричного тіла: ");
    action("N6")->trigger();
    EXPECT_EQ(action("N2")->text(), "Выход");
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(MainWindow, MissingLanguageFileIsAnnouncedAndMarksStillMove)
{
    create();
    action("N6")->trigger(); // Russian, with its message prefix
    fs::remove(dir.path() / "language.mod");
    action("N8")->trigger();
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].title, "Зорелад");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::NoIcon);
    EXPECT_TRUE(boxes.seen[0].text.endsWith("\"languаge.mod\""));
    EXPECT_NE(boxes.seen[0].text, "\"languаge.mod\"");
    EXPECT_EQ(action("N1")->text(), "Файл"); // still Russian
    EXPECT_TRUE(marks(false, false, true, false, false, true));
}

TEST(MainWindowStart, MissingLanguageFileGivesTheQuotedNameAlone)
{
    ContentDirectory dir(false);
    BoxCloser boxes;
    TForm2 form(dir.path());
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "\"languаge.mod\"");
    EXPECT_EQ(form.findChild<QAction*>("N1")->text(), "Файл"); // the form's own caption
    EXPECT_EQ(form.findChild<QLabel*>("Label5")->text(), "0");
}

TEST(MainWindowStart, UnreadableLanguageFileReachesTheErrorBox)
{
    ContentDirectory dir(false);
    const zl::test::UnreadableFile unreadable(dir.path() / "language.mod");
    if (!unreadable.made()) GTEST_SKIP() << "no unreadable file can be made here";
    BoxCloser boxes;
    TForm2 form(dir.path()); // the window is created all the same
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].title, "Зорелад");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
#ifdef _WIN32
    EXPECT_TRUE(boxes.seen[0].text.endsWith("language.mod\""));   // no access; no full stop after a quote
#else
    EXPECT_TRUE(boxes.seen[0].text.contains("language.mod"));
    EXPECT_TRUE(boxes.seen[0].text.endsWith('.'));
#endif

    // Later, from a menu command: the error reaches the error box through the application
    // and the command's remaining steps (the check-box marks) are skipped.
    boxes.seen.clear();
    QMetaObject::invokeMethod(form.findChild<QAction*>("N8"), "trigger", Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen.empty(); }));
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(form.findChild<QAction*>("N8")->isChecked());
    EXPECT_TRUE(form.findChild<XpCheckBox*>("xpCheckBox1")->isChecked());
    EXPECT_FALSE(form.findChild<XpCheckBox*>("xpCheckBox3")->isChecked());
}

TEST_F(MainWindow, ClientAreaScrollsOnlyWhenTheWindowIsSmallerThanTheLayout)
{
    create();
    auto* area = find<QScrollArea>("ClientArea");
    QWidget* viewport = area->viewport();
    const auto inView = [&](const char* name) {
        const QWidget* w = find<QWidget>(name);
        return viewport->rect().contains(QRect(w->mapTo(viewport, QPoint(0, 0)), w->size()));
    };

    // Room for the whole layout: no scroll bars, every control at its design place, the
    // gradient over the whole client area.
    form->resize(1366, 740);
    QApplication::processEvents();
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_EQ(find<QWidget>("ScrollBar3")->mapTo(viewport, QPoint(0, 0)), QPoint(469, 679));
    EXPECT_EQ(find<QWidget>("Image2")->size(), viewport->size());

    // A 1280 x 720 screen: the bottom row is cut off until the pupil scrolls to it.
    form->resize(1280, 660);
    QApplication::processEvents();
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(inView("ScrollBar3"));
    for (const char* name : {"ScrollBar3", "Label4", "Label17", "xpCheckBox1", "ColorGrid1"}) {
        area->ensureWidgetVisible(find<QWidget>(name), 0, 0);
        EXPECT_TRUE(inView(name)) << name;
    }
}

TEST_F(MainWindow, ExitClosesTheWindow)
{
    create();
    action("N2")->trigger();
    EXPECT_FALSE(form->isVisible());
}

} // namespace
