#pragma once

#include "launcher/content_places.h"

#include <filesystem>

namespace zl {

// The three places on Windows: %APPDATA%\Zorelad, %ProgramData%\Zorelad and the folder
// the program is installed in, which holds the content beside the program.
[[nodiscard]] ContentPlaces windowsContentPlaces(const std::filesystem::path& programFolder);

} // namespace zl
