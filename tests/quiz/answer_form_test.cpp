/*
 * Checks the answer-form measures on small hand-made cases first, then applies them to the shipped
 * tests. The hand-made part goes from single answers through single questions to whole made-up
 * tests, with expected values that can be worked out by hand. The last part loads tests 1 to 3
 * from the content directory and fails when the wording of their answers gives the right one away.
 * A failure there speaks about the content as long as the hand-made cases pass.
 */
#include "tests/quiz/answer_form.h"

#include "quiz/quiz_file.h"
#include "tests/case_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using zl::test::Answers;
using zl::test::Cue;
using zl::test::PrintTo;

// Answer 1 of each row is the right one, as in a test file.
struct NumbersCase {
    const char* name;
    Answers answers;
    bool singledOut;
};

class KeyByNumbers : public testing::TestWithParam<NumbersCase> {};

TEST_P(KeyByNumbers, IsSingledOutOnlyWhenItsNumbersMakeItTheOddOneIn)
{
    const NumbersCase& c = GetParam();
    EXPECT_EQ(zl::test::keySinglesOutByNumbers(c.answers), c.singledOut);
}

// In TwinWithoutPi the one shared number, 30, links the right answer to the last. In
// TwinOfAWrongAnswer the shared 15 links two wrong answers, which leaves the right one with no
// partner. DecimalIsOneNumber guards the decimal comma: read as 4 and 5, "4,5 см" would share a
// number with "4 см" and with "5 см", both pairs would include the right answer, and the result
// would turn to true.
INSTANTIATE_TEST_SUITE_P(
    Answers, KeyByNumbers,
    testing::Values(
        NumbersCase{"TwinWithoutPi",
                    {"30 кв. см", "15 кв. см", "45 кв. см", "60 кв. см", "30пі кв. см"},
                    true},
        NumbersCase{"SameFactorUpAndDown",
                    {"Збільшився в 2 рази", "Не змінився", "Збільшився в 4 рази",
                     "Збільшився в 8 разів", "Зменшився в 2 рази"},
                    true},
        NumbersCase{"KeySharesWithMoreAnswersThanAnyOther",
                    {"2 : 3", "2 : 5", "3 : 7", "9 : 4", "9 : 1"},
                    true},
        NumbersCase{"TwinOfAWrongAnswer",
                    {"30 кв. см", "15 кв. см", "15пі кв. см", "45 кв. см", "60 кв. см"},
                    false},
        NumbersCase{"RatiosSharingAllRound", {"1 : 3", "1 : 2", "2 : 3", "1 : 1", "3 : 1"},
                    false},
        NumbersCase{"NoNumberShared", {"8 : 27", "4 : 9", "2 : 3", "16 : 81", "64 : 729"},
                    false},
        NumbersCase{"DecimalIsOneNumber", {"4,5 см", "4 см", "5 см", "9 см", "2 см"}, false},
        NumbersCase{"NoNumbers",
                    {"Круг", "Коло", "Кругове кільце", "Круговий сектор", "Еліпс"},
                    false}),
    zl::test::CaseName());

TEST(AnswerNumbers, AreReadWithTheirDecimalCommaAndWithoutTheirUnits)
{
    using Numbers = std::vector<std::string>;
    EXPECT_EQ(zl::test::numbersIn("30пі кв. см"), Numbers{"30"});
    EXPECT_EQ(zl::test::numbersIn("4,5 см"), Numbers{"4,5"});
    EXPECT_EQ(zl::test::numbersIn("8 : 27"), (Numbers{"8", "27"}));
    // The blank after the comma keeps these two numbers apart, unlike "4,5" above.
    EXPECT_EQ(zl::test::numbersIn("1, 2"), (Numbers{"1", "2"}));
    EXPECT_EQ(zl::test::numbersIn("Круг, рівний основі"), Numbers{});
}

struct SetApartCase {
    const char* name;
    Answers answers;
    Cue cue;
    // An index into answers, so 0 is the right answer; -1 means that none stands apart.
    int apart;
};

class AnswerSetApart : public testing::TestWithParam<SetApartCase> {};

TEST_P(AnswerSetApart, IsTheOneAnswerThatDiffersFromFourThatAgree)
{
    const SetApartCase& c = GetParam();
    EXPECT_EQ(zl::test::answerSetApart(c.answers, c.cue), c.apart);
}

