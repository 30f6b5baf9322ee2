#include "common/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zl {

namespace {

constexpr int kPrecision = 15;
constexpr int kLowestPlainExponent = -5;

} // namespace

std::string formatGeneral(double value, std::string_view decimalSeparator)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0.0) return "0";

    // "%.14e" gives exactly 15 significant digits, correctly rounded, and the exponent.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", kPrecision - 1, value);
    std::string_view text(buf);
    std::string result;
    if (text.front() == '-') {
        result.push_back('-');
        text.remove_prefix(1);
    }
    const auto ePos = text.find('e');
    std::string digits;
    for (char ch : text.substr(0, ePos)) {
        if (ch != '.') digits.push_back(ch);
    }
    const int exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    if (exponent < kLowestPlainExponent || exponent >= kPrecision) {
        result += digits.substr(0, 1);
        if (digits.size() > 1) {
            result += decimalSeparator;
            result += digits.substr(1);
        }
        result += 'E';
        result += std::to_string(exponent);
        return result;
    }
    if (exponent < 0) {
        result += '0';
        result += decimalSeparator;
        result.append(static_cast<std::size_t>(-exponent - 1), '0');
        result += digits;
        return result;
    }
    const auto intDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intDigits) {
        result += digits;
        result.append(intDigits - digits.size(), '0');
        return result;
    }
    result += digits.substr(0, intDigits);
    result += decimalSeparator;
    result += digits.substr(intDigits);
    return result;
}

std::string_view formatInteger(long long value, std::span<char, 24> buffer)
{
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)ec; // 24 characters hold every long long
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

} // namespace zl
