#pragma once

#include <string>
#include <string_view>

namespace zl {

// Windows-1251 bytes to UTF-8. The one byte that the code page leaves undefined (0x98)
// becomes U+FFFD, so no text is ever lost or cut short.
[[nodiscard]] std::string cp1251ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1251, for tools and tests that write the program's files. Characters
// that the code page lacks become '?'.
[[nodiscard]] std::string utf8ToCp1251(std::string_view text);

// The Windows-1251 byte of one character, or -1 when the code page has none. Characters
// below U+0080 are their own bytes; no character has the undefined byte 0x98.
[[nodiscard]] int cp1251ByteOf(char32_t c);

} // namespace zl