// The first case tells letters from bytes: the right answer has 19 characters in 35 bytes, the
// English one 26 in 26, so a count of bytes would pick answer 0 instead of 4. In the second case
// the first two answers both have 28 characters, and the tie sets none apart. Pi works in both
// directions: holding it alone and lacking it alone each count. In the last case three answers are
// in cm and two in square cm, so no four agree.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerSetApart,
    testing::Values(
        SetApartCase{"LongestInLettersNotBytes",
                     {"Круг, рівний основі", "Прямокутник", "Трапеція", "Кругове кільце",
                      "A circle equal to the base"},
                     Cue::Longest, 4},
        SetApartCase{"TwoLongestSetNoneApart",
                     {"Вершину з точкою кола основи", "Вершину із серединою радіуса",
                      "Дві точки кола основи", "Вершину з центром основи",
                      "Центр основи з точкою кола"},
                     Cue::Longest, -1},
        SetApartCase{"OnlyTheKeyHasPi",
                     {"16пі кв. см", "64 кв. см", "8 кв. см", "32 кв. см", "4 кв. см"}, Cue::Pi,
                     0},
        SetApartCase{"OnlyAWrongAnswerLacksPi",
                     {"60пі кв. см", "30пі кв. см", "110пі кв. см", "150пі кв. см", "60 кв. см"},
                     Cue::Pi, 4},
        SetApartCase{"PiOnAllSetsNoneApart",
                     {"60пі кв. см", "30пі кв. см", "110пі кв. см", "150пі кв. см", "50пі кв. см"},
                     Cue::Pi, -1},
        SetApartCase{"OnlyTheKeyHasAUnit", {"27 см", "3", "9", "6", "81"}, Cue::Unit, 0},
        SetApartCase{"SquareCentimetresAreNotCentimetres",
                     {"5 кв. см", "6 см", "7 см", "8 см", "9 см"}, Cue::Unit, 0},
        SetApartCase{"TwoUnitsTwoEachSetNoneApart",
                     {"5 см", "5 кв. см", "3 см", "3 кв. см", "7 см"}, Cue::Unit, -1}),
    zl::test::CaseName());

TEST(GuessingChance, IsTheBinomialTailOfOneInFive)
{
    // At least zero hits covers every outcome, so the whole distribution must add up to 1.
    EXPECT_DOUBLE_EQ(zl::test::chanceOfAtLeast(0, 20), 1.0);
    // Two hits in two tries is 0.2 times 0.2.
    EXPECT_NEAR(zl::test::chanceOfAtLeast(2, 2), 0.04, 1e-12);
    EXPECT_NEAR(zl::test::chanceOfAtLeast(8, 20), 0.0321427, 1e-6);
    // Three right answers set apart in five questions still pass for chance; four do not.
    EXPECT_GT(zl::test::chanceOfAtLeast(3, 5), zl::test::kClearlyMoreThanChance);
    // The two tails are about 0.058 and 0.0067, on either side of the limit of 0.05.
    EXPECT_LT(zl::test::chanceOfAtLeast(4, 5), zl::test::kClearlyMoreThanChance);
}

struct RankCase {
    const char* name;
    Answers answers;
    // From 1 for the smallest value to 5 for the largest; 0 when the question cannot be ranked.
    int rank;
};

class KeyRank : public testing::TestWithParam<RankCase> {};

TEST_P(KeyRank, IsThePlaceOfTheRightValueAmongFiveDifferentNumbers)
{
    const RankCase& c = GetParam();
    EXPECT_EQ(zl::test::keyRank(c.answers), c.rank);
}

