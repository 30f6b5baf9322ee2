#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace zl {

// Appends the UTF-8 form of a character (at most U+10FFFF, no surrogate).
void appendUtf8(std::string& out, char32_t c);

// The character that starts `text` when it is a well-formed UTF-8 sequence (no overlong
// form, no surrogate, nothing above U+10FFFF), with its length; else length 0.
[[nodiscard]] std::pair<char32_t, std::size_t> readUtf8(std::string_view text);

// The number of bytes of the UTF-8 sequence that `lead` begins; 0 for a byte that begins
// none (a continuation byte, C0, C1, F5 to FF).
[[nodiscard]] std::size_t utf8SequenceLength(unsigned char lead);

} // namespace zl
