#pragma once

#include "geometry/body_measures.h"
#include "geometry/geometry_state.h"
#include "geometry/view_turn.h"
#include "lang/language_file.h"
#include "ui/windows/own_menus.h"
#include "ui/windows/work_files.h"

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <memory>

class QAbstractButton;
class QPagedPaintDevice;

namespace Ui {
class TForm2;
}

namespace zl {
class ImageSurface;
}

class MainAccessibility;
class MainReadouts;
class MainCaptions;
class MeasuresWindow;
class SolidWindow;
class TForm3;
class TForm4;
class TForm6;

namespace zl {
struct TextbookPage;
}

// The pupil's working window: the drawing surface, the tools, the read-outs, the turning
// scroll bars and the menu. Every handler routes one event to the geometry, the language
// loader or another window.
class TForm2 : public QMainWindow {
    Q_OBJECT
public:
    // The language file and the textbook's pictures are read from `contentDirectory`; an
    // empty one is the working directory.
    explicit TForm2(std::filesystem::path contentDirectory = {}, QWidget* parent = nullptr);
    ~TForm2() override;

    // The windows that the menu shows. A command whose window is not given does nothing.
    void setWindows(TForm3* about, TForm4* test, TForm6* textbook);
    // The window of the "Обчислення" menu, which follows every command that changes the body.
    void setMeasuresWindow(MeasuresWindow* measures);

    // Shows the window maximised over the work area of its screen.
    void showMaximizedOnWorkArea();

    // Puts the work of the file on the surface, or shows in the error box why it cannot
    // and changes nothing. The file is then the one "Зберегти" saves into.
    void openWork(const std::filesystem::path& file);
    // Saves the work on the surface into the file, or shows in the error box why it cannot.
    void saveWork(const std::filesystem::path& file);
    // The surface's picture into the file, as PNG, PDF or SVG by its extension.
    void exportPictureTo(const std::filesystem::path& file);
    // The solid view, made and shown as "Вигляд" → "Тіло в об'ємі" shows it.
    [[nodiscard]] SolidWindow* solidWindow() const { return m_solidWindow; }
    // The work's page: its picture, its points and its measures.
    void printWork(QPagedPaintDevice& page);

    [[nodiscard]] zl::GeometryState& geometry() { return *m_geometry; }
    [[nodiscard]] const zl::ImageSurface& surface() const { return *m_surface; }
    [[nodiscard]] const zl::LanguageState& language() const { return m_language; }

signals:
    // The window has closed, in any way: its close box, "Вихід", the window manager.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The program's own words follow the language of the catalogue: the menus beside the
    // form's, the work's items and what assistive technology hears. The 24 captions of the
    // language file are left to it.
    void changeEvent(QEvent* event) override;

private slots:
    void FormCreate();
    void Image1MouseDown(int x, int y);
    void Image1MouseMove(int x, int y);
    void ColorGrid1Change();
    void xpButton3Click();
    void xpButton4Click();
    void xpButton5Click();
    void xpButton10Click();
    void xpButton11Click();
    void xpButton13Click();
    void xpButton14Click();
    void xpButton15Click();
    void xpButton16Click();
    void xpButton17Click();
    void ScrollBar1Scroll(int position);
    void ScrollBar2Scroll(int position);
    void ScrollBar3Scroll(int position);
    void N2Click();
    void N6Click();
    void N7Click();
    void N8Click();
    void xpCheckBox1Click();
    void xpCheckBox2Click();
    void xpCheckBox3Click();
    void N16Click();
    void N21Click();
    void N31Click();
    void N19Click();
    void N18Click();
    void N20Click();
    void N9Click();
    void showMeasures();
    void showSolidBody();
    void openWorkClick();
    void saveWorkClick();
    void saveWorkAsClick();
    void exportPictureClick();
    void printClick();

private:
    void LoadLanguage(const char* LanguageCode);
    // 0 Ukrainian, 1 Russian, 2 English: the order of the check boxes.
    void chooseLanguage(int language);
    void retranslateOwnWords();
    void checkBoxClicked(int language);
    [[nodiscard]] std::array<QAbstractButton*, 3> checkBoxes() const;
    void showTestWindow(int testNumber);
    void showTextbookPage(const zl::TextbookPage& page);
    void refreshSurface();
    // The windows of the work that are open follow it; a hidden one is brought up to date
    // when shown.
    void updateWorkWindows();

    std::unique_ptr<Ui::TForm2> m_ui;
    std::unique_ptr<zl::GeometryState> m_geometry;
    std::unique_ptr<zl::ImageSurface> m_surface;
    // The way every turn goes through the tables: the widest this processor has, chosen once.
    const zl::TurnPath m_turnPath = zl::widestTurnPath();
    std::unique_ptr<MainAccessibility> m_accessibility;
    std::unique_ptr<MainReadouts> m_readouts;
    std::unique_ptr<MainCaptions> m_captions;
    zl::LanguageState m_language;
    std::filesystem::path m_contentDirectory;
    TForm3* m_aboutWindow = nullptr;
    TForm4* m_testWindow = nullptr;
    TForm6* m_textbookWindow = nullptr;
    OwnMenus m_ownMenus;
    QAction* m_snapToGrid = nullptr;   // "Опції" → "Прив'язка до сітки"
    WorkFileMenu m_workFileMenu;
    std::filesystem::path m_workFile;   // the file opened or saved last
    MeasuresWindow* m_measuresWindow = nullptr;
    SolidWindow* m_solidWindow = nullptr;   // made at its first showing, a child of this window
};