// With pi counted, the second case holds 30, 31.4, 9, 20 and 15.7: three values lie below 30, so
// the rank is 4. Without pi it would be 5. In the ratio case 8 : 27 is about 0.296 and only 16 :
// 81, about 0.198, is smaller. 1 : 3 and 2 : 6 are different texts with one value, which leaves
// the question unranked. Each equation holds five numbers, exponents included, and so has no
// single value.
INSTANTIATE_TEST_SUITE_P(
    Answers, KeyRank,
    testing::Values(
        RankCase{"DecimalCommaSmallest", {"2,5 см", "3 см", "4,5 см", "6 см", "9 см"}, 1},
        RankCase{"PiCountsAsItsValue",
                 {"30 кв. см", "10пі кв. см", "9 кв. см", "20 кв. см", "5пі кв. см"}, 4},
        RankCase{"RatioByItsQuotient", {"8 : 27", "4 : 9", "2 : 3", "1 : 1", "16 : 81"}, 2},
        RankCase{"TimesInWords", {"У 12 разів", "У 6 разів", "У 18 разів", "У 4 рази", "У 24 рази"},
                 3},
        RankCase{"DegreesLargest", {"120°", "60°", "45°", "30°", "90°"}, 5},
        RankCase{"EqualValuesRankNone", {"1 : 3", "2 : 6", "1 : 2", "2 : 3", "1 : 1"}, 0},
        RankCase{"WordAmongNumbersRanksNone",
                 {"У 2 рази", "У 4 рази", "У 8 разів", "У 16 разів", "Не змінився"}, 0},
        RankCase{"EquationIsNoNumber",
                 {"(x - 1)^2 + y^2 + z^2 = 9", "(x + 1)^2 + y^2 + z^2 = 9",
                  "(x - 1)^2 + y^2 + z^2 = 3", "(x + 1)^2 + y^2 + z^2 = 3",
                  "(x - 1)^2 + y^2 + z^2 = 81"},
                 0}),
    zl::test::CaseName());

// Fills a made-up test whose right answers stand atRank[i] times at place i + 1 among the
// answers 1 to 5 cm, after one question without numbers, which the tally leaves out.
void fillWithKeysAt(zl::TestTables& tables, const std::array<int, zl::kAnswerCount>& atRank)
{
    // Writes at index QuestionCount and then raises it, so each call appends one question. The sum
    // of atRank plus one must fit in the tables.
    auto add = [&tables](const Answers& answers) {
        tables.QuestionTable[tables.QuestionCount] = "?";
        tables.AnswerTable[tables.QuestionCount] = answers;
        ++tables.QuestionCount;
    };
    // Having no numbers, this question gets rank 0; a tally that counted it would differ from
    // atRank.
    add({"Круг", "Коло", "Еліпс", "Кругове кільце", "Круговий сектор"});
    for (int place = 1; place <= zl::kAnswerCount; ++place) {
        for (int k = 0; k < atRank[place - 1]; ++k) {
            Answers answers;
            answers[0] = std::to_string(place) + " см";
            int i = 1;
            for (int other = 1; other <= zl::kAnswerCount; ++other) {
                // The right answer takes index 0 and the other four values follow in rising order.
                // For place 3 the answers are 3, 1, 2, 4, 5 cm, and two smaller values give rank
                // 3.
                if (other != place) answers[i++] = std::to_string(other) + " см";
            }
            add(answers);
        }
    }
}

struct SpreadCase {
    const char* name;
    std::array<int, zl::kAnswerCount> atRank;
    bool givesAway;
};

class KeyRankSpread : public testing::TestWithParam<SpreadCase> {};

TEST_P(KeyRankSpread, GivesTheKeyAwayOnlyBeyondChance)
{
    const SpreadCase& c = GetParam();
    zl::TestTables tables;
    fillWithKeysAt(tables, c.atRank);
    const zl::test::RankTally tally = zl::test::tallyKeyRanks(tables);
    // Confirms that the made-up test has the intended ranks before the verdict on it is checked.
    EXPECT_EQ(tally.atRank, c.atRank);
    EXPECT_EQ(zl::test::ranksGiveKeyAway(tally), c.givesAway);
}

// Of 20 questions, an even spread has a sum of squares of 80, the lowest possible, and {6, 3, 5,
// 2, 4} has 90. TopTooOften and BottomTooOften hold the same counts in reverse, hence the same sum
// of 150 and the same chance, about 0.0016, below the limit of 0.01. MiddleTooOften is caught by
// the second test alone: ten or more hits in 20 have a chance of about 0.0026. With no ranked
// question both chances are 1.
INSTANTIATE_TEST_SUITE_P(
    MadeUpTests, KeyRankSpread,
    testing::Values(SpreadCase{"EvenlySpread", {4, 4, 4, 4, 4}, false},
                    SpreadCase{"AsUnevenAsChanceOftenIs", {6, 3, 5, 2, 4}, false},
                    // The whole spread alone would pass (a chance of 0.023).
                    SpreadCase{"MiddleTooOften", {2, 3, 10, 3, 2}, true},
                    SpreadCase{"TopTooOften", {0, 2, 3, 4, 11}, true},
                    SpreadCase{"BottomTooOften", {11, 4, 3, 2, 0}, true},
                    SpreadCase{"NoNumbers", {0, 0, 0, 0, 0}, false}),
    zl::test::CaseName());

