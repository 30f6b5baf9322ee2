#pragma once

#include "geometry/work_file.h"

#include <QString>

namespace zl {

// What the error box says of a file of a work that cannot be opened, in the language of the
// installed translation: "Не вдалося відкрити тіло з файлу "f.zorelad" (рядок 3): невідомий
// рядок: …".
[[nodiscard]] QString workFileErrorText(const WorkFileError& e);

} // namespace zl
