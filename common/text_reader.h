#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

namespace zl {

// Reads an 8-bit text file line by line with the rules that all of the program's files
// share: a line ends at LF or CR LF, a CR not followed by LF is dropped, the byte 0x1A
// ends the text, and every read at the end yields an empty line without an error.
// Bytes are returned as they stand; decoding is the caller's business.
class TextLineReader {
public:
    TextLineReader() = default;
    ~TextLineReader();
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    // Opens the file from its start, closing any file opened before. Throws zl::Error
    // when the file cannot be opened.
    void open(const std::filesystem::path& path);
    void close();
    [[nodiscard]] bool isOpen() const { return m_file != nullptr; }

    // The next line without its line end. At most maxBytes bytes of the line are kept;
    // the rest of that line is skipped. Throws zl::Error on a read error.
    std::string readLine(std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

    // True when no text is left: the file has no more bytes, or the next byte is 0x1A.
    [[nodiscard]] bool atEnd();

private:
    // The next byte, or -1 at the end of the text.
    int peek();
    void fill();

    std::FILE* m_file = nullptr;
    std::filesystem::path m_path;
    unsigned char m_buffer[16384];
    std::size_t m_pos = 0;
    std::size_t m_len = 0;
    bool m_ended = false;
};

// The most bytes of one line that a reader keeps for a text the program shows (a caption,
// a topic, a question). It lies far above any real line of the program's files and bounds
// what a damaged or hostile file can make the program store and lay out: the rest of a
// longer line is skipped unread into memory.
inline constexpr std::size_t kMaxShownLineBytes = 4096;

// The next line as a window shows it: its first `maxBytes` bytes (the cut counts bytes of
// the file, so it comes before decoding), every control byte (below 0x20) a blank, decoded
// from Windows-1251 to UTF-8. A shown text never holds a control byte: a damaged file full
// of NUL bytes shows as blanks instead of stalling the text layout.
[[nodiscard]] std::string readShownLine(TextLineReader& reader,
                                        std::size_t maxBytes = kMaxShownLineBytes);

// How every reader opens a file: openFileForReading unless replaced; an empty opener puts
// it back. A read error partway through a file is what a failing disk gives and no file on
// a working one can be made to give, so a test puts in its place an opener whose stream
// fails after some bytes. The opener returns nullptr with errno set when it
// cannot open the file.
using FileOpener = std::function<std::FILE*(const std::filesystem::path& path)>;
void setFileOpener(FileOpener opener);

// True when a regular file of that name exists (directories do not count).
[[nodiscard]] bool fileExists(const std::filesystem::path& path);

} // namespace zl
