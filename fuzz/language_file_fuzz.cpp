// The language file loader: language.mod is edited by hand to add or fix a language, and
// may come in Windows-1251, UTF-8 or UTF-16.

#include "common/cp1251.h"
#include "common/error.h"
#include "common/text_reader.h"
#include "fuzz_support.h"
#include "lang/language_file.h"
#include "line_model.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kOldPrefix = "old prefix ";

// Checks each row as it arrives, the way the main window would meet it.
class CheckingTarget : public zl::LanguageTarget {
public:
    // The section is found once, before its first row.
    void sectionFound(std::string_view) override
    {
        ZL_FUZZ_CHECK(!m_found && m_lastRow == 0);
        m_found = true;
    }
    void applyRow(int row, std::string_view text) override
    {
        ZL_FUZZ_CHECK(row >= 1 && row <= zl::kLanguageRows);
        ZL_FUZZ_CHECK(row != zl::kMissingFilePrefixRow);
        // Rows come in file order, so each row at most once and each after the one before.
        ZL_FUZZ_CHECK(row > m_lastRow);
        m_lastRow = row;
        ZL_FUZZ_CHECK(zlfuzz::isUtf8(text));
        ZL_FUZZ_CHECK(!zlfuzz::hasControlCharacter(text));
        ZL_FUZZ_CHECK(zlfuzz::codePointCount(text) <= long(zl::kMaxShownLineBytes));
        rows.emplace_back(text);
    }
    void showMessage(std::string_view text) override
    {
        ZL_FUZZ_CHECK(zlfuzz::isUtf8(text));
        messages.emplace_back(text);
    }
    void sectionMissing(std::string_view LanguageCode) override { missingSections.emplace_back(LanguageCode); }

    std::vector<std::string> rows;
    std::vector<std::string> messages;
    std::vector<std::string> missingSections;

private:
    int m_lastRow = 0;
    bool m_found = false;
};

// Row `row` of the section whose header is line `header`, as it reaches its caption.
std::string rowText(const std::vector<std::string>& lines, std::size_t header, std::size_t row)
{
    const std::size_t line = header + row;
    const std::string raw = line < lines.size() ? lines[line] : "";
    return zl::cp1251ToUtf8(zlfuzz::shownBytes(raw, zl::kMaxShownLineBytes));
}

// A load that stopped with an error where the file has a fault: the rows that reached their
// captions are the first rows of the section in the lines before the fault, and the prefix
// changed only if its row was read.
void checkStoppedSection(std::string_view code, const std::vector<std::string>& lines,
                         const CheckingTarget& target, const zl::LanguageState& state)
{
    ZL_FUZZ_CHECK(target.messages.empty() && target.missingSections.empty());
    if (target.rows.empty() && state.MissingFilePrefix == kOldPrefix) return;
    std::size_t header = 0;
    while (header < lines.size() && lines[header] != code) ++header;
    ZL_FUZZ_CHECK(header < lines.size());
    std::size_t row = 1;
    for (const std::string& text : target.rows) {
        if (row == std::size_t(zl::kMissingFilePrefixRow)) ++row;
        ZL_FUZZ_CHECK(text == rowText(lines, header, row));
        ++row;
    }
    const std::size_t prefixRow = std::size_t(zl::kMissingFilePrefixRow);
    ZL_FUZZ_CHECK(state.MissingFilePrefix == kOldPrefix || (row >= prefixRow && state.MissingFilePrefix == rowText(lines, header, prefixRow)));
    ZL_FUZZ_CHECK(row <= prefixRow + 1 || state.MissingFilePrefix == rowText(lines, header, prefixRow));
}

// The section is the first line equal to the code; its 25 rows are the lines after it,
// empty where the file has ended.
void checkSection(std::string_view code, const std::vector<std::string>& lines,
                  const CheckingTarget& target, const zl::LanguageState& state)
{
    std::size_t header = 0;
    while (header < lines.size() && lines[header] != code) ++header;
    if (header == lines.size()) {
        ZL_FUZZ_CHECK(target.rows.empty());
        ZL_FUZZ_CHECK(target.messages.empty());
        ZL_FUZZ_CHECK(target.missingSections.size() == 1 && target.missingSections[0] == code);
        ZL_FUZZ_CHECK(state.MissingFilePrefix == kOldPrefix);
        return;
    }
    ZL_FUZZ_CHECK(target.messages.empty() && target.missingSections.empty());
    ZL_FUZZ_CHECK(target.rows.size() == std::size_t(zl::kLanguageRows - 1));
    std::size_t next = 0;
    for (std::size_t row = 1; row <= std::size_t(zl::kLanguageRows); ++row) {
        const std::string text = rowText(lines, header, row);
        if (row == std::size_t(zl::kMissingFilePrefixRow)) {
            ZL_FUZZ_CHECK(state.MissingFilePrefix == text);
        } else {
            ZL_FUZZ_CHECK(target.rows[next++] == text);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static zlfuzz::ScratchDir dir("language_file");
    static const std::string path = (dir.path() / zl::kLanguageFileName).string();
    zlfuzz::writeFile(path, data, size);

    // Where the file has a fault, the lines are those of the text before it.
    const zlfuzz::ContentModel content =
        zlfuzz::contentModel(std::string_view(reinterpret_cast<const char*>(data), size));
    const bool mayFail = zlfuzz::faultIsRead(content);
    std::vector<std::string> lines;
    for (zlfuzz::LineModel model(content.bytes); !model.atEnd();) lines.push_back(model.readLine());

    for (const char* code : {"Ukr", "Rus", "Eng"}) {
        zl::LanguageState state{kOldPrefix};
        CheckingTarget target;
        try {
            zl::LoadLanguage(code, state, target, path);
        } catch (const zl::Error& e) {
            // The file is a readable regular file: only a character that Windows-1251 lacks
            // (or bytes that are no character) may stop the load.
            if (!mayFail) {
                std::fprintf(stderr, "unexpected error: %s\n", e.what());
                std::abort();
            }
            ZL_FUZZ_CHECK(zlfuzz::isUtf8(e.what()));
            ZL_FUZZ_CHECK(e.id() == zl::ErrorId::CharacterOutsideCp1251 || e.id() == zl::ErrorId::MalformedText);
            checkStoppedSection(code, lines, target, state);
            continue;
        }
        checkSection(code, lines, target, state);
    }
    return 0;
}
