#pragma once

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <functional>
#include <utility>

// Deals with every modal window of type T as soon as it opens: `handle` is given it and
// closes it. It polls, every `interval`, because a modal window runs its own loop inside
// the event that opened it.
template <typename T>
class ModalCloser {
public:
    explicit ModalCloser(std::function<void(T&)> handle,
                         std::chrono::milliseconds interval = std::chrono::milliseconds(5))
        : m_handle(std::move(handle))
    {
        m_timer.setInterval(interval);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) m_handle(*window);
        });
        m_timer.start();
    }

private:
    std::function<void(T&)> m_handle;
    QTimer m_timer;
};
