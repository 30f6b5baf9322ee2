#include "common/cp1251.h"
#include "common/utf8.h"

#include "tests/case_table.h"

#include <gtest/gtest.h>

namespace {

using zl::test::PrintTo;

// Every system gives the same text for the same bytes and the same bytes for the same text,
// whatever converter it uses underneath.
struct Cp1251Case {
    const char* name;
    std::string_view bytes;
    std::string_view text;
};

const Cp1251Case kBothWays[] = {
    {"Ukrainian", "\xD2\xE5\xF1\xF2", "Тест"},
    {"LettersThatDifferBetweenLanguages", "\xB3\xBF\xBA\xB4\xA5\xB8\xFB\xFD", "іїєґҐёыэ"},
    {"Ascii", "No 1", "No 1"},
    {"NumeroAndEuro", "\xB9\x88", "№€"},
    {"ControlsAndNull", std::string_view("a\0\x1F\x7F", 4), std::string_view("a\0\x1F\x7F", 4)},
    {"UpperHalfEnds", "\x80\xFF\xA0", "Ђя\u00A0"},
};

class Cp1251BothWays : public ::testing::TestWithParam<Cp1251Case> {};

TEST_P(Cp1251BothWays, DecodesAndEncodesBack)
{
    EXPECT_EQ(zl::cp1251ToUtf8(GetParam().bytes), GetParam().text);
    EXPECT_EQ(zl::utf8ToCp1251(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Cp1251, Cp1251BothWays, ::testing::ValuesIn(kBothWays), zl::test::CaseName());

TEST(Cp1251, UndefinedByteBecomesReplacementAndTextGoesOn)
{
    // 0x98 has no character in the code page; Windows' own table would give U+0098.
    EXPECT_EQ(zl::cp1251ToUtf8("a\x98" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(zl::cp1251ToUtf8("\x98\x98"), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

struct EncodeCase {
    const char* name;
    std::string_view text;
    std::string_view bytes;
};

// What the code page lacks, and text that is not UTF-8, become one '?' each, skipped as far
// as the lead byte says.
const EncodeCase kMarked[] = {
    {"CharacterOutsideThePage", "a中b", "a?b"},
    {"CharacterAboveThePlane", "a\U0001F600b", "a?b"},
    {"TheUndefinedBytesCharacter", "a\u0098b", "a?b"},
    {"StrayContinuationByte", "a\x80" "b", "a?b"},
    {"OverlongForm", "a\xC0\x80" "b", "a?b"},
    {"Surrogate", "a\xED\xA0\x80" "b", "a?b"},
    {"AboveUnicode", "a\xF4\x90\x80\x80" "b", "a?b"},
    {"CutShortAtTheEnd", "a\xE2\x82", "a?"},
    {"CutShortInside", "a\xE2\x82" "bc", "a?c"},
};

class Cp1251Marked : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(Cp1251Marked, MarksWhatTheCodePageLacks)
{
    EXPECT_EQ(zl::utf8ToCp1251(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Cp1251, Cp1251Marked, ::testing::ValuesIn(kMarked), zl::test::CaseName());

// The byte of a character is the one that decodes to it, for every byte of the code page;
// a character it lacks has none.
TEST(Cp1251, EveryCharacterOfThePageHasTheByteThatDecodesToIt)
{
    for (int b = 0; b <= 0xFF; ++b) {
        if (b == 0x98) continue;
        const std::string text = zl::cp1251ToUtf8(std::string(1, static_cast<char>(b)));
        const auto [c, length] = zl::readUtf8(text);
        ASSERT_EQ(length, text.size()) << "byte " << b;
        EXPECT_EQ(zl::cp1251ByteOf(c), b) << "byte " << b;
    }
    for (const char32_t lacking : {U'\u0098', U'\uFFFD', U'π', U'²', U'\u2200', U'\U0001F600'}) {
        EXPECT_EQ(zl::cp1251ByteOf(lacking), -1) << static_cast<unsigned>(lacking);
    }
}

} // namespace
