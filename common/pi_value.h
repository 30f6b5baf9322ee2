#pragma once

#include <string>
#include <string_view>

namespace zl {

// A length, area or volume that may be a rational multiple of π. The value itself is
// always there; the fraction only where the inputs give it exactly (whole pixels).
struct PiValue {
    double value = 0.0;        // π included
    bool exact = false;        // value == π · numerator / denominator
    long long numerator = 0;   // reduced, denominator > 0
    long long denominator = 1;

    // π · numerator / denominator; an approximate value where the fraction does not fit.
    [[nodiscard]] static PiValue fraction(long long numerator, long long denominator);
    // A value without an exact fraction (it holds a square root, or a rounding).
    [[nodiscard]] static PiValue approximate(double value);
};

// Exact when both are; approximate where the sum's fraction would not fit 64 bits.
[[nodiscard]] PiValue operator+(const PiValue& a, const PiValue& b);
[[nodiscard]] PiValue operator-(const PiValue& a);
[[nodiscard]] PiValue absolute(const PiValue& v);

// "141,37": two decimals with the caller's separator, through std::to_chars so that the
// C library's locale plays no part. "-0,00" is written "0,00".
[[nodiscard]] std::string formatFixed(double value, int places, std::string_view decimalSeparator);

// Up to two decimals, trailing zeros dropped: "3", "3,5", "6,4".
[[nodiscard]] std::string formatShort(double value, std::string_view decimalSeparator);

// "45π ≈ 141,37", "16/3π ≈ 16,76", "π ≈ 3,14" where the value is a whole number or a whole
// number of thirds of π; otherwise "≈ 112,44". A zero is "0".
[[nodiscard]] std::string formatPiValue(const PiValue& v, std::string_view decimalSeparator);

// Only the multiple of π ("45π", "16/3π") where there is one, else the decimal as above.
[[nodiscard]] std::string formatPiShort(const PiValue& v, std::string_view decimalSeparator);

} // namespace zl
