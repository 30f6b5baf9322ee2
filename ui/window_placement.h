#pragma once

class QScreen;
class QWidget;

namespace zl {

// The screen the window is on, or the primary screen; none on a system without screens.
const QScreen* screenOf(const QWidget* window);

// Puts a top-level window in the middle of the screen's work area.
void centreOnScreen(QWidget* window);

} // namespace zl
