#pragma once

#include <QColor>
#include <QWidget>

// The 4 x 4 grid of the sixteen standard colours. The left button moves the foreground
// selection, the right button the background one, and the arrow keys move the foreground
// selection cell by cell; `changed` is reported only when a selection moves to another cell.
class ColorGrid : public QWidget {
    Q_OBJECT
public:
    explicit ColorGrid(QWidget* parent = nullptr);

    [[nodiscard]] int foregroundIndex() const { return m_foreground; }
    [[nodiscard]] int backgroundIndex() const { return m_background; }
    // The cell under a point of the widget, or -1.
    [[nodiscard]] int cellAt(const QPoint& pos) const;
    [[nodiscard]] QRect cellRect(int cell) const;

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void select(int& selection, int cell);

    int m_foreground = 0;
    int m_background = 15;
};
