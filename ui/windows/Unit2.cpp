#include "ui/windows/Unit2.h"

#include "geometry/profile.h"
#include "geometry/sweep.h"
#include "geometry/view_turn.h"
#include "ui/decimal_separator.h"
#include "ui/form_fonts.h"
#include "ui/message_box.h"
#include "ui/picture/image_surface.h"
#include "ui/picture/jpeg_decoder.h"
#include "ui/restored_window.h"
#include "ui/widgets/solid_picture.h"
#include "ui/window_placement.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/main_accessibility.h"
#include "ui/windows/main_captions.h"
#include "ui/windows/main_readouts.h"
#include "ui/windows/measures_window.h"
#include "ui/windows/solid_window.h"
#include "ui/windows/picture_export.h"
#include "ui/windows/textbook.h"
#include "ui/windows/work_print.h"
#include "ui_Unit2.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QColorDialog>
#include <QGridLayout>
#include <QScreen>
#include <QScrollArea>

#include <array>
#include <optional>
#include <utility>

TForm2::TForm2(std::filesystem::path contentDirectory, QWidget* parent)
    : QMainWindow(parent),
      m_ui(std::make_unique<Ui::TForm2>()),
      m_geometry(std::make_unique<zl::GeometryState>()),
      m_surface(std::make_unique<zl::ImageSurface>()),
      m_contentDirectory(std::move(contentDirectory))
{
    m_ui->setupUi(this);
    zl::setFormFaces(*this);
    m_accessibility = std::make_unique<MainAccessibility>(*m_ui, *m_geometry);
    m_readouts = std::make_unique<MainReadouts>(*m_ui, *m_accessibility);
    m_captions = std::make_unique<MainCaptions>(*this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    zl::stayMaximisedWhenRestored(*this);

    // Bar items and the language submenu are menus; their actions carry the same names as
    // the plain items, so every item of the menu tree is an action named N1 .. N31.
    for (QMenu* menu : {m_ui->N1, m_ui->N3, m_ui->N5, m_ui->N17, m_ui->N15, m_ui->N4}) {
        menu->menuAction()->setObjectName(menu->objectName());
    }
    m_ownMenus = addOwnMenus(m_ui->MainMenu1, m_ui->N4);
    // With it on, a press adds the grid node nearest to it.
    m_snapToGrid = m_ui->N3->addAction(QString());
    m_snapToGrid->setObjectName(QStringLiteral("SnapToGridItem"));
    m_snapToGrid->setCheckable(true);
    m_workFileMenu = addWorkFileMenu(m_ui->N1, m_ui->N2);
    retranslateOwnWords();

    // The gradient fills the client area whatever its size; every other control keeps its
    // place at the top left. On a screen too small for the layout the client area scrolls,
    // so that every control stays within reach; on one large enough no scroll bar shows.
    const QSize designSize = m_ui->Image2->size();
    QWidget* content = takeCentralWidget();
    content->setMinimumSize(designSize);
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("ClientArea"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);   // the tab order runs through the controls only
    scroller->setWidgetResizable(true);
    scroller->setWidget(content);
    setCentralWidget(scroller);
    m_accessibility->nameClientArea(*scroller);
    auto* background = new QGridLayout(m_ui->centralwidget);
    background->setContentsMargins(0, 0, 0, 0);
    background->addWidget(m_ui->Image2, 0, 0);
    m_ui->Image2->lower();
    m_ui->Image2->setPixmap(QPixmap::fromImage(zl::decodeJpegFile(QStringLiteral(":/main_gradient.jpg"))));
    m_ui->Image1->setSurface(m_surface.get());

    connect(m_ui->Image1, &SurfaceView::pressed, this, &TForm2::Image1MouseDown);
    connect(m_ui->Image1, &SurfaceView::moved, this, &TForm2::Image1MouseMove);
    connect(m_ui->ColorGrid1, &ColorGrid::changed, this, &TForm2::ColorGrid1Change);
    connect(m_ui->xpButton3, &QPushButton::clicked, this, &TForm2::xpButton3Click);
    connect(m_ui->xpButton4, &QPushButton::clicked, this, &TForm2::xpButton4Click);
    connect(m_ui->xpButton5, &QPushButton::clicked, this, &TForm2::xpButton5Click);
    connect(m_ui->xpButton10, &QPushButton::clicked, this, &TForm2::xpButton10Click);
    connect(m_ui->xpButton11, &QPushButton::clicked, this, &TForm2::xpButton11Click);
    connect(m_ui->xpButton13, &QPushButton::clicked, this, &TForm2::xpButton13Click);
    connect(m_ui->xpButton14, &QPushButton::clicked, this, &TForm2::xpButton14Click);
    connect(m_ui->xpButton15, &QPushButton::clicked, this, &TForm2::xpButton15Click);
    connect(m_ui->xpButton16, &QPushButton::clicked, this, &TForm2::xpButton16Click);
    connect(m_ui->xpButton17, &QPushButton::clicked, this, &TForm2::xpButton17Click);
    // Every scroll event, also one that leaves the position where it was: the position is
    // compared with the one that the last event of any of the three bars reported.
    connect(m_ui->ScrollBar1, &ScrollBar::scrolled, this, &TForm2::ScrollBar1Scroll);
    connect(m_ui->ScrollBar2, &ScrollBar::scrolled, this, &TForm2::ScrollBar2Scroll);
    connect(m_ui->ScrollBar3, &ScrollBar::scrolled, this, &TForm2::ScrollBar3Scroll);
    connect(m_ui->N2, &QAction::triggered, this, &TForm2::N2Click);
    connect(m_ui->N6, &QAction::triggered, this, &TForm2::N6Click);
    connect(m_ui->N7, &QAction::triggered, this, &TForm2::N7Click);
    connect(m_ui->N8, &QAction::triggered, this, &TForm2::N8Click);
    connect(m_ui->xpCheckBox1, &QCheckBox::clicked, this, &TForm2::xpCheckBox1Click);
    connect(m_ui->xpCheckBox2, &QCheckBox::clicked, this, &TForm2::xpCheckBox2Click);
    connect(m_ui->xpCheckBox3, &QCheckBox::clicked, this, &TForm2::xpCheckBox3Click);
    connect(m_ui->N16, &QAction::triggered, this, &TForm2::N16Click);
    connect(m_ui->N21, &QAction::triggered, this, &TForm2::N21Click);
    connect(m_ui->N31, &QAction::triggered, this, &TForm2::N31Click);
    connect(m_ui->N19, &QAction::triggered, this, &TForm2::N19Click);
    connect(m_ui->N18, &QAction::triggered, this, &TForm2::N18Click);
    connect(m_ui->N20, &QAction::triggered, this, &TForm2::N20Click);
    connect(m_ui->N9, &QAction::triggered, this, &TForm2::N9Click);
    connect(m_ownMenus.bodyMeasures, &QAction::triggered, this, &TForm2::showMeasures);
    connect(m_ownMenus.solidBody, &QAction::triggered, this, &TForm2::showSolidBody);
    connect(m_workFileMenu.open, &QAction::triggered, this, &TForm2::openWorkClick);
    connect(m_workFileMenu.save, &QAction::triggered, this, &TForm2::saveWorkClick);
    connect(m_workFileMenu.saveAs, &QAction::triggered, this, &TForm2::saveWorkAsClick);
    connect(m_workFileMenu.exportPicture, &QAction::triggered, this, &TForm2::exportPictureClick);
    connect(m_workFileMenu.print, &QAction::triggered, this, &TForm2::printClick);

    // A language file that cannot be read stops the creation steps where it failed; the
    // window is created all the same.
    zl::reportErrors([this] { FormCreate(); });
}

TForm2::~TForm2() = default;

void TForm2::setWindows(TForm3* about, TForm4* test, TForm6* textbook)
{
    m_aboutWindow = about;
    m_testWindow = test;
    m_textbookWindow = textbook;
}

void TForm2::setMeasuresWindow(MeasuresWindow* measures) { m_measuresWindow = measures; }

void TForm2::FormCreate()
{
    auto& s = *m_geometry;
    s.StepAngle = zl::kStartStepAngle;
    zl::showStepAngle(s, *m_readouts, zl::decimalSeparator());
    m_ui->xpButton15->hide();
    m_ui->xpButton16->hide();
    m_ui->xpButton17->hide();
    m_readouts->show(zl::Readout::BodyVertexCount, "0");
    zl::ResetSurface(s, *m_surface);
    refreshSurface();
    LoadLanguage("Ukr");
    zl::resetAtCreation(s, *m_readouts);
}

void TForm2::showMaximizedOnWorkArea()
{
    // Filling the work area first keeps the window there where no window manager
    // maximises it. The screen is the one the window is on, which need not be the primary.
    if (const QScreen* screen = zl::screenOf(this)) {
        setGeometry(screen->availableGeometry());
    }
    showMaximized();
}

void TForm2::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateOwnWords();
    QMainWindow::changeEvent(event);
}

