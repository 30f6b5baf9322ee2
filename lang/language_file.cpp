#include "lang/language_file.h"

#include "common/text_reader.h"

namespace zl {

namespace {

// The file name in the message has a Cyrillic "а" as its sixth letter; the message has
// always read this way and the language files' prefixes are written for it.
constexpr std::string_view kMissingFileName = "\"langu\xD0\xB0ge.mod\"";

} // namespace

void LoadLanguage(std::string_view LanguageCode, LanguageState& state, LanguageTarget& target,
                  const std::filesystem::path& path)
{
    if (!fileExists(path)) {
        std::string message = state.MissingFilePrefix;
        message += kMissingFileName;
        target.showMessage(message);
        return;
    }

    TextLineReader reader;
    reader.open(path);
    // The header is compared byte for byte with the whole line: case and blanks count. One
    // byte more than the code is enough to tell a longer line from it, and a huge line is
    // skipped without being kept.
    bool found = false;
    while (!reader.atEnd()) {
        if (reader.readLine(LanguageCode.size() + 1) == LanguageCode) {
            found = true;
            break;
        }
    }
    if (!found) {
        target.showMessage("У файлі \"" + std::string(kLanguageFileName) + "\" немає розділу \""
                           + std::string(LanguageCode) + "\"");
        return;
    }
    for (int row = 1; row <= kLanguageRows; ++row) {
        const std::string text = readShownLine(reader);
        if (row == kMissingFilePrefixRow) {
            state.MissingFilePrefix = text;
        } else {
            target.applyRow(row, text);
        }
    }
}

} // namespace zl
