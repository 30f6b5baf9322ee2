/*
 * Passes damaged texts to the work-file parser and compares the whole message made from the error
 * it throws, so a changed wording, line number or file name fails a test. The table-driven test
 * takes its texts from a shared table; the others build oversized input and an awkward file name
 * themselves.
 */
#include "ui/words/work_file_words.h"

#include "tests/case_table.h"
#include "tests/damaged_work_files.h"
#include "ui/message_box.h"

#include <gtest/gtest.h>

#include <string>

// What the error box says of a file that is no work, with no translation installed.

namespace {

using zl::test::DamageCase;
using zl::test::PrintTo;

std::string refusal(const std::string& text, const char* name = "f.zorelad")
{
    try {
        (void)zl::parseWorkFile(text, name);
    } catch (const zl::Error& e) {
        return zl::errorText(e).toStdString();
    }
    // No message reads like this, so a text accepted by mistake fails the comparison.
    return "read";
}

class DamagedWorkFileText : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedWorkFileText, NamesTheFileTheLineAndTheFault)
{
    // The table's message follows the closing quote directly, so it must bring its own leading
    // space.
    EXPECT_EQ(refusal(GetParam().text), "Не вдалося відкрити тіло з файлу \"f.zorelad\"" + std::string(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedWorkFileText, testing::ValuesIn(zl::test::kDamagedWorkFiles),
                         zl::test::CaseName());

TEST(DamagedWorkFileText, TooLargeSaysWhatIsTooMuch)
{
    std::string points = "Зорелад 1\n";
    for (int i = 0; i <= zl::kMaxProfilePoints; ++i) points += "точка 0 0\n";
    const std::string prefix = "Не вдалося відкрити тіло з файлу \"f.zorelad\"";
    EXPECT_EQ(refusal("Зорелад 1\n# " + std::string(1 << 20, 'x') + "\n"), prefix + " (рядок 2): рядок задовгий");
    EXPECT_EQ(refusal(points), prefix + " (рядок 102): точок більше, ніж уміщує профіль (100)");
    EXPECT_EQ(refusal("Зорелад 1\n" + std::string(1 << 20, '\n')),
              prefix + " (рядок 1001): у файлі більше рядків, ніж буває у файлі тіла");
}

// The name is put in as it stands: a "%2" in it is no place for the line.
TEST(DamagedWorkFileText, KeepsTheFilesNameAsItIs)
{
    EXPECT_EQ(refusal("P3\n", "%2 %1.zorelad"),
              "Не вдалося відкрити тіло з файлу \"%2 %1.zorelad\" (рядок 1): це не файл тіла обертання Зорелада: він "
              "має починатися рядком «Зорелад 1»");
}

} // namespace
