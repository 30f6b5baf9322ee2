/*
 * Converts single characters to and from UTF-8 without keeping any state. Reading takes the
 * sequence length from the lead byte, gathers the payload bits and then checks the resulting
 * value. Writing checks nothing and relies on the caller for a valid character.
 */
#include "common/utf8.h"

namespace zl {

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+0416 takes this branch: 0x416 >> 6 is 0x10, giving D0, and the low six bits 0x16 give
        // 96.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::size_t utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    // C0 and C1 could only begin overlong forms of characters below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

std::pair<char32_t, std::size_t> readUtf8(std::string_view text)
{
    // Failure shows in the length alone, since a NUL byte is a valid character returned as {0, 1}.
    if (text.empty()) return {0, 0};
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = utf8SequenceLength(lead);
    if (length == 0 || text.size() < length) return {0, 0};
    if (length == 1) return {lead, 1};
    // The payload bits of the lead byte, and the least character of each length, below
    // which a sequence is an overlong form of a shorter one.
    constexpr char32_t kLeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    // Both tables are indexed by sequence length; entries 0 and 1 are never used, as those lengths
    // have returned already.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    char32_t c = lead & kLeadBits[length];
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {0, 0};
        c = (c << 6) | (next & 0x3F);
    }
    // The lead byte alone cannot rule these out: ED A0 80 yields the surrogate D800, and F4 90 80
    // 80 yields 0x110000.
    if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
    return {c, length};
}

} // namespace zl