void TForm2::retranslateOwnWords()
{
    retranslateOwnMenus(m_ownMenus);
    retranslateWorkFileMenu(m_workFileMenu);
    m_snapToGrid->setText(tr("Прив'язка до сітки"));
    m_accessibility->retranslate();
}

void TForm2::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) emit closed();
}

// Every change of the picture comes here; what a screen reader says of it changes with it.
void TForm2::refreshSurface()
{
    m_ui->Image1->update();
    m_accessibility->describeSurface();
}

void TForm2::LoadLanguage(const char* LanguageCode)
{
    zl::LoadLanguage(LanguageCode, m_language, *m_captions, m_contentDirectory / zl::kLanguageFileName);
}

void TForm2::Image1MouseDown(int x, int y)
{
    if (m_snapToGrid->isChecked()) {
        const zl::SurfacePixel node = zl::nearestGridNode(x, y, m_surface->width(), m_surface->height());
        x = node.x;
        y = node.y;
    }
    zl::AddProfilePoint(*m_geometry, *m_surface, *m_readouts, x, y);
    refreshSurface();
    updateWorkWindows();
}

// A move or a scroll event that turns nothing leaves the picture as it was: the surface is
// not repainted for it.
void TForm2::Image1MouseMove(int x, int y)
{
    if (zl::mouseMoveOverSurface(*m_geometry, *m_surface, *m_readouts, x, y, m_turnPath)) refreshSurface();
}

