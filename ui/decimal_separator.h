#pragma once

#include <QLocale>

#include <string>

namespace zl {

// The decimal separator of the user's regional settings ("," under a Ukrainian or Russian
// locale), for the number texts the logic writes.
inline std::string decimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

} // namespace zl
