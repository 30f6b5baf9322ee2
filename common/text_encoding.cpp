/*
 * Works out how a file's text is encoded and then splits it into characters one at a time.
 * Detection looks for a byte-order mark first and otherwise decodes the head as UTF-8 on trial,
 * with the same decoder that later serves decodeCharacter(). Nothing is kept between calls: the
 * caller stores the detected encoding, skips the mark's bytes and advances by each returned
 * length. That length is at least 1 for input that is not empty, so such a loop moves on even over
 * malformed bytes.
 */
#include "common/text_encoding.h"

#include "common/utf8.h"

#include <algorithm>

namespace zl {

namespace {

using Kind = DecodedCharacter::Kind;

constexpr char32_t kFirstCyrillic = 0x0400;
constexpr char32_t kLastCyrillic = 0x04FF;

DecodedCharacter decodeUtf8(std::string_view bytes)
{
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t length = utf8SequenceLength(lead);
    if (length == 0) return {Kind::Malformed, 0, 1};
    if (bytes.size() < length) {
        // Continuation bytes so far: the rest of the character may come with the next read.
        const bool continued = std::all_of(bytes.begin() + 1, bytes.end(), [](char b) {
            return (static_cast<unsigned char>(b) & 0xC0) == 0x80;
        });
        // Only the form of the following bytes is tested here: E0 80 counts as incomplete, and
        // readUtf8() refuses it as overlong once a third byte has come.
        if (continued) return {Kind::Incomplete, 0, bytes.size()};
        return {Kind::Malformed, 0, bytes.size()};
    }
    const auto [c, read] = readUtf8(bytes.substr(0, length));
    if (read == 0) return {Kind::Malformed, 0, length};
    return {Kind::Character, c, length};
}

DecodedCharacter decodeUtf16(std::string_view bytes, bool bigEndian)
{
    const auto unitAt = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (char32_t(first) << 8 | second) : (char32_t(second) << 8 | first);
    };
    if (bytes.size() < 2) return {Kind::Incomplete, 0, bytes.size()};
    const char32_t unit = unitAt(0);
    if (unit >= 0xDC00 && unit <= 0xDFFF) return {Kind::Malformed, 0, 2};
    if (unit < 0xD800 || unit > 0xDBFF) return {Kind::Character, unit, 2};
    // A high surrogate: the character is a pair.
    if (bytes.size() < 4) return {Kind::Incomplete, 0, bytes.size()};
    const char32_t low = unitAt(2);
    // Only the high surrogate is given up, since the unit after it may be a character of its own.
    if (low < 0xDC00 || low > 0xDFFF) return {Kind::Malformed, 0, 2};
    // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    return {Kind::Character, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), 4};
}

} // namespace

std::string_view encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Utf16LE: return "UTF-16LE";
    case TextEncoding::Utf16BE: return "UTF-16BE";
    case TextEncoding::Windows1251: break;
    }
    return "Windows-1251";
}

DetectedEncoding detectTextEncoding(std::string_view head, bool wholeFile)
{
    if (head.starts_with("\xEF\xBB\xBF")) return {TextEncoding::Utf8, 3};
    if (head.starts_with("\xFF\xFE")) return {TextEncoding::Utf16LE, 2};
    if (head.starts_with("\xFE\xFF")) return {TextEncoding::Utf16BE, 2};

    if (const std::size_t end = head.find('\x1A'); end != std::string_view::npos) {
        head = head.substr(0, end);
        // Nothing after the 0x1A counts, so a character it cuts short, as in D0 1A, is malformed
        // rather than unfinished.
        wholeFile = true;
    }
    bool cyrillic = false;
    while (!head.empty()) {
        const DecodedCharacter d = decodeUtf8(head);
        if (d.kind == Kind::Incomplete && !wholeFile) break;
        if (d.kind != Kind::Character) return {TextEncoding::Windows1251, 0};
        // A Cyrillic letter does not end the loop, because a malformed byte further on still makes
        // the text Windows-1251.
        cyrillic = cyrillic || (d.character >= kFirstCyrillic && d.character <= kLastCyrillic);
        head.remove_prefix(d.length);
    }
    // Plain ASCII also ends up as Windows-1251, which reads its bytes unchanged.
    return {cyrillic ? TextEncoding::Utf8 : TextEncoding::Windows1251, 0};
}

DecodedCharacter decodeCharacter(TextEncoding encoding, std::string_view bytes)
{
    if (encoding == TextEncoding::Utf16LE) return decodeUtf16(bytes, false);
    if (encoding == TextEncoding::Utf16BE) return decodeUtf16(bytes, true);
    // Windows1251 would land here too and be decoded as UTF-8, so callers must handle it
    // themselves.
    return decodeUtf8(bytes);
}

} // namespace zl