void TForm2::ColorGrid1Change() { zl::chooseGridColour(*m_geometry, m_ui->ColorGrid1->foregroundIndex()); }

void TForm2::xpButton3Click()
{
    zl::RevolveOX(*m_geometry, *m_surface, *m_readouts);
    refreshSurface();
    updateWorkWindows();
}

void TForm2::xpButton4Click()
{
    zl::RevolveOZ(*m_geometry, *m_surface, *m_readouts);
    refreshSurface();
    updateWorkWindows();
}

void TForm2::xpButton5Click()
{
    zl::RevolveOY(*m_geometry, *m_surface, *m_readouts);
    refreshSurface();
    updateWorkWindows();
}

void TForm2::xpButton10Click()
{
    zl::Clear(*m_geometry, *m_surface, *m_readouts);
    refreshSurface();
    updateWorkWindows();
}

void TForm2::xpButton11Click()
{
    const QColor chosen = QColorDialog::getColor(Qt::white, this);
    std::optional<zl::Colour> colour;
    if (chosen.isValid()) colour = zl::colourFromRgb(chosen.red(), chosen.green(), chosen.blue());
    zl::chooseDialogColour(*m_geometry, colour);
}

void TForm2::xpButton13Click() { zl::densityUp(*m_geometry, *m_readouts, zl::decimalSeparator()); }

void TForm2::xpButton14Click() { zl::densityDown(*m_geometry, *m_readouts, zl::decimalSeparator()); }

void TForm2::xpButton15Click()
{
    zl::TurnX(*m_geometry, *m_surface, m_turnPath);
    refreshSurface();
}

void TForm2::xpButton16Click()
{
    zl::TurnY(*m_geometry, *m_surface, m_turnPath);
    refreshSurface();
}

void TForm2::xpButton17Click()
{
    zl::TurnZ(*m_geometry, *m_surface, m_turnPath);
    refreshSurface();
}

