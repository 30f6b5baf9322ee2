#pragma once

class QWidget;

namespace zl {

// The forms name the Windows faces they were laid out with. Their text is set in free faces
// with the same letter widths, on every system, so that every caption keeps the room the
// layout gives it and no face of the system's decides the layout: MS Sans Serif and Arial
// in Liberation Sans, Times New Roman in Liberation Serif, and the narrow bitmap face Small
// Fonts in Liberation Sans Narrow.

// Adds the faces that ship beside the program (the folder "fonts" next to it, as on
// Windows) to those the system has, and makes every Windows face of the forms stand for
// its free face wherever text names it.
void prepareFormFaces();

// Sets every control of a window whose font names a Windows face in that face's free face.
// Each window does so right after its form is set up, before any text is measured.
void setFormFaces(QWidget& window);

} // namespace zl
