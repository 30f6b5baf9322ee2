#pragma once

#include <string>
#include <string_view>

namespace zl {

// The text of the error box: the message with a full stop appended when its last
// character has a code above that of the full stop (so "disk full" gets one, while
// "disk full!" and "disk full." do not).
[[nodiscard]] std::string errorBoxText(std::string_view utf8Message);

// What the error box says when the memory for a step ran out, in place of the library's
// "std::bad_alloc".
inline constexpr std::string_view kOutOfMemoryMessage = "Недостатньо пам'яті, щоб виконати цю дію";

} // namespace zl
