#pragma once

#include <QScrollBar>

class QAccessibleInterface;

// A scroll bar that reports every scroll event with the position it leaves the bar at:
// each arrow and page step (also at the end of the range, where the position stays), each
// new position of a dragged thumb, each key and wheel step, and the end of a scroll when
// the mouse button or the key is let go. Positions set from code report nothing. It takes
// the focus by Tab and by a press, and its arrow, page, Home and End keys scroll it.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);

signals:
    void scrolled(int position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_scrolling = false;   // a press on the bar or a scroll key is held
};

// The bar as assistive technology sees it: its Increase and Decrease actions are the steps
// of its arrow keys, and a value set through it is a move of the thumb to that position;
// each is reported by `scrolled` and so turns the body. Qt's own would set the value as
// code does, which reports nothing.
QAccessibleInterface* accessibleScrollBar(const QString& className, QObject* object);
