#include "ui/widgets/color_grid.h"

#include "geometry/profile.h"
#include "ui/picture/qt_colour.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 4;
constexpr int kCells = kColumns * kRows;

// Each cell shows the colour it gives, except the last, which shows white.
QColor shownColour(int cell)
{
    if (cell == kCells - 1) return Qt::white;
    return zl::toQColor(zl::gridColour(cell));
}

} // namespace

ColorGrid::ColorGrid(QWidget* parent) : QWidget(parent)
{
    // A tab stop that a press also focuses, as the platform's grid is.
    setFocusPolicy(Qt::StrongFocus);
}

QRect ColorGrid::cellRect(int cell) const
{
    const int w = width() / kColumns;
    const int h = height() / kRows;
    return {(cell % kColumns) * w, (cell / kColumns) * h, w, h};
}

int ColorGrid::cellAt(const QPoint& pos) const
{
    for (int cell = 0; cell < kCells; ++cell) {
        if (cellRect(cell).contains(pos)) return cell;
    }
    return -1;
}

void ColorGrid::mousePressEvent(QMouseEvent* event)
{
    const int cell = cellAt(event->position().toPoint());
    if (cell < 0 || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) return;
    select(event->button() == Qt::RightButton ? m_background : m_foreground, cell);
}

// The arrow keys move the foreground selection to the next cell within its row (left,
// right) or its column (up, down), stopping at the grid's edge.
void ColorGrid::keyPressEvent(QKeyEvent* event)
{
    const int column = m_foreground % kColumns;
    const int row = m_foreground / kColumns;
    int cell = m_foreground;
    switch (event->key()) {
    case Qt::Key_Left:
        if (column > 0) cell -= 1;
        break;
    case Qt::Key_Right:
        if (column < kColumns - 1) cell += 1;
        break;
    case Qt::Key_Up:
        if (row > 0) cell -= kColumns;
        break;
    case Qt::Key_Down:
        if (row < kRows - 1) cell += kColumns;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    select(m_foreground, cell);
}

void ColorGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ColorGrid::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void ColorGrid::select(int& selection, int cell)
{
    if (selection == cell) return;
    selection = cell;
    update();
    emit changed();
}

void ColorGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int cell = 0; cell < kCells; ++cell) {
        const QRect r = cellRect(cell).adjusted(1, 1, -1, -1);
        const QColor c = shownColour(cell);
        p.fillRect(r, c);
        p.setPen(Qt::gray);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // The marks read in the colour that stands out against the cell.
        p.setPen(c.lightness() > 128 ? Qt::black : Qt::white);
        if (cell == m_foreground && cell == m_background) {
            p.drawText(r, Qt::AlignCenter, QStringLiteral("FB"));
        } else if (cell == m_foreground) {
            p.drawText(r, Qt::AlignCenter, QStringLiteral("FG"));
        } else if (cell == m_background) {
            p.drawText(r, Qt::AlignCenter, QStringLiteral("BG"));
        }
        // The cell the arrow keys move on from, marked while the grid has the focus.
        if (cell == m_foreground && hasFocus()) {
            p.setPen(QPen(p.pen().color(), 1, Qt::DotLine));
            p.drawRect(r.adjusted(2, 2, -3, -3));
        }
    }
}
