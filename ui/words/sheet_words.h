#pragma once

#include "geometry/development_sheet.h"

#include <QStringList>

#include <string_view>

namespace zl {

// What a printed development writes beside its figure, in the language of the installed
// translation: "l = 5 см", "кут 216°", and "масштаб 1 : 4" where it is drawn smaller.
[[nodiscard]] QStringList sheetDimensions(const DevelopmentSheet& sheet, std::string_view decimalSeparator);

} // namespace zl
