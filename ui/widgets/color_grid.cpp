#include "ui/widgets/color_grid.h"

#include "geometry/profile.h"
#include "ui/qt_colour.h"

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

ColorGrid::ColorGrid(QWidget* parent) : QWidget(parent) {}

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
    int& selection = event->button() == Qt::RightButton ? m_background : m_foreground;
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
    }
}
