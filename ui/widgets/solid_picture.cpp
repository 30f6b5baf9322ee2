/*
 * Shows a body as a solid that can be turned and zoomed, and renders the same view to a separate
 * image. Mouse, wheel and key input becomes a changed camera handed to setCamera, which marks the
 * stored pixels stale, schedules a repaint and emits turned. New work or options also mark them
 * stale, without the signal. Rendering waits until a paint or a call to image(), so several
 * changes in between cost one rendering.
 */
#include "ui/widgets/solid_picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kKeyTurn = 5.0;     // degrees an arrow key turns the body
constexpr double kZoomStep = 1.1;    // a wheel notch or a key press
constexpr double kLeastZoom = 0.25;
constexpr double kGreatestZoom = 8.0;

// The QImage borrows the pixels without copying them, so it must not outlive the buffer or be kept
// across a change to it. Rows are taken to follow one another without gaps.
QImage wrap(const zl::SolidImage& image)
{
    return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                  QImage::Format_RGB32);
}

} // namespace

QImage solidImage(const zl::PupilWork& work, const zl::SolidOptions& options, const zl::SolidCamera& camera,
                  QSize size)
{
    zl::SolidImage image;
    image.width = size.width();
    image.height = size.height();
    zl::renderSolid(work, options, SolidPicture::fittedCamera(work, camera, size), image);
    // The copy is needed because the pixels belong to a local that is gone after the return.
    return wrap(image).copy();
}

SolidPicture::SolidPicture(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(300, 200);
}

zl::SolidCamera SolidPicture::startCamera()
{
    zl::SolidCamera camera;
    camera.turn = zl::composeTurns(zl::turnAbout(0.0, 1.0, 0.0, -25.0), zl::turnAbout(1.0, 0.0, 0.0, 20.0));
    return camera;
}

zl::SolidCamera SolidPicture::fittedCamera(const zl::PupilWork& work, const zl::SolidCamera& camera, QSize size)
{
    // Every point of the body lies within the farthest profile point's distance from the
    // centre, about which it turns.
    double reach = 0.0;
    for (const zl::ProfilePoint& p : work.points) reach = std::max(reach, std::hypot(p.x, p.y));
    constexpr double kFilled = 0.45;   // of the picture's shorter side, from the centre
    // A reach of 10 in a 400 by 300 picture gives 0.45 * 300 / 10 = 13.5, which puts the farthest
    // point 135 pixels out, within the half side of 150. A reach of zero, as with no points, would
    // divide by zero.
    const double fit = reach == 0.0 ? 1.0 : kFilled * std::min(size.width(), size.height()) / reach;
    zl::SolidCamera fitted = camera;
    fitted.zoom = camera.zoom * std::clamp(fit, 0.1, 20.0);
    return fitted;
}

void SolidPicture::setWork(const zl::PupilWork& work)
{
    if (work == m_work) return;
    m_work = work;
    m_stale = true;
    update();
}

void SolidPicture::setOptions(const zl::SolidOptions& options)
{
    m_options = options;
    m_stale = true;
    update();
}

void SolidPicture::setCamera(const zl::SolidCamera& camera)
{
    m_camera = camera;
    m_stale = true;
    update();
    emit turned();
}

void SolidPicture::resetView() { setCamera(startCamera()); }

void SolidPicture::turnBy(const zl::SolidTurn& turn)
{
    // Changing a copy and passing it to setCamera keeps the stale flag, the repaint and the signal
    // together.
    zl::SolidCamera camera = m_camera;
    camera.turn = zl::composeTurns(m_camera.turn, turn);
    setCamera(camera);
}

void SolidPicture::zoomBy(double factor)
{
    zl::SolidCamera camera = m_camera;
    // The limits hold for the user's zoom, before the fitting scale is multiplied in: 7.5 * 1.1 =
    // 8.25 becomes 8. setCamera itself applies no limits.
    camera.zoom = std::clamp(m_camera.zoom * factor, kLeastZoom, kGreatestZoom);
    setCamera(camera);
}

QPointF SolidPicture::trackballPoint(QPointF pixel) const
{
    const double half = std::min(width(), height()) / 2.0;
    return {(pixel.x() - width() / 2.0) / half, (height() / 2.0 - pixel.y()) / half};
}

void SolidPicture::render()
{
    // A resize does not set m_stale, so the size is compared as well.
    if (!m_stale && m_image.width == width() && m_image.height == height()) return;
    m_image.width = width();
    m_image.height = height();
    zl::renderSolid(m_work, m_options, fittedCamera(m_work, m_camera, size()), m_image);
    m_stale = false;
}

QImage SolidPicture::image()
{
    render();
    return wrap(m_image).copy();
}

void SolidPicture::paintEvent(QPaintEvent*)
{
    render();
    QPainter painter(this);
    painter.drawImage(0, 0, wrap(m_image));
}

void SolidPicture::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) return;
    m_dragging = true;
    m_dragFrom = trackballPoint(event->position());
}

void SolidPicture::mouseMoveEvent(QMouseEvent* event)
{
    // A drag ends here, at the first move that reports the left button up.
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) {
        m_dragging = false;
        return;
    }
    const QPointF to = trackballPoint(event->position());
    if (to == m_dragFrom) return;
    turnBy(zl::trackballTurn(m_dragFrom.x(), m_dragFrom.y(), to.x(), to.y()));
    // Each move turns the body only by the step since the last one; measuring from the press point
    // would count earlier steps again.
    m_dragFrom = to;
}

void SolidPicture::wheelEvent(QWheelEvent* event)
{
    // Qt reports 120 for one ordinary notch. Finer wheels send less, and 60 zooms by the square
    // root of 1.1, so two such steps equal one notch.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0.0) zoomBy(std::pow(kZoomStep, notches));
    event->accept();
}

void SolidPicture::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: turnBy(zl::turnAbout(0.0, 1.0, 0.0, -kKeyTurn)); return;
    case Qt::Key_Right: turnBy(zl::turnAbout(0.0, 1.0, 0.0, kKeyTurn)); return;
    case Qt::Key_Up: turnBy(zl::turnAbout(1.0, 0.0, 0.0, -kKeyTurn)); return;
    case Qt::Key_Down: turnBy(zl::turnAbout(1.0, 0.0, 0.0, kKeyTurn)); return;
    case Qt::Key_Plus:
    case Qt::Key_Equal: zoomBy(kZoomStep); return;
    case Qt::Key_Minus: zoomBy(1.0 / kZoomStep); return;
    case Qt::Key_Home: resetView(); return;
    default: QWidget::keyPressEvent(event);
    }
}
