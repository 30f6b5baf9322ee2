#include "lang/language_file.h"

#include "common/messages.h"
#include "common/text_reader.h"

namespace zl {

void LoadLanguage(std::string_view LanguageCode, LanguageState& state, LanguageTarget& target,
                  const std::filesystem::path& path)
{
    if (!fileExists(path)) {
        std::string message = state.MissingFilePrefix;
        message += kMissingLanguageFileName;
        target.showMessage(message);
        return;
    }

    TextLineReader reader;
    reader.openContentFile(path);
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
        target.sectionMissing(LanguageCode);
        return;
    }
    target.sectionFound(LanguageCode);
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
