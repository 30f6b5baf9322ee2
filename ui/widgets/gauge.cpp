/*
 * Turns a progress value held within the range into a whole percentage, which sets both the bar's
 * width and the printed figure.
 */
#include "ui/widgets/gauge.h"

#include <QPainter>

#include <algorithm>

Gauge::Gauge(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::ArrowCursor);
}

void Gauge::setProgress(int value)
{
    const int clamped = std::clamp(value, m_min, m_max);
    if (clamped == m_progress) return;
    m_progress = clamped;
    update();
}

int Gauge::percentDone() const
{
    // Widened before multiplying so that a large range cannot overflow; the division drops the
    // fraction and needs m_max above m_min.
    return static_cast<int>(static_cast<long long>(m_progress - m_min) * 100 / (m_max - m_min));
}

void Gauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    p.fillRect(inner, m_backColour);
    QRect bar = inner;
    bar.setWidth(inner.width() * percentDone() / 100);
    p.fillRect(bar, m_foreColour);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    // The percentage reads black over the empty part and white over the bar.
    const QString text = QString::number(percentDone()) + QLatin1Char('%');
    p.setClipRect(inner);
    p.drawText(inner, Qt::AlignCenter, text);
    // The same text again, clipped to the bar, so a digit crossed by the bar's edge changes colour
    // there.
    p.setClipRect(bar);
    p.setPen(Qt::white);
    p.drawText(inner, Qt::AlignCenter, text);
}
