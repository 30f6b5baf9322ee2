#pragma once

#include <QImage>

namespace zl {

// The title picture of the splash window, 580 x 435. Its lower part (from y 265 down), where
// the gauge, the loading caption and the Ok button stand, is kept plain.
[[nodiscard]] QImage drawSplash();

// The program icon, 32 x 32 with transparency: a set square, a blue protractor arc and a
// yellow pencil laid across them.
[[nodiscard]] QImage drawIcon();

} // namespace zl
