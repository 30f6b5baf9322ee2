#include "ui/widgets/scroll_bar.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(parent)
{
    // As the platform's scroll bar: a tab stop, and a press on it gives it the focus, so its
    // keys can turn the body. Qt's own bar never takes the focus.
    setFocusPolicy(Qt::StrongFocus);
    // An action is reported after the bar has moved its slider to the new, bounded
    // position and before the value follows it.
    connect(this, &QAbstractSlider::actionTriggered, this,
            [this] { emit scrolled(sliderPosition()); });
}

void ScrollBar::mousePressEvent(QMouseEvent* event)
{
    QScrollBar::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) m_scrolling = true;
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollBar::mouseReleaseEvent(event);
    if (!m_scrolling || event->button() != Qt::LeftButton) return;
    m_scrolling = false;
    emit scrolled(value());   // the end of the scroll: the thumb may have been clicked alone
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    // Qt's scroll bar inverts its controls so that the wheel and the page keys move it the
    // natural way, and with that turns the left and right keys of a horizontal bar round.
    // Left moves the thumb left, as it does on every other scroll bar.
    const bool sideways = orientation() == Qt::Horizontal
                          && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right);
    if (sideways) {
        const bool towardsStart = (event->key() == Qt::Key_Left) != isRightToLeft();
        triggerAction(towardsStart ? SliderSingleStepSub : SliderSingleStepAdd);
        event->accept();
    } else {
        QScrollBar::keyPressEvent(event);
    }
    if (event->isAccepted()) m_scrolling = true;
}

void ScrollBar::keyReleaseEvent(QKeyEvent* event)
{
    QScrollBar::keyReleaseEvent(event);
    if (!m_scrolling || event->isAutoRepeat()) return;
    m_scrolling = false;
    emit scrolled(value());
}

void ScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    // Qt's styles draw no focus mark on a scroll bar; without one the pupil cannot see which
    // bar the keys move. A frame in the highlight colour, as a focused text field has.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

namespace {

class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ScrollBarAccessible(ScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return QString::number(bar()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->value(); }
    // As a dragged thumb: one scroll event, at the new position.
    void setCurrentValue(const QVariant& value) override { bar()->setSliderPosition(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == increaseAction()) {
            bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        } else if (actionName == decreaseAction()) {
            bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

private:
    ScrollBar* bar() const { return static_cast<ScrollBar*>(widget()); }
};

} // namespace

QAccessibleInterface* accessibleScrollBar(const QString& className, QObject* object)
{
    if (className != QLatin1String("ScrollBar")) return nullptr;
    return new ScrollBarAccessible(static_cast<ScrollBar*>(object));
}
