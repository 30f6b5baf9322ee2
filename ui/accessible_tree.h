#pragma once

class QWidget;

namespace zl {

// Our own interfaces for what assistive technology (AT-SPI, UI Automation) sees of the
// program: the containers and windows below and the widgets of ui/widgets. Qt asks the
// factory installed last first, so this is called once, after the application object has
// installed Qt's own.
void installAccessibleInterfaces();

// Leaves a widget that is only drawn (a bevel, the background picture) out of the tree a
// screen reader walks: it is no child of its parent there. Called before the window is
// first shown.
void hideFromAccessibility(QWidget& decoration);

// A window made of a plain QWidget reads as a window (a dialog with Qt::Dialog), where Qt
// gives it the role of a filler.
void presentAsWindow(QWidget& window);

// A widget that paints a picture reads as one, with the name and description it is given.
void presentAsPicture(QWidget& picture);

} // namespace zl
