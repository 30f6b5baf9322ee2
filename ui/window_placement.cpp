#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zl {

const QScreen* screenOf(const QWidget* window)
{
    return window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (screen == nullptr) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

namespace {

// Wayland compositors refuse a window that raises or activates itself without a token;
// weston, for one, gives none.
bool platformRaisesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

void bringToFront(QWidget* window)
{
    if (window->isVisible() && !window->isActiveWindow() && !platformRaisesWindows()) {
        window->hide();
    }
    showRaised(window);
}

void showRaised(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void setOwner(QWidget& window, QWidget& owner)
{
    // X11 window managers keep a window above its owner only when it is of a type that has
    // one (a dialog or a tool window), never a plain one: a plain window becomes a dialog
    // with the same title bar and boxes. On Wayland the type changes nothing.
    Qt::WindowFlags flags = window.windowFlags();
    if ((flags & Qt::WindowType_Mask) == Qt::Window) {
        flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog | Qt::CustomizeWindowHint;
    }
    // A top-level widget with a parent widget is transient for the parent's window; Qt
    // tells the window system so when it makes the window.
    window.setParent(&owner, flags);
}

} // namespace zl