void TForm2::ScrollBar1Scroll(int position)
{
    if (zl::scrollStep(*m_geometry, *m_surface, zl::Axis::Vertical, zl::kScrollStepXY, position, m_turnPath)) refreshSurface();
}

void TForm2::ScrollBar2Scroll(int position)
{
    if (zl::scrollStep(*m_geometry, *m_surface, zl::Axis::Horizontal, zl::kScrollStepXY, position, m_turnPath)) refreshSurface();
}

void TForm2::ScrollBar3Scroll(int position)
{
    if (zl::scrollStep(*m_geometry, *m_surface, zl::Axis::Depth, zl::kScrollStepZ, position, m_turnPath)) refreshSurface();
}

void TForm2::N2Click() { close(); }

namespace {

// The three languages in the order of the check boxes 1, 2, 3.
constexpr const char* kLanguageCodes[] = {"Ukr", "Rus", "Eng"};

} // namespace

// A language command: the menu marks, then the texts, then the check-box marks. Marks set
// from code raise no click. The program's own words change with the captions, as soon as
// the language file's section is found (MainCaptions).
void TForm2::chooseLanguage(int language)
{
    const std::array<QAction*, 3> items{m_ui->N7, m_ui->N6, m_ui->N8};
    const std::array<QAbstractButton*, 3> boxes = checkBoxes();
    zl::reportErrors([&] {
        for (int i = 0; i < 3; ++i) items[i]->setChecked(i == language);
        LoadLanguage(kLanguageCodes[language]);
        for (int i = 0; i < 3; ++i) boxes[i]->setChecked(i == language);
    });
}

// The box has already toggled its own mark when its click arrives; the other two lose
// theirs before the command, so a command stopped by an error leaves one mark.
void TForm2::checkBoxClicked(int language)
{
    const std::array<QAbstractButton*, 3> boxes = checkBoxes();
    for (int i = 0; i < 3; ++i) {
        if (i != language) boxes[i]->setChecked(false);
    }
    chooseLanguage(language);
}

std::array<QAbstractButton*, 3> TForm2::checkBoxes() const
{
    return {m_ui->xpCheckBox1, m_ui->xpCheckBox2, m_ui->xpCheckBox3};
}

void TForm2::N7Click() { chooseLanguage(0); }
void TForm2::N6Click() { chooseLanguage(1); }
void TForm2::N8Click() { chooseLanguage(2); }
void TForm2::xpCheckBox1Click() { checkBoxClicked(0); }
void TForm2::xpCheckBox2Click() { checkBoxClicked(1); }
void TForm2::xpCheckBox3Click() { checkBoxClicked(2); }

// The test under way is not disturbed: a visible test window keeps its content and only
// comes to the front; the new number is read at its next showing. It is never hidden and
// shown again for that, which would start a new run.
void TForm2::showTestWindow(int testNumber)
{
    if (m_testWindow == nullptr) return;
    m_testWindow->setTestNumber(testNumber);
    zl::showRaised(m_testWindow);
}

void TForm2::N16Click() { showTestWindow(1); }
void TForm2::N21Click() { showTestWindow(2); }
void TForm2::N31Click() { showTestWindow(3); }

void TForm2::N19Click() { showTextbookPage(zl::kTextbookPages[zl::kCylinderPage]); }

void TForm2::N18Click() { showTextbookPage(zl::kTextbookPages[zl::kConePage]); }

void TForm2::N20Click() { showTextbookPage(zl::kTextbookPages[zl::kSpherePage]); }

void TForm2::showTextbookPage(const zl::TextbookPage& page)
{
    if (m_textbookWindow == nullptr) return;
    zl::reportErrors([&] { zl::showTextbookPage(*m_textbookWindow, page, m_contentDirectory); });
}

void TForm2::N9Click()
{
    if (m_aboutWindow != nullptr) zl::bringToFront(m_aboutWindow);
}

