#pragma once

// The largest body as a pupil makes it in the main window: a hundred clicks on the surface,
// each point in another of the grid's colours, the least density and "|| OZ". Shared by the
// benchmarks that turn it offscreen and on a real X server.

#include "geometry/profile.h"
#include "ui/windows/Unit2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace bench {

// The least density that the tables hold: 2π / 10000, rounded up.
inline constexpr double kMaxBodyStep = 0.00062832;

// How a mouse turn is measured: from a fresh body, the pointer placed at (300, 300) of the
// surface, then this many small diagonal moves, back and forth. What a move costs depends on
// how the body lies (the longer its lines on the screen, the more pixels), so every
// measurement of a mouse turn makes exactly the same moves from the same body.
inline constexpr int kMouseTurnMoves = 100;
inline constexpr int kMouseTurnStart = 300;

// The next move of that path: three pixels right and down, turning back at the ends.
struct MouseTurnPath {
    int x = kMouseTurnStart;
    int y = kMouseTurnStart;
    int direction = 3;
    void next()
    {
        if (x > 600 || x < 300) direction = -direction;
        x += direction;
        y += direction;
    }
};

// A plain mouse event on a widget, as the window system delivers it.
inline void sendMouse(QWidget* widget, QEvent::Type type, int x, int y)
{
    QMouseEvent event(type, QPointF(x, y), widget->mapToGlobal(QPointF(x, y)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Clicks the profile of 100 points and sweeps it about OZ; returns the surface's widget.
inline QWidget* makeMaxBody(TForm2& form)
{
    QWidget* image = form.findChild<QWidget*>(QStringLiteral("Image1"));
    for (int k = 0; k < 100; ++k) {
        zl::chooseGridColour(form.geometry(), k % 16);
        sendMouse(image, QEvent::MouseButtonPress, 450 + 2 * k + 50, 300 - (250 - 5 * k));
        sendMouse(image, QEvent::MouseButtonRelease, 450 + 2 * k + 50, 300 - (250 - 5 * k));
    }
    form.geometry().StepAngle = kMaxBodyStep;
    form.findChild<QAbstractButton*>(QStringLiteral("xpButton4"))->click();   // || OZ
    return image;
}

} // namespace bench
