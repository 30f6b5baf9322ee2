/*
 * Keeps multiples of π as reduced 64-bit fractions beside their double value and turns both into
 * text. Fractions from PiValue::fraction and from addition go through reduced, which falls back to
 * the double alone when a part does not fit. The formatters then show the multiple of π only for
 * denominators 1 and 3, and build their decimals with formatFixed. Intermediate products are 128
 * bits wide, so overflow is tested after the arithmetic.
 */
#include "common/pi_value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace zl {

namespace {

using Wide = __int128;

// Euclid's algorithm on the absolute values, so the result is never negative: -48 and 36 give 12.
Wide gcdWide(Wide a, Wide b)
{
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

bool fits(Wide v)
{
    return v >= std::numeric_limits<long long>::min() && v <= std::numeric_limits<long long>::max();
}

PiValue reduced(Wide numerator, Wide denominator, double value)
{
    if (denominator == 0) return PiValue::approximate(value);
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Zero is divided by its own denominator and so has the single form 0/1; 32/6 has the divisor
    // 2 and becomes 16/3.
    const Wide g = numerator == 0 ? denominator : gcdWide(numerator, denominator);
    numerator /= g;
    denominator /= g;
    if (!fits(numerator) || !fits(denominator)) return PiValue::approximate(value);
    PiValue v;
    v.exact = true;
    v.numerator = static_cast<long long>(numerator);
    v.denominator = static_cast<long long>(denominator);
    v.value = value;
    return v;
}

// Whether the value shows as its multiple of π: a whole number or a whole number of thirds.
bool showsExactly(const PiValue& v) { return v.exact && (v.denominator == 1 || v.denominator == 3); }

std::string piMultiple(const PiValue& v)
{
    std::string text;
    if (v.numerator < 0) text += '-';
    const long long n = v.numerator < 0 ? -v.numerator : v.numerator;
    // The number 1 is left out only for a whole multiple: 1/1 gives "π", but 1/3 must keep it and
    // gives "1/3π".
    if (n != 1 || v.denominator != 1) text += std::to_string(n);
    if (v.denominator != 1) text += '/' + std::to_string(v.denominator);
    text += "π";
    return text;
}

} // namespace

PiValue PiValue::fraction(long long numerator, long long denominator)
{
    return reduced(numerator, denominator,
                   std::numbers::pi * static_cast<double>(numerator) / static_cast<double>(denominator));
}

PiValue PiValue::approximate(double value)
{
    PiValue v;
    v.value = value;
    return v;
}

PiValue operator+(const PiValue& a, const PiValue& b)
{
    const double value = a.value + b.value;
    if (!a.exact || !b.exact) return PiValue::approximate(value);
    // Each product stays below 2^126 in size, so the sum fits the wide type. Dividing by the
    // common divisor before the range test keeps sums whose unreduced parts exceed 64 bits: 1/3 +
    // 1/6 gives 9/18, then 1/2.
    const Wide numerator = Wide{a.numerator} * b.denominator + Wide{b.numerator} * a.denominator;
    const Wide denominator = Wide{a.denominator} * b.denominator;
    const Wide g = numerator == 0 ? denominator : gcdWide(numerator, denominator);
    const Wide n = numerator / g;
    const Wide d = denominator / g;
    if (!fits(n) || !fits(d)) return PiValue::approximate(value);
    // The exact fraction gives the value with a single rounding.
    return reduced(n, d, std::numbers::pi * static_cast<double>(n) / static_cast<double>(d));
}

PiValue operator-(const PiValue& a)
{
    PiValue v = a;
    v.value = -a.value;
    v.numerator = -a.numerator;
    return v;
}

PiValue absolute(const PiValue& v) { return v.value < 0 || v.numerator < 0 ? -v : v; }

std::string formatFixed(double value, int places, std::string_view decimalSeparator)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, places);
    // A number too long for the buffer becomes "?", which the callers pass on as text.
    if (ec != std::errc()) return "?";
    std::string text(buffer, end);
    // Text made up only of zeros, point and sign is a rounded zero, so -0.001 at two places loses
    // its minus.
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
    const auto point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, decimalSeparator);
    return text;
}

std::string formatShort(double value, std::string_view decimalSeparator)
{
    // The point stays "." until the zeros are gone, since the caller's separator may be several
    // bytes long. It also stops the trimming: "10.00" becomes "10", not "1".
    std::string text = formatFixed(value, 2, ".");
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    const auto point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, decimalSeparator);
    return text;
}

std::string formatPiValue(const PiValue& v, std::string_view decimalSeparator)
{
    if (v.exact ? v.numerator == 0 : v.value == 0.0) return "0";
    const std::string decimal = formatFixed(v.value, 2, decimalSeparator);
    // A fraction such as 1/2 is exact but still shows only its decimal, "≈ 1,57".
    if (showsExactly(v)) return piMultiple(v) + " ≈ " + decimal;
    return "≈ " + decimal;
}

std::string formatPiShort(const PiValue& v, std::string_view decimalSeparator)
{
    if (v.exact ? v.numerator == 0 : v.value == 0.0) return "0";
    if (showsExactly(v)) return piMultiple(v);
    return "≈ " + formatFixed(v.value, 2, decimalSeparator);
}

} // namespace zl
