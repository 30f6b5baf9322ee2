#pragma once

class QWidget;

namespace zl {

// A window whose one size is the work area (it opens maximised over it and offers no
// maximise box) stays maximised when the window manager restores it. Restored, it would
// go back to the geometry it was maximised from, which for such a window puts the client
// area at the top of the work area and the title bar above the screen, out of reach; and
// the frame a manager gives a restored window is not known in time to fit it in instead.
void stayMaximisedWhenRestored(QWidget& window);

} // namespace zl
