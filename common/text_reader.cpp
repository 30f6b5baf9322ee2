/*
 * Reads a file block by block into one buffer and hands it out as lines. readLine() takes bytes
 * from peek(), which calls fill() when the buffer is used up; fill() repeats readMore() until
 * there is text or the end is reached. For a content file the first block settles the encoding,
 * and decode() rewrites UTF-8 or UTF-16 blocks in place as Windows-1251. The unread text is
 * m_buffer[m_pos, m_len), and equal positions after fill() mean the end. A decoding fault waits in
 * m_fault until the text before it has been consumed.
 */
#include "common/text_reader.h"

#include "common/cp1251.h"
#include "common/error.h"
#include "common/file_open.h"
#include "common/messages.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace zl {

namespace {

constexpr int kEndOfText = 0x1A;

[[noreturn]] void throwIoError(ErrorId id, const std::filesystem::path& path, int err)
{
    // The error number comes in as a value, so calls made while building the error cannot change
    // it.
    throw Error({.id = id, .file = pathText(path), .systemError = err});
}

Error tooLarge(const std::filesystem::path& path)
{
    return Error({.id = ErrorId::ContentFileTooLarge, .file = pathText(path), .limit = kMaxContentFileBytes});
}

FileOpener& fileOpener()
{
    // One opener shared by all readers, constructed on first use and so independent of the order
    // in which static objects are initialised.
    static FileOpener opener;
    return opener;
}

} // namespace

TextLineReader::~TextLineReader() { close(); }

void TextLineReader::open(const std::filesystem::path& path)
{
    close();
    // Cleared so that a failure which sets no errno is reported as EIO and not with a number left
    // from an earlier call.
    errno = 0;
    const FileOpener& opener = fileOpener();
    m_file = opener ? opener(path) : openFileForReading(path);
    if (m_file == nullptr) throwIoError(ErrorId::FileNotOpened, path, errno != 0 ? errno : EIO);
    m_path = path;
}

void TextLineReader::openContentFile(const std::filesystem::path& path)
{
    // A larger file is refused before a byte of it is read.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // When the size cannot be told, the file is opened all the same and readMore() enforces the
    // limit by counting.
    if (!ec && size > kMaxContentFileBytes) {
        close();
        throw tooLarge(path);
    }
    open(path);
    // Set after open(), whose call to close() clears both flags.
    m_content = true;
    m_detecting = true;
}

void TextLineReader::close()
{
    if (m_file != nullptr) std::fclose(m_file);
    m_file = nullptr;
    m_pos = m_len = 0;
    m_ended = false;
    m_content = false;
    m_detecting = false;
    m_encoding = TextEncoding::Windows1251;
    m_bytesRead = 0;
    m_carryLength = 0;
    m_decodedLineEnds = 0;
    m_fault.reset();
}

void TextLineReader::fail(const Error& error)
{
    // The reader is ended before the throw, so a caller that catches the error and reads on gets
    // empty lines, not the same error again.
    m_ended = true;
    m_pos = m_len = 0;
    throw error;
}

void TextLineReader::fill()
{
    m_pos = 0;
    m_len = 0;
    if (m_file == nullptr || m_ended) return;
    // The text before the fault was handed out by the previous fill; now that it is used up, the
    // fault is due.
    if (m_fault) fail(Error(*m_fault));
    // A read may end inside a character and leave no whole one: read on.
    while (m_len == 0 && !m_ended) readMore();
}

void TextLineReader::readMore()
{
    // The start of a cut character goes in front of the new bytes: with D0 carried over and 90
    // read next, decode() sees D0 90, which is U+0410.
    std::memcpy(m_buffer, m_carry, m_carryLength);
    const std::size_t carried = m_carryLength;
    m_carryLength = 0;
    const std::size_t got = std::fread(m_buffer + carried, 1, sizeof m_buffer - carried, m_file);
    // An error after some bytes is passed over here, so those bytes are used first and a later
    // read that gets none reports it.
    if (got == 0 && std::ferror(m_file)) {
        const int err = errno != 0 ? errno : EIO;
        m_ended = true;
        throwIoError(ErrorId::FileNotRead, m_path, err);
    }
    const std::size_t end = carried + got;
    std::size_t start = 0;
    if (m_content) {
        // The file may have grown since it was opened, or tell no size at all.
        m_bytesRead += got;
        if (m_bytesRead > kMaxContentFileBytes) {
            fail(tooLarge(m_path));
        }
        if (m_detecting) {
            m_detecting = false;
            // The end flag is set only by an attempt to read past the last byte, so a file that
            // exactly fills the buffer is judged as a head with more to come.
            const bool wholeFile = std::feof(m_file) || std::ferror(m_file);
            const DetectedEncoding detected =
                detectTextEncoding(std::string_view(reinterpret_cast<const char*>(m_buffer), end), wholeFile);
            m_encoding = detected.encoding;
            start = detected.markBytes;
        }
    }
    if (m_encoding == TextEncoding::Windows1251) {
        m_len = end;
        if (end == 0) m_ended = true;
        return;
    }
    // A read of no bytes means the file is over, and a character still carried can no longer be
    // completed.
    decode(start, end, got == 0);
}

