#include "common/number_format.h"

#include <charconv>
#include <cmath>

namespace zl {

namespace {

constexpr int kPrecision = 15;
constexpr int kLowestPlainExponent = -5;

// Appends to a fixed buffer; text that would not fit is dropped rather than overflowing.
class Writer {
public:
    explicit Writer(std::span<char, kNumberBufferSize> buffer) : m_buffer(buffer) {}
    void put(char ch)
    {
        if (m_len < m_buffer.size()) m_buffer[m_len++] = ch;
    }
    void put(std::string_view text)
    {
        for (char ch : text) put(ch);
    }
    void repeat(char ch, int count)
    {
        for (int i = 0; i < count; ++i) put(ch);
    }
    [[nodiscard]] std::string_view text() const { return {m_buffer.data(), m_len}; }

private:
    std::span<char, kNumberBufferSize> m_buffer;
    std::size_t m_len = 0;
};

} // namespace

std::string_view formatGeneral(double value, std::string_view decimalSeparator,
                               std::span<char, kNumberBufferSize> buffer)
{
    Writer out(buffer);
    if (std::isnan(value)) {
        out.put("NAN");
        return out.text();
    }
    if (std::isinf(value)) {
        out.put(value < 0 ? "-INF" : "INF");
        return out.text();
    }
    if (value == 0.0) {
        out.put('0');
        return out.text();
    }

    // Scientific notation with 14 decimals gives exactly 15 significant digits, correctly
    // rounded, and the exponent: "1.50000000000000e-01". std::to_chars, unlike printf, never
    // follows the C library's locale, which Qt sets from the environment at start (a decimal
    // comma under uk_UA or ru_RU).
    char sci[32];
    const auto [sciEnd, sciError] = std::to_chars(sci, sci + sizeof sci, std::fabs(value),
                                                  std::chars_format::scientific, kPrecision - 1);
    (void)sciError; // 32 characters hold every finite double in this form
    char digits[kPrecision];
    int count = 0;
    const char* p = sci;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && count < kPrecision) digits[count++] = *p;
    }
    ++p;
    if (*p == '+') ++p;
    int exponent = 0;
    std::from_chars(p, sciEnd, exponent);
    while (count > 1 && digits[count - 1] == '0') --count;
    const std::string_view mantissa(digits, static_cast<std::size_t>(count));

    if (value < 0) out.put('-');
    if (exponent < kLowestPlainExponent || exponent >= kPrecision) {
        out.put(mantissa.front());
        if (count > 1) {
            out.put(decimalSeparator);
            out.put(mantissa.substr(1));
        }
        out.put('E');
        char exp[8];
        const auto [end, ec] = std::to_chars(exp, exp + sizeof exp, exponent);
        (void)ec;
        out.put(std::string_view(exp, static_cast<std::size_t>(end - exp)));
    } else if (exponent < 0) {
        out.put('0');
        out.put(decimalSeparator);
        out.repeat('0', -exponent - 1);
        out.put(mantissa);
    } else if (count <= exponent + 1) {
        out.put(mantissa);
        out.repeat('0', exponent + 1 - count);
    } else {
        out.put(mantissa.substr(0, static_cast<std::size_t>(exponent) + 1));
        out.put(decimalSeparator);
        out.put(mantissa.substr(static_cast<std::size_t>(exponent) + 1));
    }
    return out.text();
}

std::string_view formatInteger(long long value, std::span<char, 24> buffer)
{
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)ec; // 24 characters hold every long long
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

} // namespace zl
