#pragma once

#include "common/error.h"

#include <QString>

#include <string_view>

namespace zl {

// What the error box says of a fault the core reported by value, in the language of the
// installed translation, and in Ukrainian with none: "Немає доступу до файлу "1.murv"". A
// file of a work that cannot be opened is said by ui/words/work_file_words.h.
[[nodiscard]] QString errorWords(const ErrorDetails& details);

// The error box for a step whose memory ran out.
[[nodiscard]] QString outOfMemoryText();

// The message for a language file without the section headed `code`.
[[nodiscard]] QString missingLanguageSectionText(std::string_view code);

} // namespace zl
