#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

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
