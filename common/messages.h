#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The texts that are the same in every language of the interface: the program's name, the
// name at the end of the missing language file's message and the textbook's missing-page
// messages, which have always read this way. Everything else a box says is chosen by the
// window that shows it from a fault or a message reported by value (ui/words/).

namespace zl {

// The program's name: the caption of every message box and of the error box.
inline constexpr std::string_view kApplicationTitle = "Зорелад";

// A path as UTF-8 text, for a message.
[[nodiscard]] std::string pathText(const std::filesystem::path& path);

// --- The language file -------------------------------------------------------------------

// The file's name as the message for a missing language file ends; the text before it is
// read from the language file itself. Its sixth letter is a Cyrillic "а": the message has
// always read this way and the language files' prefixes are written for it.
inline constexpr std::string_view kMissingLanguageFileName = "\"langu\xD0\xB0ge.mod\"";

// --- The textbook ------------------------------------------------------------------------

// In English in every language.
inline constexpr std::string_view kMissingCylinderPage = "File \"cil.jpg\" not found";
inline constexpr std::string_view kMissingConePage = "File \"conus.jpg\" not found";
inline constexpr std::string_view kMissingSpherePage = "File \"circle.jpg\" not found";

} // namespace zl
