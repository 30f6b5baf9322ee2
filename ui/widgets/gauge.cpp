/*
 * Draws a progress value as a filled bar and presents the same value to screen readers.
 * setProgress() stores the clamped value, schedules a repaint and then sends a value-change event.
 * The painted text and the accessible text both come from percentDone(), so they agree.
 * Constructing the first gauge registers the factory that builds its accessible object.
 */
#include "ui/widgets/gauge.h"

#include <QAccessibleValueChangeEvent>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>

namespace {

// A progress bar to a screen reader: its value and range, and the percentage it shows. Its
// name is its caption's, the label whose buddy it is.
class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(Gauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result travels as void*, so the cast to this base must come first: it adjusts the
        // pointer to the second base's own address.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return Gauge::percentText(gauge()->percentDone());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return gauge()->progress(); }
    // The program alone fills the gauge.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return gauge()->maxValue(); }
    QVariant minimumValue() const override { return gauge()->minValue(); }
    QVariant minimumStepSize() const override { return 0; }

private:
    Gauge* gauge() const { return static_cast<Gauge*>(widget()); }
};

QAccessibleInterface* gaugeInterface(const QString&, QObject* object)
{
    auto* gauge = qobject_cast<Gauge*>(object);
    // Null for other objects lets Qt try its remaining factories.
    return gauge != nullptr ? new GaugeAccessible(gauge) : nullptr;
}

} // namespace

Gauge::Gauge(QWidget* parent) : QWidget(parent)
{
    // The static initialiser runs once, so further gauges don't install the factory again.
    static const bool accessible = (QAccessible::installFactory(gaugeInterface), true);
    (void)accessible;
    setCursor(Qt::ArrowCursor);
}

QString Gauge::percentText(int percent) { return QString::number(percent) + QLatin1Char('%'); }

void Gauge::setProgress(int value)
{
    const int clamped = std::clamp(value, m_min, m_max);
    // Compared after clamping: at 100, a call with 120 neither repaints nor notifies.
    if (clamped == m_progress) return;
    m_progress = clamped;
    update();
    QAccessibleValueChangeEvent changed(this, m_progress);
    QAccessible::updateAccessibility(&changed);
}

int Gauge::percentDone() const
{
    // Widened before multiplying so the product can't overflow int; the division truncates and
    // needs m_max to differ from m_min.
    return static_cast<int>(static_cast<long long>(m_progress - m_min) * 100 / (m_max - m_min));
}

void Gauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    p.fillRect(inner, m_backColour);
    QRect bar = inner;
    // An inner width of 200 at 35% gives a bar of 70 pixels.
    bar.setWidth(inner.width() * percentDone() / 100);
    p.fillRect(bar, m_foreColour);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    // The percentage reads black over the empty part and white over the bar.
    const QString text = percentText(percentDone());
    p.setClipRect(inner);
    p.drawText(inner, Qt::AlignCenter, text);
    // The second pass overdraws the same text inside the bar only, so a digit across its edge is
    // split between both colours.
    p.setClipRect(bar);
    p.setPen(Qt::white);
    p.drawText(inner, Qt::AlignCenter, text);
}
