#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace zl {

// The screen the window is on, or the primary screen; none on a system without screens.
const QScreen* screenOf(const QWidget* window);

// Puts a top-level window in the middle of the screen's work area.
void centreOnScreen(QWidget* window);

// Where a window of `size` lies within `area` covering least of `keepVisible`: of the
// positions against each edge and corner of the area and beside each side of
// `keepVisible`, the one whose overlap with it is smallest (the first such, in that order).
[[nodiscard]] QPoint placeCoveringLeast(const QRect& area, const QSize& size, const QRect& keepVisible);

// Makes a window visible, in front of the other windows and active, as a command that
// opens it must, also when it is already open behind another window. Its content and
// state stay as they are. Where the platform lets no window raise itself (Wayland, when the
// compositor gives the program no activation token), an open window that is not the
// active one is hidden and shown again, which brings a window forward on every compositor.
void bringToFront(QWidget* window);

// Makes a window visible, raised and active where the platform allows, and never hides it
// to do so: for a window whose showing starts its work afresh (the test window).
void showRaised(QWidget* window);

// Makes `window` belong to `owner`: the window system keeps it above its owner (transient
// for it: WM_TRANSIENT_FOR on X11, the toplevel's parent on Wayland) and gives it no
// taskbar entry of its own. It stays non-modal and keeps its title bar and boxes. It
// becomes the owner's Qt child, so the owner destroys it: nothing else may.
void setOwner(QWidget& window, QWidget& owner);

} // namespace zl