void TextLineReader::decode(std::size_t start, std::size_t end, bool fileEnded)
{
    const std::string_view bytes(reinterpret_cast<const char*>(m_buffer), end);
    std::size_t out = 0;
    std::size_t in = start;
    while (in < end) {
        // Most of a UTF-8 text is ASCII, which is the same in both.
        if (m_encoding == TextEncoding::Utf8 && m_buffer[in] < 0x80) {
            if (m_buffer[in] == '\n') ++m_decodedLineEnds;
            m_buffer[out++] = m_buffer[in++];
            continue;
        }
        const DecodedCharacter d = decodeCharacter(m_encoding, bytes.substr(in));
        if (d.kind == DecodedCharacter::Kind::Incomplete && !fileEnded) {
            // At most three bytes: the rest of the character comes with the next read.
            m_carryLength = end - in;
            std::memcpy(m_carry, m_buffer + in, m_carryLength);
            break;
        }
        const int line = m_decodedLineEnds + 1;
        // An incomplete character gets here only at the end of the file and is then reported as
        // malformed.
        if (d.kind != DecodedCharacter::Kind::Character) {
            m_fault = ErrorDetails{.id = ErrorId::MalformedText, .file = pathText(m_path), .line = line,
                                   .bytes = std::string(bytes.substr(in, d.length)),
                                   .from = std::string(encodingName(m_encoding))};
            break;
        }
        const int byte = cp1251ByteOf(d.character);
        if (byte < 0) {
            m_fault = ErrorDetails{.id = ErrorId::CharacterOutsideCp1251, .file = pathText(m_path), .line = line,
                                   .character = d.character};
            break;
        }
        m_buffer[out++] = static_cast<unsigned char>(byte);
        if (byte == '\n') ++m_decodedLineEnds;
        in += d.length;
    }
    m_len = out;
    // Good text goes out first, even when a fault follows it. If that text holds a 0x1A, peek()
    // ends there and the fault is never thrown.
    if (out > 0) return;
    if (m_fault) fail(Error(*m_fault));
    // A block that gave no text is not yet the end: after a file's lone byte-order mark, fill()
    // reads once more and ends here.
    if (fileEnded) m_ended = true;
}

int TextLineReader::peek()
{
    if (m_pos == m_len) fill();
    if (m_pos == m_len) return -1;
    // Bytes come back as 0 to 255, so the byte FF cannot be mistaken for -1.
    const int b = m_buffer[m_pos];
    if (b == kEndOfText) {
        // Nothing after the end-of-text byte is ever read.
        m_ended = true;
        m_pos = m_len = 0;
        return -1;
    }
    return b;
}

// May read and decode a block to find out, so it can throw just as readLine() does.
bool TextLineReader::atEnd() { return peek() < 0; }

std::string TextLineReader::readLine(std::size_t maxBytes)
{
    std::string line;
    // A last line without a line end is returned like any other. If peek() throws in mid-line, the
    // part gathered so far is lost.
    for (int b = peek(); b >= 0; b = peek()) {
        ++m_pos;
        if (b == '\n') break;
        // A CR is either part of a CR LF line end or dropped on its own: in both cases it
        // never belongs to the text.
        if (b == '\r') continue;
        // Bytes beyond the limit are still consumed, so the next call starts at the next line.
        if (line.size() < maxBytes) line.push_back(static_cast<char>(b));
    }
    return line;
}

std::string readShownLine(TextLineReader& reader, std::size_t maxBytes)
{
    std::string line = reader.readLine(maxBytes);
    for (char& c : line) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and
        // Cyrillic letters would turn into blanks.
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    return cp1251ToUtf8(line);
}

// Affects files opened from now on; streams already open stay as they are.
void setFileOpener(FileOpener opener) { fileOpener() = std::move(opener); }

bool fileExists(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace zl
