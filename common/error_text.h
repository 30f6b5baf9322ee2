#pragma once

#include <string>
#include <string_view>

namespace zl {

// The text of the error box: the message with a full stop appended when its last
// character has a code above that of the full stop (so "disk full" gets one, while
// "disk full!" and "disk full." do not).
[[nodiscard]] std::string errorBoxText(std::string_view utf8Message);

} // namespace zl
