#pragma once

#include "tests/process_id.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace zl::test {

// A scratch directory of the test's own, removed with everything in it at the end. ctest
// runs tests side by side, each in a process of its own: the process id and a running
// number keep every directory apart.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "zl")
        : m_path(std::filesystem::temp_directory_path()
                 / (prefix + "_" + std::to_string(processId()) + "_" + std::to_string(s_serial++)))
    {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Writes `bytes` as they are into the file `name` here and returns its path.
    std::filesystem::path write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(m_path / name, std::ios::binary) << bytes;
        return m_path / name;
    }
    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    static inline int s_serial = 0;
    std::filesystem::path m_path;
};

} // namespace zl::test
