// Windows-1251 through the Windows API, which knows the code page without iconv. Windows
// maps the byte that the code page leaves undefined, 0x98, to U+0098; here it becomes
// U+FFFD as on every other system, and U+0098 has no byte, so the same text gives the
// same bytes everywhere.
#include "common/cp1251.h"

#include "common/error.h"
#include "common/utf8.h"

#include <algorithm>
#include <array>
#include <utility>

#include <windows.h>

namespace zl {

namespace {

constexpr unsigned kCodePage = 1251;
constexpr unsigned char kUndefinedByte = 0x98;
constexpr char32_t kReplacement = 0xFFFD;

struct CodePage {
    std::array<char32_t, 256> characterOf{};
    // The upper half's characters with their bytes, sorted by character.
    std::array<std::pair<char32_t, unsigned char>, 127> byteOf{};
};

CodePage readCodePage()
{
    std::array<char, 256> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i);
    std::array<wchar_t, 256> wide{};
    if (MultiByteToWideChar(kCodePage, 0, bytes.data(), 256, wide.data(), 256) != 256) {
        throw Error({.id = ErrorId::ConversionUnavailable, .from = "CP1251", .to = "UTF-8"});
    }
    CodePage page;
    std::size_t n = 0;
    for (std::size_t i = 0; i < 256; ++i) {
        const char32_t c = i == kUndefinedByte ? kReplacement : static_cast<char32_t>(wide[i]);
        page.characterOf[i] = c;
        if (i >= 0x80 && i != kUndefinedByte) page.byteOf[n++] = {c, static_cast<unsigned char>(i)};
    }
    std::sort(page.byteOf.begin(), page.byteOf.end());
    return page;
}

const CodePage& codePage()
{
    static const CodePage page = readCodePage();
    return page;
}

} // namespace

std::string cp1251ToUtf8(std::string_view bytes)
{
    const CodePage& page = codePage();
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char b : bytes) appendUtf8(out, page.characterOf[static_cast<unsigned char>(b)]);
    return out;
}

std::string utf8ToCp1251(std::string_view text)
{
    const CodePage& page = codePage();
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto [c, length] = readUtf8(text);
        std::size_t skip = length;
        if (length == 0) {
            // As iconv is used elsewhere: one mark for a malformed sequence, skipped as far
            // as its lead byte says.
            const auto lead = static_cast<unsigned char>(text[0]);
            skip = std::min<std::size_t>(lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1, text.size());
            out.push_back('?');
        } else if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            const auto* found = std::lower_bound(page.byteOf.begin(), page.byteOf.end(),
                                                 std::pair<char32_t, unsigned char>{c, 0});
            out.push_back(found != page.byteOf.end() && found->first == c ? static_cast<char>(found->second) : '?');
        }
        text.remove_prefix(skip);
    }
    return out;
}

} // namespace zl
