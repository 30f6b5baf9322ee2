#pragma once

#include "common/error.h"
#include "common/text_encoding.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace zl {

// Reads an 8-bit text file line by line with the rules that all of the program's files
// share: a line ends at LF or CR LF, a CR not followed by LF is dropped, the byte 0x1A
// ends the text, and every read at the end yields an empty line without an error.
// Lines are Windows-1251 bytes: a file's own bytes, or for a test or language file saved in
// UTF-8 or UTF-16 the bytes of its characters; decoding them is the caller's business.
class TextLineReader {
public:
    TextLineReader() = default;
    ~TextLineReader();
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    // Opens the file from its start, closing any file opened before. Its bytes are read as
    // they stand. Throws zl::Error when the file cannot be opened.
    void open(const std::filesystem::path& path);

    // Opens a test or language file, which a teacher may have saved in Windows-1251, UTF-8
    // or UTF-16 (see detectTextEncoding): the lines of a UTF-8 or UTF-16 file are the
    // Windows-1251 bytes of its characters, so that every rule on bytes holds for it as for
    // the same text saved in Windows-1251. Throws zl::Error when the file cannot be opened or
    // is larger than kMaxContentFileBytes. A read throws zl::Error, naming the line, when it
    // comes to a character that Windows-1251 lacks or to bytes that are no text of the
    // file's encoding; the lines before it read as usual.
    void openContentFile(const std::filesystem::path& path);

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
    void readMore();
    // Turns the UTF-8 or UTF-16 bytes m_buffer[start, end) into Windows-1251 bytes in place,
    // from the start of the buffer: no character has fewer bytes than its Windows-1251 one.
    void decode(std::size_t start, std::size_t end, bool fileEnded);
    [[noreturn]] void fail(const Error& error);

    std::FILE* m_file = nullptr;
    std::filesystem::path m_path;
    // Large enough that the encoding of a file is chosen from its first read.
    unsigned char m_buffer[kEncodingHeadBytes];
    std::size_t m_pos = 0;
    std::size_t m_len = 0;
    bool m_ended = false;

    // A test or language file: bounded in size, and decoded when it is not Windows-1251.
    bool m_content = false;
    bool m_detecting = false;
    TextEncoding m_encoding = TextEncoding::Windows1251;
    unsigned long long m_bytesRead = 0;
    // The bytes of a character that the last read cut off, for the next one.
    unsigned char m_carry[4];
    std::size_t m_carryLength = 0;
    // Line ends decoded so far, for the line a fault is reported on.
    int m_decodedLineEnds = 0;
    // A fault met while decoding, reported once the text before it has been read.
    std::optional<ErrorDetails> m_fault;
};

// The most bytes of a test or language file. Such a file holds a few kilobytes; a larger one
// is refused before it is read, and no read goes past this many bytes, so no damaged file
// holds a window up for long.
inline constexpr unsigned long long kMaxContentFileBytes = 64ULL * 1024 * 1024;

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
