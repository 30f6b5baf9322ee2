#pragma once

#include <QFont>

#include <functional>

class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QString;

// The forms were laid out in Windows faces (Times New Roman, MS Sans Serif) that may be
// missing, and a face that stands in for one may be wider and cut a text short. These fit a
// text to its control by narrowing the letters of the form's font, never its height.

// Returns `font` with its letters narrowed just enough for `fits`; a font that fits as it is
// comes back unchanged, and letters are never narrowed below 60 percent of their width.
// `fits` is asked at most eight times.
[[nodiscard]] QFont narrowedToFit(QFont font, const std::function<bool(const QFont&)>& fits);

// Whether a question fits the question field in `font`: wrapped at word boundaries (inside
// a word only when it is wider than a line) into the field inside its frame and document
// margin, less the width of the text cursor, and no taller than that room.
[[nodiscard]] bool questionFits(const QPlainTextEdit& field, const QFont& font, const QString& question);

// Whether a caption fits on one line of the button in `font`, clear of the style's button
// margin on both sides.
[[nodiscard]] bool captionFits(const QAbstractButton& button, const QFont& font, const QString& caption);

// Whether a label's own text fits on one line inside its frame in `font`.
[[nodiscard]] bool lineFits(const QLabel& label, const QFont& font);

// Puts up a caption, a question or a label's text in the form's font `designFont`,
// narrowed as far as it needs. A caption shows as it is given, every "&" included.
void setFittedCaption(QAbstractButton& button, const QFont& designFont, const QString& caption);
void setFittedQuestion(QPlainTextEdit& field, const QFont& designFont, const QString& question);
void fitLabelText(QLabel& label, const QFont& designFont);
