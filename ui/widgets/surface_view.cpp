#include "ui/widgets/surface_view.h"

#include "ui/picture/image_surface.h"

#include <QMouseEvent>
#include <QPainter>

SurfaceView::SurfaceView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::setSurface(const zl::ImageSurface* surface)
{
    m_surface = surface;
    update();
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
