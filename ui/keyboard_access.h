#pragma once

#include <QObject>

namespace zl {

// The keys of both platforms' conventions that Qt leaves out here, for every window of the
// program (an application-wide event filter):
// - Enter and Return press a focused push button as Space does (press, then the click on
//   release), where Qt leaves it to the default button of a dialog;
// - F10 opens the first menu of the active window's menu bar, and closes an open menu; so
//   does Alt pressed and let go alone, where the style's menu bars do not take Alt
//   themselves. The menus need no access letters for it.
class KeyboardAccess : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_altAlone = false;   // Alt is down and no other key or button has come since
};

} // namespace zl
