#pragma once

#include <cstddef>
#include <string_view>

namespace zl {

// How a test or language file is written. The program's own files are Windows-1251; a
// teacher's editor may save one as UTF-8 or UTF-16 instead, whose characters are then taken
// as their Windows-1251 bytes.
enum class TextEncoding { Windows1251, Utf8, Utf16LE, Utf16BE };

// The name of an encoding as editors show it: "UTF-8", "UTF-16LE", ...
[[nodiscard]] std::string_view encodingName(TextEncoding encoding);

// The most bytes at the start of a file that the choice of its encoding looks at.
inline constexpr std::size_t kEncodingHeadBytes = 64 * 1024;

struct DetectedEncoding {
    TextEncoding encoding;
    std::size_t markBytes;   // of a byte-order mark, which belongs to no line
};

// Decides once, from the first bytes of a file (`head`, at most kEncodingHeadBytes;
// `wholeFile` when nothing follows them), how the file is written:
//  - a byte-order mark: EF BB BF is UTF-8, FF FE UTF-16LE, FE FF UTF-16BE;
//  - else UTF-8 when the text (the head up to a 0x1A byte, which ends every text) is valid
//    UTF-8 and holds at least one Cyrillic letter (U+0400 to U+04FF), a character cut off
//    by the end of a head that is not the whole file counting as valid;
//  - else Windows-1251.
// A Windows-1251 text with two small letters in a row (bytes E0 to FF) is never valid
// UTF-8, since such a byte begins a sequence of three or four bytes that only bytes 80 to
// BF continue; only a text of capitals, digits and signs can pass for UTF-8 by chance.
[[nodiscard]] DetectedEncoding detectTextEncoding(std::string_view head, bool wholeFile);

// The character at the start of `bytes`, decoded from UTF-8 or UTF-16.
struct DecodedCharacter {
    enum class Kind {
        Character,    // `character`, made of `length` bytes
        Incomplete,   // the bytes begin a character that they end too soon to hold
        Malformed,    // the first `length` bytes are no character of the encoding
    };
    Kind kind;
    char32_t character;
    std::size_t length;
};

// `encoding` is UTF-8 or UTF-16; `bytes` is not empty.
[[nodiscard]] DecodedCharacter decodeCharacter(TextEncoding encoding, std::string_view bytes);

} // namespace zl
