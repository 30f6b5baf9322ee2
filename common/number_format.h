#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace zl {

// Room for any text of formatGeneral with a decimal separator of up to 8 bytes.
inline constexpr std::size_t kNumberBufferSize = 64;

// The general number format: up to 15 significant digits, trailing zeros dropped, plain
// notation from 1E-5 up to 15 integer digits and exponent notation ("1.5E-17", "1E20")
// outside that range. The decimal separator is the caller's (the user's locale).
// Written into `buffer` without allocating; the returned view points into it.
[[nodiscard]] std::string_view formatGeneral(double value, std::string_view decimalSeparator,
                                             std::span<char, kNumberBufferSize> buffer);

// An integer as plain decimal digits with a leading minus sign, written into `buffer`
// without allocating. The returned view points into the buffer.
[[nodiscard]] std::string_view formatInteger(long long value, std::span<char, 24> buffer);

} // namespace zl
