#pragma once

#include "common/text_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>

#include <sys/types.h>

// A disk that fails partway through: while one lives, every file a reader opens gives its
// first `goodBytes` bytes and then an input/output error on every read after them, even
// where the file itself would end. It needs the C library's custom streams (glibc).
class FailingDisk {
public:
    static constexpr bool kAvailable =
#ifdef __GLIBC__
        true;
#else
        false;
#endif

    explicit FailingDisk(std::size_t goodBytes)
    {
        zl::setFileOpener([goodBytes](const std::filesystem::path& path) { return open(path, goodBytes); });
    }
    ~FailingDisk() { zl::setFileOpener({}); }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

private:
    struct Stream {
        std::FILE* file;
        std::size_t goodBytesLeft;
    };

    static std::FILE* open(const std::filesystem::path& path, std::size_t goodBytes)
    {
#ifdef __GLIBC__
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (file == nullptr) return nullptr;
        cookie_io_functions_t io{};
        io.read = [](void* cookie, char* buffer, std::size_t size) -> ssize_t {
            auto* s = static_cast<Stream*>(cookie);
            if (s->goodBytesLeft == 0) {
                errno = EIO;
                return -1;
            }
            const std::size_t n = std::fread(buffer, 1, std::min(size, s->goodBytesLeft), s->file);
            s->goodBytesLeft -= n;
            return static_cast<ssize_t>(n);
        };
        io.close = [](void* cookie) {
            auto* s = static_cast<Stream*>(cookie);
            std::fclose(s->file);
            delete s;
            return 0;
        };
        auto* stream = new Stream{file, goodBytes};
        std::FILE* failing = fopencookie(stream, "rb", io);
        if (failing == nullptr) io.close(stream);
        return failing;
#else
        (void)path;
        (void)goodBytes;
        errno = ENOSYS;
        return nullptr;
#endif
    }
};
