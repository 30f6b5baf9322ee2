#include "ui/fixed_size_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zl {

namespace {

bool isFixed(const QWidget& window)
{
    return window.minimumWidth() == window.maximumWidth() || window.minimumHeight() == window.maximumHeight();
}

// Watches the window and its platform window. The steps follow the compositor's answers:
// the maximise request (the title bar's, taken at once), the maximised size, the restored
// size.
class MaximiseRefusal : public QObject {
public:
    explicit MaximiseRefusal(QWidget& window) : QObject(&window), m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window) {
            if (event->type() == QEvent::Show) watchPlatformWindow();
            else if (event->type() == QEvent::Resize) resized();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    enum class Step { None, Requested, Maximised, Restoring };

    // The platform window exists once the window is shown, and is made anew when the
    // window changes its parent.
    void watchPlatformWindow()
    {
        QWindow* handle = m_window.windowHandle();
        if (handle == nullptr || handle == m_handle) return;
        m_handle = handle;
        connect(handle, &QWindow::windowStateChanged, this, &MaximiseRefusal::stateChanged);
    }

    // The request has gone to the compositor already; the maximised size that it answers
    // with must fit, so the size limits go until the window is restored. A compositor that
    // answers with the window not maximised gets the limits back at once.
    void stateChanged(Qt::WindowState state)
    {
        if (state == Qt::WindowMaximized && m_step == Step::None && isFixed(m_window)) {
            m_minimum = m_window.minimumSize();
            m_maximum = m_window.maximumSize();
            m_step = Step::Requested;
            m_window.setMinimumSize(0, 0);
            m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else if (state == Qt::WindowNoState && m_step == Step::Requested) {
            restoreLimits();
        }
    }

    void resized()
    {
        if (m_step == Step::Requested) {
            // The maximised size has been taken. Restored from the event loop, once Qt is
            // done with the compositor's answer.
            m_step = Step::Maximised;
            QTimer::singleShot(0, &m_window, [this] {
                m_step = Step::Restoring;
                m_window.showNormal();
            });
        } else if (m_step == Step::Restoring) {
            // The compositor's answer to the restore: the window is no longer maximised.
            restoreLimits();
        }
    }

    void restoreLimits()
    {
        m_step = Step::None;
        m_window.setMinimumSize(m_minimum);
        m_window.setMaximumSize(m_maximum);
    }

    QWidget& m_window;
    QPointer<QWindow> m_handle;
    Step m_step = Step::None;
    QSize m_minimum;
    QSize m_maximum;
};

} // namespace

void refuseMaximise(QWidget& window)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    new MaximiseRefusal(window);
}

} // namespace zl
