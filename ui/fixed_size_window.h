#pragma once

class QWidget;

namespace zl {

// Keeps a window of fixed size, or of fixed width or height, out of the maximised state
// on Wayland. There Qt draws the title bar itself and offers maximise on every window,
// whatever its flags, and a compositor such as weston ends the program's connection when
// a maximised window does not take the whole size it was given. Such a window therefore
// lets go of its fixed size while the compositor holds it maximised, asks at once to be
// restored, and takes its fixed size again once restored: the pupil sees it flicker and
// stay as it was. Elsewhere the window manager offers no maximise to a window it cannot
// resize, and this does nothing.
void refuseMaximise(QWidget& window);

} // namespace zl
