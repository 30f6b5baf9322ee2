#pragma once

#include <QLabel>

// A label that stands for a web link: it takes the keyboard focus by Tab (not by a click,
// which opens it), shows that focus with a dotted frame, and is activated by Enter or
// Return. A screen reader finds it as a link it can press, named by its text and described
// by the label whose buddy it is.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // What Enter does, and a screen reader's press.
    void activate() { emit activated(); }

signals:
    void activated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
