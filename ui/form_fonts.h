#pragma once

namespace zl {

// The forms name the Windows faces they were laid out with. Where such a face is not
// installed, its text is set in a free face with the same letter widths, so that every
// caption keeps the room the layout gives it: MS Sans Serif and Arial in Liberation Sans,
// Times New Roman in Liberation Serif, and the narrow bitmap face Small Fonts in
// Liberation Sans Narrow. Where the Windows face is installed, it is used itself.
void substituteFormFonts();

} // namespace zl
