#include "ui/widgets/scroll_bar.h"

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
