#include "ui/widgets/surface_view.h"

#include "ui/picture/image_surface.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The mark around the cursor's node: a square 11 pixels wide, clear of the ring a point
// is drawn with (4 pixels across), so that a point under the cursor stays in sight.
constexpr int kMarkHalfWidth = 5;

} // namespace

SurfaceView::SurfaceView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
}

void SurfaceView::setSurface(const zl::ImageSurface* surface)
{
    m_surface = surface;
    m_cursor.reset();
    if (m_surface != nullptr) {
        m_cursor.emplace(m_surface->width(), m_surface->height());
        emit cursorMoved(m_cursor->pixel().x, m_cursor->pixel().y);
    }
    update();
}

zl::SurfacePixel SurfaceView::cursorNode() const { return m_cursor ? m_cursor->pixel() : zl::SurfacePixel{}; }

void SurfaceView::pressCursorNode()
{
    if (!m_cursor) return;
    const zl::SurfacePixel node = m_cursor->pixel();
    emit pressed(node.x, node.y);
}

QRect SurfaceView::cursorMark() const
{
    const zl::SurfacePixel node = cursorNode();
    return {node.x - kMarkHalfWidth, node.y - kMarkHalfWidth, 2 * kMarkHalfWidth + 1, 2 * kMarkHalfWidth + 1};
}

void SurfaceView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (m_surface == nullptr) {
        p.fillRect(event->rect(), Qt::black);
        return;
    }
    // One image pixel per logical pixel, whatever the screen's scale.
    p.drawImage(QPoint(0, 0), m_surface->image());
    if (hasFocus() && m_cursor) {
        // The highlight colour stands out on the black grid and from the colours a
        // profile is drawn in, as the focus frame of the scroll bars does.
        p.setPen(palette().color(QPalette::Highlight));
        p.drawRect(cursorMark().adjusted(0, 0, -1, -1));
    }
}

void SurfaceView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit pressed(p.x(), p.y());
}

void SurfaceView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit moved(p.x(), p.y());
}

void SurfaceView::keyPressEvent(QKeyEvent* event)
{
    if (!m_cursor || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    int across = 0;
    int down = 0;
    switch (event->key()) {
    case Qt::Key_Left: across = -1; break;
    case Qt::Key_Right: across = 1; break;
    case Qt::Key_Up: down = -1; break;
    case Qt::Key_Down: down = 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // One point per press, however long the key is held.
        if (!event->isAutoRepeat()) {
            pressCursorNode();
            speakCursor(true);
        }
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    const zl::SurfacePixel before = m_cursor->pixel();
    const QRect oldMark = cursorMark();
    m_cursor->move(across, down);
    const zl::SurfacePixel after = m_cursor->pixel();
    if (after.x == before.x && after.y == before.y) return;
    update(oldMark);
    update(cursorMark());
    emit cursorMoved(after.x, after.y);
    speakCursor(false);
}

// The other part of the surface takes the focus, with the node's name, and after a press
// with what is drawn.
void SurfaceView::speakCursor(bool withDrawing)
{
    if (!QAccessible::isActive() || !hasFocus()) return;
    m_spokenWithDrawing = withDrawing;
    m_spokenCursorPart = 1 - m_spokenCursorPart;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(m_spokenCursorPart);
    QAccessible::updateAccessibility(&focus);
}

void SurfaceView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update(cursorMark());
}

void SurfaceView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update(cursorMark());
}

namespace {

// The cursor's node as a screen reader follows it: a part of the surface that takes the
// focus at each move. A reader speaks a control when the focus comes to it, but not again
// when only its name changes (Qt 6.4 reports a name change in a form Orca takes for no
// change), so the focus passes between two such parts, and each move is heard.
class CursorNodeAccessible : public QAccessibleInterface {
public:
    CursorNodeAccessible(SurfaceView* view, int index) : m_view(view), m_index(index) {}

    bool isValid() const override { return !m_view.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    // The node's name on the part that has the focus only: a reader that finds both parts
    // alike takes them for one and says nothing.
    QString text(QAccessible::Text t) const override
    {
        if (!m_view) return {};
        const bool spoken = m_view->spokenCursorPart() == m_index;
        if (t == QAccessible::Name) return spoken ? m_view->accessibleName() : QCoreApplication::translate("SurfaceView", "Курсор");
        if (t == QAccessible::Description && spoken && m_view->spokenWithDrawing()) return m_view->accessibleDescription();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_view) return {};
        const zl::SurfacePixel node = m_view->cursorNode();
        return QRect(m_view->mapToGlobal(QPoint(node.x - kMarkHalfWidth, node.y - kMarkHalfWidth)),
                     QSize(2 * kMarkHalfWidth + 1, 2 * kMarkHalfWidth + 1));
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.focused = m_view && m_view->hasFocus() && m_view->spokenCursorPart() == m_index;
        return s;
    }

private:
    QPointer<SurfaceView> m_view;
    int m_index;
};

// A picture, not a canvas: screen readers leave out what a canvas says of itself as it
// changes (Orca drops a canvas's name changes as noise).
class SurfaceViewAccessible : public QAccessibleWidget {
public:
    explicit SurfaceViewAccessible(SurfaceView* view) : QAccessibleWidget(view, QAccessible::Graphic)
    {
        for (int i = 0; i < 2; ++i) {
            m_parts[i] = new CursorNodeAccessible(view, i);
            QAccessible::registerAccessibleInterface(m_parts[i]);
        }
    }
    ~SurfaceViewAccessible() override
    {
        for (CursorNodeAccessible* part : m_parts) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
    }

    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override { return index == 0 || index == 1 ? m_parts[index] : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child == m_parts[0] ? 0 : child == m_parts[1] ? 1 : -1;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction()) {
            static_cast<SurfaceView*>(widget())->pressCursorNode();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    CursorNodeAccessible* m_parts[2] = {};
};

} // namespace

QAccessibleInterface* accessibleSurfaceView(const QString& className, QObject* object)
{
    if (className != QLatin1String("SurfaceView")) return nullptr;
    return new SurfaceViewAccessible(static_cast<SurfaceView*>(object));
}
