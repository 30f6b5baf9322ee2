#include "lang/language_file.h"

#include "common/cp1251.h"
#include "common/text_reader.h"

namespace zl {

namespace {

// The file name in the message has a Cyrillic "а" as its sixth letter; the message has
// always read this way and the language files' prefixes are written for it.
constexpr std::string_view kMissingFileName = "\"langu\xD0\xB0ge.mod\"";

} // namespace

void LoadLanguage(std::string_view LanguageCode, LanguageState& state, LanguageTarget& target,
                  const std::string& path)
{
    if (!fileExists(path)) {
        std::string message = state.MissingFilePrefix;
        message += kMissingFileName;
        target.showMessage(message);
        return;
    }

    TextLineReader reader;
    reader.open(path);
    // The header is compared byte for byte with the whole line: case and blanks count.
    bool found = false;
    while (!reader.atEnd()) {
        if (reader.readLine() == LanguageCode) {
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
        const std::string text = cp1251ToUtf8(reader.readLine());
        if (row == kMissingFilePrefixRow) {
            state.MissingFilePrefix = text;
        } else {
            target.applyRow(row, text);
        }
    }
}

} // namespace zl