void TForm2::showMeasures()
{
    if (m_measuresWindow == nullptr) return;
    m_measuresWindow->showBody(zl::currentWork(*m_geometry));
    // Opened, it covers as little of the surface as the screen allows; once open, it stays
    // where the pupil put it.
    if (!m_measuresWindow->isVisible()) {
        if (const QScreen* screen = zl::screenOf(this)) {
            const QRect surface(m_ui->Image1->mapToGlobal(QPoint(0, 0)), m_ui->Image1->size());
            m_measuresWindow->move(zl::placeCoveringLeast(screen->availableGeometry(),
                                                          m_measuresWindow->frameGeometry().size(), surface));
        }
    }
    zl::bringToFront(m_measuresWindow);
}

void TForm2::updateWorkWindows()
{
    if (m_measuresWindow != nullptr && m_measuresWindow->isVisible()) {
        m_measuresWindow->showBody(zl::currentWork(*m_geometry));
    }
    if (m_solidWindow != nullptr && m_solidWindow->isVisible()) m_solidWindow->showWork(zl::currentWork(*m_geometry));
}

void TForm2::showSolidBody()
{
    const bool first = m_solidWindow == nullptr;
    if (first) m_solidWindow = new SolidWindow(this);
    m_solidWindow->showWork(zl::currentWork(*m_geometry));
    if (first) {
        if (const QScreen* screen = zl::screenOf(this)) {
            // Whole on the screen, its frame included.
            const QRect room = screen->availableGeometry();
            // Before its first showing a window has no frame yet: room for a title bar.
            QSize frame = m_solidWindow->frameGeometry().size() - m_solidWindow->size();
            if (frame.height() <= 0) frame = QSize(16, 40);
            m_solidWindow->resize(m_solidWindow->size().boundedTo(room.size() - frame));
            const QRect surface(m_ui->Image1->mapToGlobal(QPoint(0, 0)), m_ui->Image1->size());
            m_solidWindow->move(zl::placeCoveringLeast(screen->availableGeometry(),
                                                       m_solidWindow->frameGeometry().size(), surface));
        }
    }
    zl::bringToFront(m_solidWindow);
}

void TForm2::openWork(const std::filesystem::path& file)
{
    zl::reportErrors([&] {
        // Read whole before anything changes: a file that cannot be read leaves the surface.
        const zl::PupilWork work = zl::readWorkFile(file);
        zl::openWork(*m_geometry, *m_surface, *m_readouts, work, zl::decimalSeparator());
        m_workFile = file;
        refreshSurface();
        updateWorkWindows();
    });
}

void TForm2::saveWork(const std::filesystem::path& file)
{
    zl::reportErrors([&] {
        writeWorkFile(file, zl::currentWork(*m_geometry));
        m_workFile = file;
    });
}

void TForm2::openWorkClick()
{
    const std::filesystem::path file = chooseWorkToOpen(this, m_workFile);
    if (!file.empty()) openWork(file);
}

void TForm2::saveWorkClick()
{
    if (m_workFile.empty()) {
        saveWorkAsClick();
    } else {
        saveWork(m_workFile);
    }
}

void TForm2::saveWorkAsClick()
{
    const std::filesystem::path file = chooseWorkToSave(this, m_workFile);
    if (!file.empty()) saveWork(file);
}

void TForm2::exportPictureTo(const std::filesystem::path& file)
{
    zl::reportErrors([&] { exportPicture(file, m_surface->image(), zl::bodyPicture(*m_geometry)); });
}

void TForm2::printWork(QPagedPaintDevice& page)
{
    const zl::PupilWork work = zl::currentWork(*m_geometry);
    // The solid as the pupil turned it, or as the view opens.
    const QImage solid = m_solidWindow != nullptr ? m_solidWindow->picture()
                                                  : solidImage(work, {}, SolidPicture::startCamera(), QSize(900, 600));
    paintWorkPage(page, zl::bodyPicture(*m_geometry), work, zl::measureBody(work.points, work.axis), solid);
}

void TForm2::exportPictureClick()
{
    const std::filesystem::path near = m_workFile.empty() ? std::filesystem::path() : m_workFile.parent_path();
    const std::filesystem::path file = choosePictureFile(this, near);
    if (!file.empty()) exportPictureTo(file);
}

void TForm2::printClick()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) zl::reportErrors([&] { printWork(printer); });
}
