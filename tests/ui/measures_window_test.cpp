#include "ui/startup.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/measures_window.h"
#include "window_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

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
    void use(const char* item) { main().findChild<QAction*>(QString::fromLatin1(item))->trigger(); }

    // The text of a line of the measures window; "" where the line is hidden.
    std::string line(const char* name)
    {
        const auto* label = measures().findChild<QLabel*>(QString::fromLatin1(name));
        if (label == nullptr) {
            ADD_FAILURE() << "no line " << name;
            return {};
        }
        return label->isVisibleTo(&measures()) ? label->text().toStdString() : std::string();
    }

    // A number as the pupil's locale writes it: "141,37" in Ukrainian.
    static std::string local(std::string text)
    {
        const std::string separator = QLocale::system().decimalPoint().toStdString();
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
    EXPECT_EQ(line("BodyName"), "Конус") << "a new point changes the body";
    EXPECT_EQ(line("Volume"), local("Об'єм: V = 12π ≈ 37.70"));

    press("xpButton13");
    press("xpButton10");
    EXPECT_EQ(line("Volume"), local("Об'єм: V = 12π ≈ 37.70")) << "the density and Clear keep the body";

    // About OX the profile, which starts at the origin, sweeps a whole disc.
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
}

struct MenuCaptionCase {
    const char* name;
    const char* languageItem;
    const char* menu;
    const char* item;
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

    // Between "Тест" and "Довідка".
    std::vector<std::string> bar;
    for (const QAction* a : main().findChild<QMenuBar*>(QStringLiteral("MainMenu1"))->actions()) {
        bar.push_back(a->objectName().toStdString());
    }
    EXPECT_EQ(bar, (std::vector<std::string>{"N1", "N3", "N17", "N15", "CalculationsMenu", "N4"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, MeasuresMenuCaptions, testing::Values(
    MenuCaptionCase{"Ukrainian", "N7", "Обчислення", "Виміри тіла"},
    MenuCaptionCase{"Russian", "N6", "Вычисления", "Измерения тела"},
    MenuCaptionCase{"English", "N8", "Calculations", "Body measures"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
