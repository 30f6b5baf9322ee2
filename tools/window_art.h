#pragma once

#include <QImage>

class QPainter;

namespace zl {

// The title picture of the splash window, 580 x 435. Its lower part (from y 265 down), where
// the gauge, the loading caption and the Ok button stand, is kept plain.
[[nodiscard]] QImage drawSplash();

// The program icon, drawn on a 32 x 32 grid with transparency: a set square, a blue
// protractor arc and a yellow pencil laid across them. paintIcon draws it on any painter
// (an SVG generator for the scalable icon); drawIcon makes a picture of `size` pixels.
void paintIcon(QPainter& painter);
[[nodiscard]] QImage drawIcon(int size = 32);

} // namespace zl
