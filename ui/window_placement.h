#pragma once

class QWidget;

namespace zl {

// Puts a top-level window in the middle of the screen's work area.
void centreOnScreen(QWidget* window);

} // namespace zl
