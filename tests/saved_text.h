#pragma once

#include "common/cp1251.h"
#include "common/utf8.h"

#include <string>
#include <string_view>

namespace zl::test {

// The ways a teacher's editor may save a test or language file.
enum class Saved { Windows1251, Utf8WithMark, Utf8, Utf16LE, Utf16BE };

inline const char* savedName(Saved saved)
{
    switch (saved) {
    case Saved::Windows1251: return "Windows1251";
    case Saved::Utf8WithMark: return "Utf8WithMark";
    case Saved::Utf8: return "Utf8";
    case Saved::Utf16LE: return "Utf16LE";
    case Saved::Utf16BE: return "Utf16BE";
    }
    return "";
}

// The bytes of the UTF-8 text `text` as a file saved that way; UTF-16 files begin with
// their byte-order mark. A text for Windows-1251 must hold only its characters.
inline std::string savedText(std::string_view text, Saved saved)
{
    switch (saved) {
    case Saved::Windows1251: return utf8ToCp1251(text);
    case Saved::Utf8WithMark: return "\xEF\xBB\xBF" + std::string(text);
    case Saved::Utf8: return std::string(text);
    case Saved::Utf16LE:
    case Saved::Utf16BE: break;
    }
    const bool bigEndian = saved == Saved::Utf16BE;
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    const auto unit = [&](char32_t u) {
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    };
    while (!text.empty()) {
        const auto [c, length] = readUtf8(text);
        text.remove_prefix(length == 0 ? 1 : length);
        if (c < 0x10000) {
            unit(c);
        } else {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

} // namespace zl::test
