/*
 * Rules out a folder first, then opens through the platform's own call.
 */
#include "common/file_open.h"

#include <cerrno>
#include <system_error>

namespace zl {

std::FILE* openFileForReading(const std::filesystem::path& path)
{
    // A check that fails counts as no folder, so the open call reports the reason.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        errno = EISDIR;
        return nullptr;
    }
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

} // namespace zl
