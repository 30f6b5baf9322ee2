#pragma once

#include "geometry/grid_cursor.h"

#include <QWidget>

#include <optional>

class QAccessibleInterface;

namespace zl {
class ImageSurface;
}

// Shows the drawing surface at one image pixel per logical pixel and reports presses and
// moves by pixel. It holds no logic; the main window routes its reports.
//
// It also takes the keyboard, for a pupil without a mouse: Tab gives it the focus (a press
// does not, as the picture it stands in for took none), the arrow keys move a cursor from
// grid node to grid node and Enter reports a press on the cursor's node. The cursor is
// drawn over the picture while the surface has the focus, never into it.
class SurfaceView : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceView(QWidget* parent = nullptr);
    void setSurface(const zl::ImageSurface* surface);

    // The node under the keyboard's cursor, in pixels of the surface.
    [[nodiscard]] zl::SurfacePixel cursorNode() const;
    // Reports a press on the cursor's node, as Enter does.
    void pressCursorNode();

signals:
    void pressed(int x, int y);
    void moved(int x, int y);
    void cursorMoved(int x, int y);   // also to its start, with a new surface

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] QRect cursorMark() const;
    void speakCursor(bool withDrawing);

    const zl::ImageSurface* m_surface = nullptr;
    std::optional<zl::GridCursor> m_cursor;   // from the surface's size
    int m_spokenCursorPart = 0;
    bool m_spokenWithDrawing = false;

public:
    // Which of the two parts that stand for the cursor's node a screen reader was last
    // told has the focus.
    [[nodiscard]] int spokenCursorPart() const { return m_spokenCursorPart; }
    // Whether it was told so after a press, which a reader hears with what is drawn.
    [[nodiscard]] bool spokenWithDrawing() const { return m_spokenWithDrawing; }
};

// The surface as assistive technology sees it: a picture whose name and description the
// main window writes, and whose Press action is Enter.
QAccessibleInterface* accessibleSurfaceView(const QString& className, QObject* object);
