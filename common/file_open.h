#pragma once

#include <cstdio>
#include <filesystem>

namespace zl {

// Opens a file for reading in binary mode by its full name, through the wide-character
// call on Windows, so that a folder named in any alphabet opens under any code page.
// Returns nullptr with errno set when it cannot; a folder is refused with EISDIR on every
// system (Windows would say only that access is denied).
[[nodiscard]] std::FILE* openFileForReading(const std::filesystem::path& path);

} // namespace zl
