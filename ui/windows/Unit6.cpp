#include "ui/windows/Unit6.h"

#include "ui/accessible_tree.h"
#include "ui/fixed_size_window.h"
#include "ui/form_fonts.h"
#include "ui/window_placement.h"
#include "ui_Unit6.h"

#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QWindow>

namespace {

// The window's outer width, frame included, whatever size the user drags it to.
constexpr int kOuterWidth = 646;

} // namespace

TForm6::TForm6(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm6>())
{
    m_ui->setupUi(this);
    zl::setFormFaces(*this);
    // Where the picture does not reach, the window shows the scroll-bar colour. Qt has no
    // role of that name; the button colour is the one the classic scroll-bar track takes.
    m_ui->scrollArea->viewport()->setBackgroundRole(QPalette::Button);
    m_ui->scrollArea->viewport()->setAutoFillBackground(true);
    // The page scrolls by keys as soon as the window is shown: the scroll area takes the
    // arrows and the page keys, this window Home and End, which the area leaves alone.
    m_ui->scrollArea->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_ui->scrollArea);
    zl::setAccessibleRole(*this, QAccessible::Window);
    // The scrolled page, which takes the focus, reads as a page of text: its description
    // holds the text.
    zl::setAccessibleRole(*m_ui->scrollArea, QAccessible::Document);
    zl::refuseMaximise(*this);
    nameScrollBars();
}

void TForm6::nameScrollBars()
{
    m_ui->scrollArea->verticalScrollBar()->setAccessibleName(tr("Прокрутка сторінки"));
    m_ui->scrollArea->horizontalScrollBar()->setAccessibleName(tr("Прокрутка сторінки вбік"));
}

// The page read out where the focus is, the scrolled page, and with the picture; a page
// whose picture carries no text says so.
void TForm6::describePage()
{
    const QString said = m_pageText.trimmed().isEmpty() ? tr("Текст сторінки недоступний.") : m_pageText;
    m_ui->scrollArea->setAccessibleDescription(said);
    m_ui->Image1->setAccessibleDescription(said);
}

// What assistive technology hears follows the language; the window's caption stays.
void TForm6::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        nameScrollBars();
        describePage();
    }
    QWidget::changeEvent(event);
}

TForm6::~TForm6() = default;

void TForm6::setPicture(QImage picture, const QString& file, const QString& text)
{
    m_pictureFile = file;
    m_pageText = text;
    describePage();
    const QSize size = picture.size();
    // The decoder writes Format_RGB32, which a raster pixmap on a 24- or 32-bit screen keeps
    // as it is: moved in, the pixmap shares the decoded pixels instead of copying them.
    m_ui->Image1->setPixmap(QPixmap::fromImage(std::move(picture)));
    m_ui->Image1->resize(size);
    // A new page opens at its top, not at the place the last one was scrolled to.
    m_ui->scrollArea->verticalScrollBar()->setValue(0);
}

void TForm6::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = m_ui->scrollArea->verticalScrollBar();
    if (event->key() == Qt::Key_Escape) {
        close();
    } else if (event->key() == Qt::Key_Home) {
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (event->key() == Qt::Key_End) {
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
    } else {
        QWidget::keyPressEvent(event);
    }
}

void TForm6::releasePicture()
{
    // Drops the label's pixmap together with the copies it caches for painting.
    m_ui->Image1->clear();
}

// The window system puts its frame round the window after the first sizing (an X11 window
// manager, or Qt's own title bar on Wayland) and tells the widget nothing of it; by the
// time the window is first on the screen, the frame and so the outer width are known.
bool TForm6::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) FormResize();
    return QWidget::eventFilter(watched, event);
}

void TForm6::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm6::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (windowHandle() != m_watchedHandle) {
        m_watchedHandle = windowHandle();
        m_watchedHandle->installEventFilter(this);
    }
    if (m_placed) return;
    m_placed = true;
    zl::centreOnScreen(this);
}

void TForm6::FormResize()
{
    // A maximised window has the size the window system gave it. That is the fixed width
    // already where the window manager keeps to the limits below (X11); a Wayland
    // compositor gives the whole screen, and the window asks to be restored at once
    // (refuseMaximise). A resize now would take the window out of the maximised state
    // at its old place, its bottom below the screen, or end the Wayland connection.
    const QWindow* handle = windowHandle();
    if (isMaximized() || (handle != nullptr && (handle->windowStates() & Qt::WindowMaximized))) return;
    // The frame is known only once the platform has decorated the window; before that, and
    // on platforms without decorations, the outer width is the widget's own.
    const int frame = frameGeometry().width() - width();
    const int fixedWidth = kOuterWidth - frame;
    // The width is also the least and the greatest the window may take, so that the window
    // manager keeps it: a side dragged stays put, and a maximised window fills the height.
    // The resize below raises this event once more; it then finds the width right and
    // stops, so the rule never loops. resize() keeps the left edge.
    if (minimumWidth() != fixedWidth || maximumWidth() != fixedWidth) {
        setMinimumWidth(fixedWidth);
        setMaximumWidth(fixedWidth);
    }
    if (width() != fixedWidth) resize(fixedWidth, height());
}
