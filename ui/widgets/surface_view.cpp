#include "ui/widgets/surface_view.h"

#include "ui/picture/image_surface.h"

#include <QAccessibleWidget>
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
        if (!event->isAutoRepeat()) pressCursorNode();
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

class SurfaceViewAccessible : public QAccessibleWidget {
public:
    explicit SurfaceViewAccessible(SurfaceView* view) : QAccessibleWidget(view, QAccessible::Canvas) {}

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction()) {
            static_cast<SurfaceView*>(widget())->pressCursorNode();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }
};

} // namespace

QAccessibleInterface* accessibleSurfaceView(const QString& className, QObject* object)
{
    if (className != QLatin1String("SurfaceView")) return nullptr;
    return new SurfaceViewAccessible(static_cast<SurfaceView*>(object));
}
