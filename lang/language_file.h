#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zl {

inline constexpr int kLanguageRows = 25;
// Row 21 of a section is not a caption but the prefix of the missing-file message.
inline constexpr int kMissingFilePrefixRow = 21;
inline constexpr const char* kLanguageFileName = "language.mod";

// What LoadLanguage needs from the main window: a caption for each row as soon as it is
// read, and a message box.
class LanguageTarget {
public:
    virtual ~LanguageTarget() = default;
    // The section's header has been found and its rows follow: the texts on screen begin
    // to be those of this language.
    virtual void sectionFound(std::string_view LanguageCode) = 0;
    // Rows 1..25 except the prefix row; UTF-8 text.
    virtual void applyRow(int row, std::string_view text) = 0;
    // A message box with this text: the missing file's message, whose prefix is row 21 of
    // the section last loaded and whose file name is always the same.
    virtual void showMessage(std::string_view text) = 0;
    // The file has no section headed `LanguageCode`: the target says so in its own words.
    virtual void sectionMissing(std::string_view LanguageCode) = 0;
};

// Kept for the whole run: replaced by row 21 of every section loaded.
struct LanguageState {
    std::string MissingFilePrefix;
};

// Reads the section headed by `LanguageCode` from the language file at `path` (the bare
// name in the working directory by default) and hands its 25 rows to `target` one by
// one. A missing file only shows a message; a file that cannot be read throws zl::Error
// with the rows read so far already applied. A file without that section changes no
// caption and says so in a message.
void LoadLanguage(std::string_view LanguageCode, LanguageState& state, LanguageTarget& target,
                  const std::filesystem::path& path = kLanguageFileName);

} // namespace zl
