/*
 * Filters a window's events and, when a state change takes it from maximised to normal, queues a
 * call that maximises it again.
 */
#include "ui/restored_window.h"

#include <QEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace zl {

namespace {

class StayMaximised : public QObject {
public:
    explicit StayMaximised(QWidget& window) : QObject(&window), m_window(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::WindowStateChange) {
            const auto* change = static_cast<QWindowStateChangeEvent*>(event);
            if ((change->oldState() & Qt::WindowMaximized) && m_window.windowState() == Qt::WindowNoState) {
                // After the manager's restore is done, which this change reports.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        // The call runs later from the event loop, so the state is read again: the
                        // window may have been hidden, minimised or maximised since.
                        if (m_window.isVisible() && m_window.windowState() == Qt::WindowNoState) m_window.showMaximized();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

// The window is the filter's Qt parent and deletes it.
void stayMaximisedWhenRestored(QWidget& window) { new StayMaximised(window); }

} // namespace zl
