#include "ui/startup.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/measures_window.h"
#include "ui/windows/solid_window.h"
#include "window_test_support.h"
#include "tests/case_table.h"
#include "ui/message_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

// The program's own words (the menus beside the form's, the measures and solid windows,
// what a screen reader hears) follow the main window's language commands, in the windows
// open at the time and in those made afterwards, while the form's captions that the
// language file does not set stay as the form has them.
namespace {

using zl::test::PrintTo;

// The windows as the pupil finds them once the splash has handed over.
std::unique_ptr<zl::Windows> atTheMainWindow(const ContentDirectory& content)
{
    auto windows = zl::createWindows(content.path());
    windows->form1->hide();
    windows->form2->show();
    return windows;
}

class OwnWords : public testing::Test {
protected:
    ContentDirectory dir;
    BoxCloser boxes;
    std::unique_ptr<zl::Windows> windows = atTheMainWindow(dir);
    TForm2& main = *windows->form2;
    MeasuresWindow& measures = *windows->measures;

    SolidWindow& solid() { return *main.solidWindow(); }
    void use(const char* item) { main.findChild<QAction*>(QString::fromLatin1(item))->trigger(); }
    QString item(const char* name) { return main.findChild<QAction*>(QString::fromLatin1(name))->text(); }
    QString menu(const char* name) { return main.findChild<QMenu*>(QString::fromLatin1(name))->title(); }
    template <typename T>
    static QString text(QWidget& window, const char* name)
    {
        const auto* control = window.findChild<T*>(QString::fromLatin1(name));
        return control == nullptr ? QStringLiteral("(no %1)").arg(QString::fromLatin1(name)) : control->text();
    }
    // A cone about OZ, its measures and its solid open.
    void openTheWorkWindows()
    {
        QWidget* surface = main.findChild<QWidget*>(QStringLiteral("Image1"));
        for (const QPoint p : {QPoint(450, 300), QPoint(480, 300), QPoint(450, 260)}) {
            QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, p);
        }
        QTest::mouseClick(main.findChild<QAbstractButton*>(QStringLiteral("xpButton4")), Qt::LeftButton);
        use("BodyMeasuresItem");
        use("SolidBodyItem");
    }
};

// What the pupil sees and hears of our words in one language.
struct OwnWordsCase {
    const char* name;
    const char* command;        // the language menu item
    const char* before;         // another language first, so that every text has to change
    const char* calculations;   // the menus and items of ours
    const char* snapToGrid;
    const char* saveAs;
    const char* measuresTitle;  // the measures window's title, a form text
    const char* piecesColumn;   // the column of the formulas, a form text
    const char* printNet;       // its button, a code text
    const char* bodyName;       // its words for the body, chosen from the measures' ids
    const char* sectionTitle;
    const char* play;           // the solid window's
    const char* cut;
    const char* discCount;      // a name only a screen reader hears
    const char* revolveOZ;      // the main window's button "|| OZ", as a screen reader names it
    const char* unreadableFile; // the error box of a file the system could not read
};

class OwnWordsInEveryLanguage : public OwnWords, public testing::WithParamInterface<OwnWordsCase> {};

