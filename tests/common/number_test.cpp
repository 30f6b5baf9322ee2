/*
 * Checks how numbers and error texts are put into words: rounding to whole numbers, general and
 * integer formatting, and the closing full stop of the error box. One table of format rows serves
 * two tests, once under the locale in force and once under a Ukrainian one, so a row added to it
 * must hold in both.
 */
#include "common/number_format.h"
#include "common/rounding.h"
#include "tests/case_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <string>

namespace {

using zl::test::PrintTo;

struct RoundCase { double value; int expected; };

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    // An exact half goes to the even side, so 449.5 and 450.5 both give 450. Values beyond the
    // range of int stop at its limits, and NaN gives 0.
    const RoundCase cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
        {2.4999999, 2}, {2.5000001, 3}, {-0.4, 0}, {449.5, 450}, {450.5, 450},
        {1e300, INT_MAX}, {-1e300, INT_MIN}, {NAN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(zl::roundHalfEven(c.value), c.expected) << c.value;
}

// Subtracts step by step, because start - times * 0.01 would not gather the same rounding error:
// ten steps from 0.1 leave about 1.04E-17 instead of 0.
double pressMinus(double start, int times)
{
    for (int i = 0; i < times; ++i) start -= 0.01;
    return start;
}

struct FormatCase {
    // Becomes part of the gtest name through CaseName, so it must be unique in the table and hold
    // no blanks or punctuation.
    const char* name;
    double value;
    const char* separator;
    const char* expected;
};

class GeneralFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(GeneralFormat, ShowsUpToFifteenDigits)
{
    const auto& c = GetParam();
    char buffer[zl::kNumberBufferSize];
    EXPECT_EQ(zl::formatGeneral(c.value, c.separator, buffer), c.expected);
}

const FormatCase kFormatCases[] = {
    FormatCase{"StartStep", 0.1, ".", "0.1"},
    FormatCase{"StartStepWithComma", 0.1, ",", "0,1"},
    FormatCase{"DriftHiddenBeyondFifteenDigits", 0.15000000000000002, ".", "0.15"},
    FormatCase{"Zero", 0.0, ".", "0"},
    FormatCase{"Whole", 12.0, ".", "12"},
    FormatCase{"Negative", -0.25, ",", "-0,25"},
    FormatCase{"SmallestPlain", 0.00001, ".", "0.00001"},
    FormatCase{"SmallUsesExponent", 0.0000015, ".", "1.5E-6"},
    FormatCase{"LargeUsesExponent", 1e20, ".", "1E20"},
    FormatCase{"FifteenIntegerDigits", 123456789012345.0, ".", "123456789012345"},
    FormatCase{"TenMinusPressesLeaveARemainder", pressMinus(0.1, 10), ".",
               "1.04083408558608E-17"},
    FormatCase{"ElevenMinusPressesGoNegative", pressMinus(0.1, 11), ",", "-0,00999999999999999"},
};

INSTANTIATE_TEST_SUITE_P(Values, GeneralFormat, testing::ValuesIn(kFormatCases), zl::test::CaseName());

// Qt sets the C library's locale from the environment at start; under a Ukrainian or
// Russian locale the C library writes numbers with a decimal comma. The texts must not
// change: the separator is the caller's alone.
TEST(GeneralFormatUnderTheCLibrarysLocale, IsTheSameAsInTheCLocale)
{
    // Copied into a string because the next setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "uk_UA.UTF-8") == nullptr) {
        GTEST_SKIP() << "the locale uk_UA.UTF-8 is not installed (scripts/install-deps makes it)";
    }
    for (const FormatCase& c : kFormatCases) {
        char buffer[zl::kNumberBufferSize];
        EXPECT_EQ(zl::formatGeneral(c.value, c.separator, buffer), c.expected) << c.name;
    }
    // The locale belongs to the whole process, so later tests would otherwise run under the
    // Ukrainian one.
    std::setlocale(LC_ALL, before.c_str());
}

TEST(IntegerFormat, PlainDigitsWithMinus)
{
    char buf[24];
    EXPECT_EQ(zl::formatInteger(-63, buf), "-63");
    EXPECT_EQ(zl::formatInteger(252, buf), "252");
    EXPECT_EQ(zl::formatInteger(0, buf), "0");
}

} // namespace

#include "common/error_text.h"
#include "tests/case_table.h"

namespace {

TEST(ErrorBoxText, AddsAFullStopAfterCharactersAboveIt)
{
    struct Case { const char* message; const char* shown; };
    // The last character is weighed against '.' (0x2E): '5' is 0x35 and gains a full stop, ')' is
    // 0x29 and does not. An empty message stays empty.
    const Case cases[] = {
        {"Disk full", "Disk full."},
        {"Disk full.", "Disk full."},
        {"Disk full!", "Disk full!"},   // '!' lies below '.'
        {"Code 5", "Code 5."},         // digits lie above it
        {"Помилка", "Помилка."},
        {"(x)", "(x)"},                 // ')' lies below it
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(zl::errorBoxText(c.message), c.shown) << c.message;
}

} // namespace
