#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

// What the X server and its window manager show of the program's windows, read back with
// xprop, and a pupil's pointer, moved and clicked with xdotool.
namespace desktop {

// The title the window manager shows for a top-level window.
QString shownTitle(const QWidget* window);

// The managed windows from the bottom of the stack to the top.
std::vector<WId> stackingOrder();

// True when both windows are managed and `upper` is stacked above `lower`.
bool isAbove(const QWidget* upper, const QWidget* lower);

// The window that has the input focus, as the window manager announces it.
WId activeWindow();

// The window that `window` is transient for (its WM_TRANSIENT_FOR), or 0.
WId transientFor(const QWidget* window);

// Whether the window manager holds the window maximised (both ways), as it announces it.
bool isMaximised(const QWidget* window);

// Where the window and its frame, title bar included, lie on the screen, as the X server
// has them now: the client window's place widened by the frame the manager announces.
QRect frameOnScreen(const QWidget* window);

// The atoms of a window's _NET_WM_STATE (its states, "_NET_WM_STATE_MAXIMIZED_VERT") and
// of its _NET_WM_ALLOWED_ACTIONS (what the window manager offers, "_NET_WM_ACTION_MAXIMIZE_HORZ").
QStringList windowStates(const QWidget* window);
QStringList allowedActions(const QWidget* window);

// Moves the pointer to a point of the screen and clicks the left button there.
void clickAt(QPoint global);

} // namespace desktop
