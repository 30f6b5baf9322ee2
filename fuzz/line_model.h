#pragma once

#include "common/cp1251.h"
#include "common/text_encoding.h"
#include "common/utf8.h"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>

namespace zlfuzz {

// The line rules of the program's files, written down the plainest way so that the real
// reader, with its buffer refills and look-ahead, can be compared with it call by call:
// the text ends at the first 0x1A, a line ends at LF, every CR is dropped, and a line keeps
// at most maxBytes of its bytes.
class LineModel {
public:
    explicit LineModel(std::string_view bytes) : m_text(bytes.substr(0, bytes.find('\x1A'))) {}

    [[nodiscard]] bool atEnd() const { return m_pos == m_text.size(); }

    std::string readLine(std::size_t maxBytes = std::numeric_limits<std::size_t>::max())
    {
        const std::size_t lf = m_text.find('\n', m_pos);
        const std::size_t stop = lf == std::string_view::npos ? m_text.size() : lf;
        std::string line;
        for (char c : m_text.substr(m_pos, stop - m_pos)) {
            if (c != '\r') line.push_back(c);
        }
        m_pos = lf == std::string_view::npos ? m_text.size() : lf + 1;
        if (line.size() > maxBytes) line.resize(maxBytes);
        return line;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// A test or language file as the line rules see it, worked out on the whole file at once:
// the Windows-1251 bytes of its characters when it is UTF-8 or UTF-16 (the encoding chosen
// as the reader chooses it, from the same first bytes), up to the first character that
// Windows-1251 lacks or the first bytes that are no character; `fault` tells whether there
// is one. A Windows-1251 file is its own bytes.
struct ContentModel {
    std::string bytes;
    bool fault = false;
};

inline ContentModel contentModel(std::string_view file)
{
    const std::string_view head = file.substr(0, zl::kEncodingHeadBytes);
    const zl::DetectedEncoding detected = zl::detectTextEncoding(head, file.size() <= head.size());
    ContentModel model;
    if (detected.encoding == zl::TextEncoding::Windows1251) {
        model.bytes = file;
        return model;
    }
    std::string_view rest = file.substr(detected.markBytes);
    const bool utf16 = detected.encoding != zl::TextEncoding::Utf8;
    const bool bigEndian = detected.encoding == zl::TextEncoding::Utf16BE;
    const auto unitAt = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(rest[i]);
        const auto b = static_cast<unsigned char>(rest[i + 1]);
        return bigEndian ? (char32_t(a) << 8 | b) : (char32_t(b) << 8 | a);
    };
    while (!rest.empty()) {
        char32_t c = 0;
        std::size_t length = 0;
        if (!utf16) {
            std::tie(c, length) = zl::readUtf8(rest);
        } else if (rest.size() >= 2) {
            c = unitAt(0);
            length = 2;
            if (c >= 0xDC00 && c <= 0xDFFF) {
                length = 0;
            } else if (c >= 0xD800 && c <= 0xDBFF) {
                const char32_t low = rest.size() >= 4 ? unitAt(2) : 0;
                length = low >= 0xDC00 && low <= 0xDFFF ? 4 : 0;
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            }
        }
        const int byte = length == 0 ? -1 : zl::cp1251ByteOf(c);
        if (byte < 0) {
            model.fault = true;
            return model;
        }
        model.bytes.push_back(static_cast<char>(byte));
        rest.remove_prefix(length);
    }
    return model;
}

// Whether a reader of the model's file meets its fault: the text does not end (0x1A) before it.
inline bool faultIsRead(const ContentModel& model)
{
    return model.fault && model.bytes.find('\x1A') == std::string::npos;
}

// A line as a window shows it: its first maxBytes bytes, every byte below 0x20 a blank.
inline std::string shownBytes(std::string line, std::size_t maxBytes)
{
    if (line.size() > maxBytes) line.resize(maxBytes);
    for (char& c : line) {
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    return line;
}

} // namespace zlfuzz
