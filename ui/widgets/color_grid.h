#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

class QAccessibleInterface;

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
    // Moves the foreground selection to a cell, as a press of the left button there does.
    void chooseForeground(int cell);

    // What assistive technology says of the cells: the colours' names cell by cell, and
    // the words that mark the cell of the foreground and of the background selection.
    void setCellNames(const QStringList& colours, const QString& foreground, const QString& background);
    // A cell's colour with the marks of the selections it holds: "червоний, колір фону".
    [[nodiscard]] QString cellText(int cell) const;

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
    void announceFocusedCell();

    int m_foreground = 0;
    int m_background = 15;
    QStringList m_colourNames;
    QString m_foregroundMark;
    QString m_backgroundMark;
};

// The grid as assistive technology sees it: a list of its 16 cells, each named by
// cellText(), the foreground cell selected, and, while the grid has the focus, focused.
// A cell's Press action chooses it as the left button does.
QAccessibleInterface* accessibleColorGrid(const QString& className, QObject* object);
