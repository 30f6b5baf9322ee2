#pragma once

// The largest body as a pupil makes it in the main window: a hundred clicks on the surface,
// each point in another of the grid's colours, the least density and "|| OZ". Shared by the
// benchmarks that turn it offscreen and on a real X server.

#include "geometry/profile.h"
#include "ui/Unit2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace bench {

// The least density that the tables hold: 2π / 10000, rounded up.
inline constexpr double kMaxBodyStep = 0.00062832;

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
