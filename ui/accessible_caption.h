#pragma once

class QLabel;
class QString;
class QWidget;

namespace zl {

// Makes `caption` the label of `control` for assistive technology (the label-for and
// labelled-by relations), as a buddy does.
void tieCaption(QLabel& caption, QWidget& control);

// Shows a caption's text exactly as written. A label with a buddy takes an "&" in its
// text for the mark of a shortcut key, hides it and grabs the key; so while the text holds
// an "&" the caption keeps no buddy, and takes it back with the next text without one.
void setCaptionText(QLabel& caption, const QString& text);

} // namespace zl
