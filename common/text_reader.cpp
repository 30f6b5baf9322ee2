#include "common/text_reader.h"

#include "common/cp1251.h"
#include "common/error.h"
#include "common/file_open.h"
#include "common/messages.h"

#include <cerrno>
#include <filesystem>
#include <utility>

namespace zl {

namespace {

constexpr int kEndOfText = 0x1A;

[[noreturn]] void throwIoError(FileStep step, const std::filesystem::path& path, int err)
{
    throw Error(fileErrorMessage(step, pathText(path), err));
}

FileOpener& fileOpener()
{
    static FileOpener opener;
    return opener;
}

} // namespace

TextLineReader::~TextLineReader() { close(); }

void TextLineReader::open(const std::filesystem::path& path)
{
    close();
    errno = 0;
    const FileOpener& opener = fileOpener();
    m_file = opener ? opener(path) : openFileForReading(path);
    if (m_file == nullptr) throwIoError(FileStep::Open, path, errno != 0 ? errno : EIO);
    m_path = path;
}

void TextLineReader::close()
{
    if (m_file != nullptr) std::fclose(m_file);
    m_file = nullptr;
    m_pos = m_len = 0;
    m_ended = false;
}

void TextLineReader::fill()
{
    m_pos = 0;
    m_len = 0;
    if (m_file == nullptr || m_ended) return;
    m_len = std::fread(m_buffer, 1, sizeof m_buffer, m_file);
    if (m_len == 0) {
        if (std::ferror(m_file)) {
            const int err = errno != 0 ? errno : EIO;
            m_ended = true;
            throwIoError(FileStep::Read, m_path, err);
        }
        m_ended = true;
    }
}

int TextLineReader::peek()
{
    if (m_pos == m_len) fill();
    if (m_pos == m_len) return -1;
    const int b = m_buffer[m_pos];
    if (b == kEndOfText) {
        // Nothing after the end-of-text byte is ever read.
        m_ended = true;
        m_pos = m_len = 0;
        return -1;
    }
    return b;
}

bool TextLineReader::atEnd() { return peek() < 0; }

std::string TextLineReader::readLine(std::size_t maxBytes)
{
    std::string line;
    for (int b = peek(); b >= 0; b = peek()) {
        ++m_pos;
        if (b == '\n') break;
        // A CR is either part of a CR LF line end or dropped on its own: in both cases it
        // never belongs to the text.
        if (b == '\r') continue;
        if (line.size() < maxBytes) line.push_back(static_cast<char>(b));
    }
    return line;
}

std::string readShownLine(TextLineReader& reader, std::size_t maxBytes)
{
    std::string line = reader.readLine(maxBytes);
    for (char& c : line) {
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    return cp1251ToUtf8(line);
}

void setFileOpener(FileOpener opener) { fileOpener() = std::move(opener); }

bool fileExists(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace zl
