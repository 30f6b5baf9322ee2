#pragma once

#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#endif

namespace zl::test {

// A file at `path` that exists and that the program cannot read, for as long as this
// object lives, even when the tests run with every right:
//  - on Linux, a link to the process's own memory file, which opens and fails every read;
//  - on Windows, a file that the test holds open and shares with nobody, as another program
//    holds a file it has locked: opening it is refused.
// made() is false where no such file can be made.
class UnreadableFile {
public:
    explicit UnreadableFile(const std::filesystem::path& path)
    {
#ifdef _WIN32
        m_handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        m_made = m_handle != INVALID_HANDLE_VALUE;
#else
        std::error_code error;
        if (std::filesystem::exists("/proc/self/mem", error)) {
            std::filesystem::create_symlink("/proc/self/mem", path, error);
            m_made = !error;
        }
#endif
    }
    ~UnreadableFile()
    {
#ifdef _WIN32
        if (m_made) CloseHandle(m_handle);
#endif
    }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    [[nodiscard]] bool made() const { return m_made; }

private:
    bool m_made = false;
#ifdef _WIN32
    HANDLE m_handle = INVALID_HANDLE_VALUE;
#endif
};

} // namespace zl::test
