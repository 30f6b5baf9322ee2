#include "ui/window_placement.h"

#include <algorithm>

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

QPoint placeCoveringLeast(const QRect& area, const QSize& size, const QRect& keepVisible)
{
    const int left = area.left();
    const int top = area.top();
    const int right = std::max(left, area.right() + 1 - size.width());
    const int bottom = std::max(top, area.bottom() + 1 - size.height());
    const auto within = [&](int x, int y) { return QPoint(std::clamp(x, left, right), std::clamp(y, top, bottom)); };
    const int middleX = (left + right) / 2;
    const int middleY = (top + bottom) / 2;
    const QPoint candidates[] = {
        within(right, top), within(right, middleY), within(right, bottom),
        within(left, top), within(left, middleY), within(left, bottom),
        within(middleX, bottom), within(middleX, top),
        within(keepVisible.right() + 1, middleY), within(keepVisible.left() - size.width(), middleY),
        within(middleX, keepVisible.bottom() + 1), within(middleX, keepVisible.top() - size.height()),
    };
    QPoint best = candidates[0];
    long long least = -1;
    for (const QPoint& c : candidates) {
        const QRect covered = QRect(c, size).intersected(keepVisible);
        const long long overlap = covered.isEmpty() ? 0 : static_cast<long long>(covered.width()) * covered.height();
        if (least < 0 || overlap < least) {
            least = overlap;
            best = c;
        }
    }
    return best;
}

} // namespace zl
