#pragma once

#include <QString>

#include <filesystem>

namespace zl {

// Paths across Qt's edge, through UTF-16 on every system, so that a name in any alphabet
// passes whatever the code page.
[[nodiscard]] inline QString qtPath(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }
[[nodiscard]] inline std::filesystem::path stdPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

} // namespace zl
