/*
 * Draws a 4 by 4 grid of colours with one foreground and one background choice, and describes both
 * to screen readers. Mouse presses, arrow keys and the accessible press action all end in select,
 * which stores the cell, asks for a repaint, notifies assistive technology and emits changed. The
 * cells are not widgets, so the second half of the code gives each one an accessible interface
 * that asks the grid for its text, place and state. Cells are numbered from 0 to 15, row by row,
 * and the same number is the accessible child index.
 */
#include "ui/widgets/color_grid.h"

#include "geometry/profile.h"
#include "ui/picture/qt_colour.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <array>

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
    // Whole-number division leaves a strip outside the cells: at a width of 103 each column is 25
    // wide, and the last 3 pixels belong to none. Cell 6 falls in column 2 of row 1.
    const int w = width() / kColumns;
    const int h = height() / kRows;
    return {(cell % kColumns) * w, (cell / kColumns) * h, w, h};
}

// Tests the same rectangles that are painted, and gives -1 for a point in the leftover strip.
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

// The accessible press action comes in here; a number outside 0 to 15 is ignored.
void ColorGrid::chooseForeground(int cell)
{
    if (cell >= 0 && cell < kCells) select(m_foreground, cell);
}

// The arrow keys move the foreground selection to the next cell within its row (left,
// right) or its column (up, down), stopping at the grid's edge.
void ColorGrid::keyPressEvent(QKeyEvent* event)
{
    const int column = m_foreground % kColumns;
    const int row = m_foreground / kColumns;
    int cell = m_foreground;
    // At an edge the cell stays as it was, and select then does nothing. From cell 7 (column 3,
    // row 1) Right stays at 7, while Down gives 11.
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
    // The dotted frame depends on the focus, so gaining or losing it needs a repaint.
    update();
    // Qt tells assistive technology of the grid's focus once this event is done; the cell
    // comes after it, so that a screen reader goes on to say the cell.
    QMetaObject::invokeMethod(this, &ColorGrid::announceFocusedCell, Qt::QueuedConnection);
}

void ColorGrid::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// The reference is to one of the two stored choices, so one path serves both. Choosing the same
// cell again emits no signal.
void ColorGrid::select(int& selection, int cell)
{
    if (selection == cell) return;
    const int before = selection;
    selection = cell;
    update();
    // Both cells read otherwise now: one has lost its mark, the other has taken it.
    for (const int c : {before, cell}) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        renamed.setChild(c);
        QAccessible::updateAccessibility(&renamed);
    }
    // The address tells which choice was passed. Accessible focus follows the foreground cell
    // only, so a new background is not announced as focus.
    if (&selection == &m_foreground) announceFocusedCell();
    emit changed();
}

void ColorGrid::announceFocusedCell()
{
    // The queued call from focusInEvent may run after the focus has gone elsewhere.
    if (!hasFocus()) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(m_foreground);
    QAccessible::updateAccessibility(&focus);
}

void ColorGrid::setCellNames(const QStringList& colours, const QString& foreground, const QString& background)
{
    m_colourNames = colours;
    m_foregroundMark = foreground;
    m_backgroundMark = background;
    for (int cell = 0; cell < kCells; ++cell) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        renamed.setChild(cell);
        QAccessible::updateAccessibility(&renamed);
    }
}

QString ColorGrid::cellText(int cell) const
{
    // A cell beyond the end of the name list gets an empty name. A cell holding both choices reads
    // as its colour, the foreground mark, then the background mark, parted by commas.
    QString text = m_colourNames.value(cell);
    if (cell == m_foreground) text += QStringLiteral(", ") + m_foregroundMark;
    if (cell == m_background) text += QStringLiteral(", ") + m_backgroundMark;
    return text;
}

void ColorGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int cell = 0; cell < kCells; ++cell) {
        const QRect r = cellRect(cell).adjusted(1, 1, -1, -1);
        const QColor c = shownColour(cell);
        p.fillRect(r, c);
        p.setPen(Qt::gray);
        // A one-pixel pen draws a rectangle one pixel wider and taller than its size, hence the -1
        // to stay within the fill.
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

namespace {

// One cell of the grid: no widget of its own, so its interface is made and owned here.
class ColorCellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ColorCellAccessible(ColorGrid* grid, int cell) : m_grid(grid), m_cell(cell) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast comes before the change to void*: with two base classes the action part has its
        // own address, and Qt casts the pointer straight back to that type.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && m_grid) m_grid->chooseForeground(m_cell);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    bool isValid() const override { return !m_grid.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_grid.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && m_grid ? m_grid->cellText(m_cell) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_grid) return {};
        const QRect r = m_grid->cellRect(m_cell);
        // Accessible rectangles are in screen coordinates.
        return {m_grid->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_grid) return s;
        s.invisible = !m_grid->isVisible();
        s.selectable = true;
        s.selected = m_cell == m_grid->foregroundIndex();
        s.focusable = true;
        s.focused = s.selected && m_grid->hasFocus();
        return s;
    }

private:
    // Becomes null when the grid is destroyed, so an interface that outlives it reports itself
    // invalid instead of reaching a dead widget.
    QPointer<ColorGrid> m_grid;
    int m_cell;
};

class ColorGridAccessible : public QAccessibleWidget {
public:
    explicit ColorGridAccessible(ColorGrid* grid) : QAccessibleWidget(grid, QAccessible::List) {}

    // The cell interfaces have no QObject whose end would remove them from Qt's registry, so they
    // are deleted here by id. An id of 0 marks a cell that was never asked for.
    ~ColorGridAccessible() override
    {
        for (const QAccessible::Id id : m_cellIds) {
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return kCells; }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= kCells) return nullptr;
        // Made on the first request and kept by id, so later requests for the cell return the same
        // interface.
        QAccessible::Id& id = m_cellIds[static_cast<std::size_t>(index)];
        if (id == 0) id = QAccessible::registerAccessibleInterface(new ColorCellAccessible(grid(), index));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int cell = 0; cell < kCells; ++cell) {
            // Cells without an id are passed over, not created: an interface never handed out
            // cannot be the one sought.
            if (m_cellIds[static_cast<std::size_t>(cell)] != 0
                && QAccessible::accessibleInterface(m_cellIds[static_cast<std::size_t>(cell)]) == child) {
                return cell;
            }
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int cell = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
        return cell < 0 ? nullptr : child(cell);
    }

    QAccessibleInterface* focusChild() const override
    {
        return grid()->hasFocus() ? child(grid()->foregroundIndex()) : nullptr;
    }

private:
    ColorGrid* grid() const { return static_cast<ColorGrid*>(widget()); }

    // Mutable because child, a const method, fills it in.
    mutable std::array<QAccessible::Id, kCells> m_cellIds{};
};

} // namespace

QAccessibleInterface* accessibleColorGrid(const QString& className, QObject* object)
{
    // Null tells Qt that this factory does not serve the class. The name check is also what the
    // cast below relies on.
    if (className != QLatin1String("ColorGrid")) return nullptr;
    return new ColorGridAccessible(static_cast<ColorGrid*>(object));
}
