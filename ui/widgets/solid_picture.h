#pragma once

#include "geometry/work_file.h"
#include "solid/solid_view.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

// The body of a work as a solid in an image of the given size.
[[nodiscard]] QImage solidImage(const zl::PupilWork& work, const zl::SolidOptions& options,
                                const zl::SolidCamera& camera, QSize size);

// The body as a solid, drawn by the program's own renderer. It turns under the hand: a drag
// with the left button turns it as a trackball, the wheel zooms, the arrow keys turn it by
// 5°, "+" and "-" zoom, Home puts the view back. Its turn is its own: the main window's
// picture and scroll bars are not touched. At zoom 1 the whole body fits the picture in
// any turn.
class SolidPicture : public QWidget {
    Q_OBJECT
public:
    explicit SolidPicture(QWidget* parent = nullptr);

    void setWork(const zl::PupilWork& work);
    void setOptions(const zl::SolidOptions& options);
    [[nodiscard]] const zl::SolidCamera& camera() const { return m_camera; }
    void setCamera(const zl::SolidCamera& camera);
    void resetView();

    // The picture as it is shown.
    [[nodiscard]] QImage image();

    // The view the window opens with, and Home returns to: the drawing plane seen a little
    // from above and from the right, so that the body reads as a solid.
    [[nodiscard]] static zl::SolidCamera startCamera();
    // The camera that draws the work in a picture of `size`: the pupil's turn, and the zoom
    // times the scale at which the body fits the picture whichever way it is turned.
    [[nodiscard]] static zl::SolidCamera fittedCamera(const zl::PupilWork& work, const zl::SolidCamera& camera,
                                                      QSize size);

signals:
    void turned();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void turnBy(const zl::SolidTurn& turn);
    void zoomBy(double factor);
    // A pixel of the widget in the trackball's units: the shorter side spans −1 … 1, y up.
    [[nodiscard]] QPointF trackballPoint(QPointF pixel) const;
    void render();

    zl::PupilWork m_work;
    zl::SolidOptions m_options;
    zl::SolidCamera m_camera = startCamera();
    zl::SolidImage m_image;
    bool m_stale = true;
    QPointF m_dragFrom;
    bool m_dragging = false;
};
