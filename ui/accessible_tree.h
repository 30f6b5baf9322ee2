#pragma once

#include <QAccessible>
#include <QString>

class QLabel;
class QWidget;

// What the accessibility tree, and so a screen reader, shows of a widget beyond what Qt
// gives it by itself: the role of a plain window or panel, whether a decoration is in the
// tree at all, and a read-out's value said together with its caption.
namespace zl {

// Our own interfaces for what assistive technology (AT-SPI, UI Automation) sees of the
// program: the containers and windows below and the widgets of ui/widgets. Qt asks the
// factory installed last first, so this is called once, after the application object has
// installed Qt's own; the functions below call it too, should no application have.
void installAccessibleInterfaces();

// Leaves a widget that is only drawn (a bevel, the background picture) out of the tree a
// screen reader walks: it is no child of its parent there, and reads as invisible should
// anything reach it. Called before the window is first shown.
void hideFromAccessibility(QWidget& decoration);

// A window made of a plain QWidget reads as a window (a dialog with Qt::Dialog), where Qt
// gives it the role of a filler.
void presentAsWindow(QWidget& window);

// A widget that paints a picture reads as one, with the name and description it is given.
void presentAsPicture(QWidget& picture);

// Gives a window or panel of ours the role it plays. Qt has no role of its own for a plain
// QWidget, QFrame or QScrollArea: a screen reader hears a nameless filler, or "рамка" for a
// frame. Only for such plain containers; a widget of a kind Qt knows keeps Qt's interface.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

// What a read-out says: its caption without the closing colon, then its value,
// "Всього запитань: 3" for the caption "Всього запитань:" and the value "3". An empty
// value says nothing, since the read-out shows nothing.
[[nodiscard]] QString captionedValue(const QString& caption, const QString& value);

// Names a read-out label by its caption and its value, as captionedValue says them; the
// caption is tied to it as its label in the form (its buddy). An empty value leaves the
// read-out nameless, as it is blank on the screen.
void nameReadout(QLabel& readout, const QString& caption, const QString& value);

} // namespace zl