TEST_P(OwnWordsInEveryLanguage, FollowTheLanguageCommand)
{
    const OwnWordsCase& c = GetParam();
    openTheWorkWindows();
    use(c.before);
    use(c.command);

    EXPECT_EQ(menu("CalculationsMenu").toStdString(), c.calculations);
    EXPECT_EQ(item("SnapToGridItem").toStdString(), c.snapToGrid);
    EXPECT_EQ(item("SaveWorkAsItem").toStdString(), c.saveAs);
    EXPECT_EQ(main.findChild<QWidget*>(QStringLiteral("xpButton4"))->accessibleName().toStdString(), c.revolveOZ);
    EXPECT_EQ(zl::errorText(zl::Error({.id = zl::ErrorId::FileNotRead, .file = "1.murv", .systemError = EIO})).toStdString(),
              c.unreadableFile);

    // Open while the language changed.
    ASSERT_TRUE(measures.isVisible());
    EXPECT_EQ(measures.windowTitle().toStdString(), c.measuresTitle);
    const auto* pieces = measures.findChild<QTableWidget*>(QStringLiteral("PiecesTable"));
    EXPECT_EQ(pieces->horizontalHeaderItem(3)->text().toStdString(), c.piecesColumn);
    EXPECT_EQ(text<QPushButton>(measures, "PrintDevelopmentButton").toStdString(), c.printNet);
    EXPECT_EQ(text<QLabel>(measures, "BodyName").toStdString(), c.bodyName);
    EXPECT_EQ(text<QLabel>(measures, "SectionTitle").toStdString(), c.sectionTitle);
    ASSERT_TRUE(solid().isVisible());
    EXPECT_EQ(text<QPushButton>(solid(), "PlayButton").toStdString(), c.play);
    EXPECT_EQ(text<QCheckBox>(solid(), "CutBox").toStdString(), c.cut);
    EXPECT_EQ(solid().findChild<QWidget*>(QStringLiteral("DiscCountBox"))->accessibleName().toStdString(), c.discCount);

    // Made after it.
    MeasuresWindow laterMeasures;
    EXPECT_EQ(laterMeasures.windowTitle().toStdString(), c.measuresTitle);
    EXPECT_EQ(text<QPushButton>(laterMeasures, "PrintDevelopmentButton").toStdString(), c.printNet);
    SolidWindow laterSolid;
    EXPECT_EQ(text<QPushButton>(laterSolid, "PlayButton").toStdString(), c.play);
    EXPECT_EQ(text<QCheckBox>(laterSolid, "CutBox").toStdString(), c.cut);

    // The form's own captions, which no language file sets, are the same in every language.
    EXPECT_EQ(main.windowTitle().toStdString(), "Стереометрія: Зорелад");
    EXPECT_EQ(windows->form4->windowTitle().toStdString(), "Тестування");
    EXPECT_EQ(text<QAbstractButton>(main, "xpButton4").toStdString(), "|| OZ");
    EXPECT_TRUE(boxes.seen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, OwnWordsInEveryLanguage,
    testing::Values(
        OwnWordsCase{"Ukrainian", "N7", "N8", "Обчислення", "Прив'язка до сітки", "Зберегти як…", "Виміри тіла",
                     "Формула", "Друкувати розгортку…", "Конус", "Осьовий переріз", "Відтворити", "Розріз", "Кількість дисків",
                     "Обернути профіль навколо осі OZ", "Не вдалося прочитати файл \"1.murv\": помилка введення-виведення"},
        OwnWordsCase{"Russian", "N6", "N8", "Вычисления", "Привязка к сетке", "Сохранить как…", "Измерения тела",
                     "Формула", "Печатать развёртку…", "Конус", "Осевое сечение", "Воспроизвести", "Разрез", "Количество дисков",
                     "Вращать профиль вокруг оси OZ", "Не удалось прочитать файл \"1.murv\": ошибка ввода-вывода"},
        OwnWordsCase{"English", "N8", "N6", "Calculations", "Snap to grid", "Save as…", "Body measures", "Formula",
                     "Print the net…", "Cone", "Axial section", "Play", "Cut", "Number of discs", "Revolve the profile about the OZ axis",
                     "Could not read the file \"1.murv\": input/output error"}),
    zl::test::CaseName());

// A language command whose language file, or whose section of it, is missing changes no
// caption of the file (it only says so in a box); the program's own words stay with the
// captions, in the language shown before. The marks still move to the language chosen.
struct FailedLoadCase {
    const char* name;
    const char* file;   // the language file's content, or nullptr for none
    const char* box;    // what the box says
};

class OwnWordsAfterAFailedLoad : public OwnWords, public testing::WithParamInterface<FailedLoadCase> {};

TEST_P(OwnWordsAfterAFailedLoad, StayWithTheCaptionsOnScreen)
{
    use("N6");   // Russian, from the shipped file
    ASSERT_EQ(menu("N1").toStdString(), "Файл");
    ASSERT_EQ(menu("CalculationsMenu").toStdString(), "Вычисления");
    std::filesystem::remove(dir.path() / "language.mod");
    if (GetParam().file != nullptr) std::ofstream(dir.path() / "language.mod", std::ios::binary) << GetParam().file;

    use("N8");   // English

    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text.toStdString(), GetParam().box);
    EXPECT_EQ(menu("N5").toStdString(), "Выбор языка");
    EXPECT_EQ(menu("CalculationsMenu").toStdString(), "Вычисления");
    EXPECT_EQ(item("SnapToGridItem").toStdString(), "Привязка к сетке");
    EXPECT_EQ(main.findChild<QWidget*>(QStringLiteral("xpButton4"))->accessibleName().toStdString(),
              "Вращать профиль вокруг оси OZ");
    EXPECT_TRUE(main.findChild<QAction*>(QStringLiteral("N8"))->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Loads, OwnWordsAfterAFailedLoad,
                         // The missing file's message is the Russian section's prefix and the name, in
                         // every language; a missing section is said in the words on screen.
                         testing::Values(FailedLoadCase{"FileMissing", nullptr, "Не найден файл \"langu\xD0\xB0ge.mod\""},
                                         FailedLoadCase{"SectionMissing", "Ukr\r\nФайл\r\n",
                                                        "В файле \"language.mod\" нет раздела \"Eng\""}),
                         zl::test::CaseName());

} // namespace
