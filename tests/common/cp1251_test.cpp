#include "common/cp1251.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1251, DecodesUkrainianAndRussianLetters)
{
    // "Тест" and the letters that differ between the two languages: і ї є ґ ё ы э.
    EXPECT_EQ(zl::cp1251ToUtf8("\xD2\xE5\xF1\xF2"), "Тест");
    EXPECT_EQ(zl::cp1251ToUtf8("\xB3\xBF\xBA\xB4\xB8\xFB\xFD"), "іїєґёыэ");
    EXPECT_EQ(zl::cp1251ToUtf8("No 1"), "No 1");
    EXPECT_EQ(zl::cp1251ToUtf8("\xB9"), "№");
}

TEST(Cp1251, UndefinedByteBecomesReplacementAndTextGoesOn)
{
    EXPECT_EQ(zl::cp1251ToUtf8("a\x98" "b"), "a\xEF\xBF\xBD" "b");
}

TEST(Cp1251, EncodesBackAndMarksWhatItLacks)
{
    EXPECT_EQ(zl::utf8ToCp1251("Тест №1"), "\xD2\xE5\xF1\xF2 \xB9" "1");
    EXPECT_EQ(zl::utf8ToCp1251("a€b"), "a\x88" "b");
    EXPECT_EQ(zl::utf8ToCp1251("a中b"), "a?b");
}

} // namespace