TEST(RankSpreadChance, IsCountedOverEveryWayOfSpreading)
{
    using zl::test::RankTally;
    // No spread of 20 has a smaller sum of squares than this one, so every spread counts and the
    // chance is 1.
    EXPECT_NEAR(zl::test::chanceOfRanksAsUneven(RankTally{{4, 4, 4, 4, 4}, 20}), 1.0, 1e-12);
    // Two questions spread as unevenly as can be when both keys share a place: 1 in 5.
    EXPECT_NEAR(zl::test::chanceOfRanksAsUneven(RankTally{{0, 0, 0, 2, 0}, 2}), 0.2, 1e-12);
    EXPECT_NEAR(zl::test::chanceOfRanksAsUneven(RankTally{{0, 2, 3, 4, 11}, 20}), 0.0016055,
                1e-6);
}

// The shipped tests, as the program loads them.
class ShippedAnswers : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no check passes merely
        // because the tables are empty.
        ASSERT_EQ(zl::LoadTest(GetParam(), m_tables, ZL_CONTENT_DIR), zl::LoadOutcome::Loaded);
    }

    zl::TestTables m_tables;
};

TEST_P(ShippedAnswers, NeverSingleOutTheRightOneByItsNumbers)
{
    // k is the question number shown in the message, counted from 1; the table index is one less.
    // EXPECT lets the loop go on, so one run lists every question at fault.
    for (int k = 1; k <= m_tables.QuestionCount; ++k) {
        const Answers& answers = m_tables.AnswerTable[k - 1];
        EXPECT_FALSE(zl::test::keySinglesOutByNumbers(answers))
            << GetParam() << ".murv, question " << k << ": right \"" << answers[0]
            << "\", wrong \"" << answers[1] << "\", \"" << answers[2] << "\", \""
            << answers[3] << "\", \"" << answers[4] << "\"";
    }
}

TEST_P(ShippedAnswers, SetTheRightOneApartNoMoreOftenThanGuessingWould)
{
    struct Named {
        Cue cue;
        const char* what;
    };
    for (const Named& c : {Named{Cue::Longest, "the longest answer"},
                           Named{Cue::Pi, "the only answer with or without \"пі\""},
                           Named{Cue::Unit, "the only answer with its unit"}}) {
        const zl::test::CueTally tally = zl::test::tallyCue(m_tables, c.cue);
        // When the cue sets no answer apart the chance is 1 and the check passes. A chance of
        // exactly the limit passes too.
        EXPECT_GE(zl::test::chanceOfAtLeast(tally.right, tally.setApart),
                  zl::test::kClearlyMoreThanChance)
            << GetParam() << ".murv: the right answer is " << c.what << " in " << tally.right
            << " of the " << tally.setApart << " questions that have one";
    }
}

TEST_P(ShippedAnswers, KeepTheRightOneAtNoPlaceAmongTheNumbersMoreOftenThanChance)
{
    const zl::test::RankTally tally = zl::test::tallyKeyRanks(m_tables);
    const auto& at = tally.atRank;
    // The message gives both chances that ranksGiveKeyAway compares with its limit, so a failure
    // shows whether the whole spread or the middle place, at[2], caused it.
    EXPECT_FALSE(zl::test::ranksGiveKeyAway(tally))
        << GetParam() << ".murv: of the " << tally.ranked
        << " questions with five different numbers, the right one is, from the smallest to "
           "the largest, "
        << at[0] << ", " << at[1] << ", " << at[2] << ", " << at[3] << ", " << at[4]
        << " times; chance of a spread as uneven "
        << zl::test::chanceOfRanksAsUneven(tally) << ", of the middle as often "
        << zl::test::chanceOfAtLeast(at[2], tally.ranked);
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedAnswers, testing::Values(1, 2, 3),
                         [](const auto& info) { return "Test" + std::to_string(info.param); });

} // namespace
