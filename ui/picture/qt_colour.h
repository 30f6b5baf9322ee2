#pragma once

#include "common/colour.h"

#include <QColor>
#include <QRgb>

namespace zl {

// The program's colours (0x00BBGGRR) in Qt's terms.
[[nodiscard]] inline QRgb toQRgb(Colour c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }
[[nodiscard]] inline QColor toQColor(Colour c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

} // namespace zl
