#pragma once

#include <QWidget>

namespace zl {
class ImageSurface;
}

// Shows the drawing surface at one image pixel per logical pixel and reports presses and
// moves by pixel. It holds no logic; the main window routes its reports.
class SurfaceView : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceView(QWidget* parent = nullptr);
    void setSurface(const zl::ImageSurface* surface);

signals:
    void pressed(int x, int y);
    void moved(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const zl::ImageSurface* m_surface = nullptr;
};
