// The language file loader: language.mod is edited by hand to add or fix a language.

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

    std::vector<std::string> rows;
    std::vector<std::string> messages;

private:
    int m_lastRow = 0;
};

// The section is the first line equal to the code; its 25 rows are the lines after it,
// empty where the file has ended.
void checkSection(std::string_view code, const std::vector<std::string>& lines,
                  const CheckingTarget& target, const zl::LanguageState& state)
{
    std::size_t header = 0;
    while (header < lines.size() && lines[header] != code) ++header;
    if (header == lines.size()) {
        ZL_FUZZ_CHECK(target.rows.empty());
        ZL_FUZZ_CHECK(target.messages.size() == 1);
        ZL_FUZZ_CHECK(target.messages[0].find(code) != std::string::npos);
        ZL_FUZZ_CHECK(state.MissingFilePrefix == kOldPrefix);
        return;
    }
    ZL_FUZZ_CHECK(target.messages.empty());
    ZL_FUZZ_CHECK(target.rows.size() == std::size_t(zl::kLanguageRows - 1));
    std::size_t next = 0;
    for (std::size_t row = 1; row <= std::size_t(zl::kLanguageRows); ++row) {
        const std::size_t line = header + row;
        const std::string raw = line < lines.size() ? lines[line] : "";
        const std::string text = zl::cp1251ToUtf8(zlfuzz::shownBytes(raw, zl::kMaxShownLineBytes));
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

    std::vector<std::string> lines;
    for (zlfuzz::LineModel model(std::string_view(reinterpret_cast<const char*>(data), size));
         !model.atEnd();) {
        lines.push_back(model.readLine());
    }

    for (const char* code : {"Ukr", "Rus", "Eng"}) {
        zl::LanguageState state{kOldPrefix};
        CheckingTarget target;
        try {
            zl::LoadLanguage(code, state, target, path);
        } catch (const zl::Error& e) {
            // The file is a readable regular file: a read error here is a fault of the loader.
            std::fprintf(stderr, "unexpected error: %s\n", e.what());
            std::abort();
        }
        checkSection(code, lines, target, state);
    }
    return 0;
}
