// The 8-bit line reader and the Windows-1251 decoding behind every text file the program
// reads: language file and test files, which may also come as UTF-8 or UTF-16.

#include "common/cp1251.h"
#include "common/error.h"
#include "common/text_reader.h"
#include "fuzz_support.h"
#include "line_model.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

// The input lives in a memory file; its /proc/self/fd path opens like any file on disk, from
// its start and with a file position of its own.
class MemoryFile {
public:
    MemoryFile() : m_fd(::memfd_create("zl_text_reader_fuzz", MFD_CLOEXEC))
    {
        ZL_FUZZ_CHECK(m_fd >= 0);
        m_path = "/proc/self/fd/" + std::to_string(m_fd);
    }
    ~MemoryFile() { ::close(m_fd); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    void fill(const std::uint8_t* data, std::size_t size)
    {
        ZL_FUZZ_CHECK(::ftruncate(m_fd, 0) == 0);
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pwrite(m_fd, data + done, size - done, static_cast<off_t>(done));
            ZL_FUZZ_CHECK(n > 0);
            done += static_cast<std::size_t>(n);
        }
    }
    [[nodiscard]] const std::string& path() const { return m_path; }

private:
    int m_fd;
    std::string m_path;
};

void checkLine(const std::string& line, const std::string& expected, std::size_t maxBytes)
{
    ZL_FUZZ_CHECK(!zlfuzz::hasLineEnd(line));
    ZL_FUZZ_CHECK(line.size() <= maxBytes);
    ZL_FUZZ_CHECK(line == expected);
}

// Once the text is used up, every further read is an empty line and the end stays the end.
void checkPastEnd(zl::TextLineReader& reader)
{
    for (int i = 0; i < 3; ++i) {
        ZL_FUZZ_CHECK(reader.atEnd());
        ZL_FUZZ_CHECK(reader.readLine().empty());
        ZL_FUZZ_CHECK(reader.readLine(1).empty());
    }
    ZL_FUZZ_CHECK(reader.atEnd());
}

// The callers' pattern: ask for the end before every line. Every line but the end consumes
// at least one byte, so the loop is bounded by the input size.
void readAsCallersDo(zl::TextLineReader& reader, const std::string& path, std::string_view bytes,
                     std::size_t maxBytes)
{
    reader.open(path);
    zlfuzz::LineModel model(bytes);
    std::size_t lines = 0;
    while (!reader.atEnd()) {
        ZL_FUZZ_CHECK(!model.atEnd());
        ZL_FUZZ_CHECK(++lines <= bytes.size());
        checkLine(reader.readLine(maxBytes), model.readLine(maxBytes), maxBytes);
    }
    ZL_FUZZ_CHECK(model.atEnd());
    checkPastEnd(reader);
}

// Reads without asking first, each line with another limit, the way the language loader
// reads its 25 rows whether or not the file has them.
void readBlindly(zl::TextLineReader& reader, const std::string& path, std::string_view bytes)
{
    static constexpr std::size_t kLimits[] = {0, 1, 50, kWhole, 2, 16384};
    reader.open(path);
    zlfuzz::LineModel model(bytes);
    for (std::size_t i = 0; i <= bytes.size() + 2; ++i) {
        const std::size_t maxBytes = kLimits[i % std::size(kLimits)];
        checkLine(reader.readLine(maxBytes), model.readLine(maxBytes), maxBytes);
        ZL_FUZZ_CHECK(reader.atEnd() == model.atEnd());
    }
    checkPastEnd(reader);
}

// A test or language file read as callers do: the lines of its Windows-1251 model, and,
// where the model meets a fault before the text ends, the lines wholly before it and then an
// error, after which the reader stays at its end.
void readContent(zl::TextLineReader& reader, const std::string& path, std::string_view bytes, std::size_t maxBytes)
{
    const zlfuzz::ContentModel content = zlfuzz::contentModel(bytes);
    const bool faultRead = zlfuzz::faultIsRead(content);
    std::string_view text = content.bytes;
    if (faultRead) text = text.substr(0, text.rfind('\n') + 1);
    zlfuzz::LineModel model(text);
    reader.openContentFile(path);
    bool failed = false;
    try {
        std::size_t lines = 0;
        while (!reader.atEnd()) {
            if (model.atEnd()) {
                // Only the line the fault stands in is left, and reading it fails.
                ZL_FUZZ_CHECK(faultRead);
                (void)reader.readLine(maxBytes);
                ZL_FUZZ_CHECK(false);
            }
            ZL_FUZZ_CHECK(++lines <= bytes.size());
            checkLine(reader.readLine(maxBytes), model.readLine(maxBytes), maxBytes);
        }
    } catch (const zl::Error& e) {
        failed = true;
        ZL_FUZZ_CHECK(zlfuzz::isUtf8(e.what()));
        ZL_FUZZ_CHECK(e.id() == zl::ErrorId::CharacterOutsideCp1251 || e.id() == zl::ErrorId::MalformedText);
    }
    ZL_FUZZ_CHECK(failed == faultRead);
    ZL_FUZZ_CHECK(model.atEnd());
    checkPastEnd(reader);
}

void checkDecoding(std::string_view bytes)
{
    // Every byte becomes exactly one character (0x98, the one hole in the code page,
    // becomes U+FFFD), and the way back gives the bytes again with '?' for that hole.
    const std::string text = zl::cp1251ToUtf8(bytes);
    ZL_FUZZ_CHECK(zlfuzz::codePointCount(text) == static_cast<long>(bytes.size()));
    ZL_FUZZ_CHECK(text.size() <= 3 * bytes.size());
    std::string back(bytes);
    for (char& c : back) {
        if (c == '\x98') c = '?';
    }
    ZL_FUZZ_CHECK(zl::utf8ToCp1251(text) == back);

    // The way back on bytes that need not be UTF-8: every character or skipped byte
    // becomes at most one byte.
    ZL_FUZZ_CHECK(zl::utf8ToCp1251(bytes).size() <= bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static MemoryFile file;
    file.fill(data, size);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // One reader for every pass: each open must start afresh whatever the last pass left.
    zl::TextLineReader reader;
    for (std::size_t maxBytes : {kWhole, std::size_t{50}, std::size_t{1}}) {
        readAsCallersDo(reader, file.path(), bytes, maxBytes);
    }
    readBlindly(reader, file.path(), bytes);
    for (std::size_t maxBytes : {kWhole, std::size_t{50}}) readContent(reader, file.path(), bytes, maxBytes);
    reader.close();
    ZL_FUZZ_CHECK(!reader.isOpen());

    checkDecoding(bytes);
    return 0;
}
