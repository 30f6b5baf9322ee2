#include "common/error_text.h"

namespace zl {

std::string errorBoxText(std::string_view utf8Message)
{
    std::string text(utf8Message);
    if (text.empty()) return text;
    // The last character of UTF-8 text starts at the last byte that is not a
    // continuation byte; every multi-byte character lies above the full stop.
    const auto last = static_cast<unsigned char>(text.back());
    if (last > '.') text.push_back('.');
    return text;
}

} // namespace zl
