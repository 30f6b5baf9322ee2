// What both converters share: the byte of a character, read off the converter's own table
// rather than written out a second time.
#include "common/cp1251.h"

#include "common/utf8.h"

#include <array>
#include <cstdint>
#include <memory>

namespace zl {

namespace {

// Every character of the code page lies below U+2200 (the last, "™", is U+2122), so the
// byte of a character is found by its number in one step: a file of tens of megabytes is
// decoded without a search per character.
constexpr char32_t kCharactersBelow = 0x2200;

using ByteTable = std::array<std::int16_t, kCharactersBelow>;

std::unique_ptr<ByteTable> readByteTable()
{
    auto table = std::make_unique<ByteTable>();
    table->fill(-1);
    for (char32_t c = 0; c < 0x80; ++c) (*table)[c] = static_cast<std::int16_t>(c);
    std::string bytes;
    for (int b = 0x80; b <= 0xFF; ++b) bytes.push_back(static_cast<char>(b));
    // Every byte decodes to exactly one character; the undefined byte to U+FFFD, which
    // stays without a byte.
    const std::string decoded = cp1251ToUtf8(bytes);
    std::string_view text = decoded;
    for (int b = 0x80; b <= 0xFF && !text.empty(); ++b) {
        const auto [c, length] = readUtf8(text);
        if (length == 0) break;
        text.remove_prefix(length);
        if (c < kCharactersBelow) (*table)[c] = static_cast<std::int16_t>(b);
    }
    return table;
}

} // namespace

int cp1251ByteOf(char32_t c)
{
    static const std::unique_ptr<ByteTable> table = readByteTable();
    return c < kCharactersBelow ? (*table)[c] : -1;
}

} // namespace zl
