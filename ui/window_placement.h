#pragma once

class QScreen;
class QWidget;

namespace zl {

// The screen the window is on, or the primary screen; none on a system without screens.
const QScreen* screenOf(const QWidget* window);

// Puts a top-level window in the middle of the screen's work area.
void centreOnScreen(QWidget* window);

// Makes a window visible, in front of the other windows and active, as a command that
// opens it must, also when it is already open behind another window. Its content and
// state stay as they are.
void bringToFront(QWidget* window);

} // namespace zl
