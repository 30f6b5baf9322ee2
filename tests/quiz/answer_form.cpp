/*
 * Turns the wording of five answers into figures that show whether form alone points at
 * answers[0], the right one. One path reads the numbers out of the texts, then either compares
 * them between answers or turns each answer into a value and ranks the right one; the other path
 * looks for an answer set apart by length, "пі" or unit. The tallies run these checks over the
 * first QuestionCount questions of a test. Their counts are the input of the chance functions,
 * which say how easily guessing would do as well. Nothing is kept between calls.
 */
#include "tests/quiz/answer_form.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace zl::test {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Letters, not bytes: a Cyrillic letter takes two bytes of UTF-8.
int letterCount(std::string_view text)
{
    // A UTF-8 continuation byte has 10 as its top bits, so counting the other bytes counts
    // characters: "30пі" is six bytes but four characters. Blanks and punctuation count too.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The longer units first: "кв. см" ends in "см" too.
std::string_view unitOf(std::string_view answer)
{
    for (std::string_view unit : {"куб. см", "кв. см", "см", "°"}) {
        if (answer.find(unit) != std::string_view::npos) return unit;
    }
    // No unit is a mark of its own: four answers without one agree with each other.
    return {};
}

bool shareANumber(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    // Numbers are compared as whole texts, so "4" is not shared with "4,5".
    return std::any_of(a.begin(), a.end(), [&b](const std::string& number) {
        return std::find(b.begin(), b.end(), number) != b.end();
    });
}

// The one answer whose mark differs from the four others, which all agree; -1 otherwise.
template <typename Mark>
int oddOneOut(const Answers& answers, Mark mark)
{
    for (int odd = 0; odd < kAnswerCount; ++odd) {
        // The reference is answer 0, or answer 1 while answer 0 is the candidate. A candidate must
        // differ from it and the rest must match it, so marks split three to two yield -1.
        const int other = odd == 0 ? 1 : 0;
        bool alone = mark(answers[odd]) != mark(answers[other]);
        for (int i = 0; alone && i < kAnswerCount; ++i) {
            if (i != odd && mark(answers[i]) != mark(answers[other])) alone = false;
        }
        if (alone) return odd;
    }
    return -1;
}

double decimalValue(std::string number)
{
    // from_chars reads a point, not a comma, whatever the locale; the parameter is a copy, so the
    // caller's text keeps its comma.
    std::replace(number.begin(), number.end(), ',', '.');
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

// Calls `visit` with every way of spreading `left` right answers over the places from
// `place` on, counts[place] onwards being filled in.
template <typename Visit>
void forEachSpread(std::array<int, kAnswerCount>& counts, int place, int left, Visit& visit)
{
    // The last place takes what is left, so the counts always add up to the first `left`. Two
    // answers over five places give 15 spreads.
    if (place == kAnswerCount - 1) {
        counts[place] = left;
        visit(counts);
        return;
    }
    for (int here = 0; here <= left; ++here) {
        counts[place] = here;
        forEachSpread(counts, place + 1, left - here, visit);
    }
}

int sumOfSquares(const std::array<int, kAnswerCount>& counts)
{
    int sum = 0;
    for (int c : counts) sum += c * c;
    return sum;
}

} // namespace

std::vector<std::string> numbersIn(std::string_view answer)
{
    std::vector<std::string> numbers;
    std::size_t i = 0;
    while (i < answer.size()) {
        if (!isDigit(answer[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < answer.size() && isDigit(answer[end])) ++end;
        // A decimal comma joins the digits after it; a comma followed by a blank does not.
        if (end + 1 < answer.size() && answer[end] == ',' && isDigit(answer[end + 1])) {
            ++end;
            while (end < answer.size() && isDigit(answer[end])) ++end;
        }
        numbers.emplace_back(answer.substr(i, end - i));
        // Scanning resumes behind the number, so one comma at most is joined: "1,2,3" reads as
        // "1,2" and "3".
        i = end;
    }
    return numbers;
}

bool keySinglesOutByNumbers(const Answers& answers)
{
    std::array<std::vector<std::string>, kAnswerCount> numbers;
    for (int i = 0; i < kAnswerCount; ++i) numbers[i] = numbersIn(answers[i]);

    std::array<int, kAnswerCount> partners{};
    bool anyPair = false;
    bool pairWithoutKey = false;
    for (int i = 0; i < kAnswerCount; ++i) {
        for (int j = i + 1; j < kAnswerCount; ++j) {
            if (!shareANumber(numbers[i], numbers[j])) continue;
            anyPair = true;
            // As i < j, a pair includes the right answer only when i is 0.
            if (i != 0) pairWithoutKey = true;
            ++partners[i];
            ++partners[j];
        }
    }
    if (!anyPair) return false;
    const int mostOfAWrongAnswer = *std::max_element(partners.begin() + 1, partners.end());
    // The comparison is strict, so a tie clears the key. For 2:3, 2:5, 3:7, 9:4, 9:1 the partners
    // are 2, 1, 1, 1, 1 and the key is singled out; for 1:3, 1:2, 2:3, 1:1, 3:1 the key has 4, but
    // so have two wrong answers.
    return !pairWithoutKey || partners[0] > mostOfAWrongAnswer;
}

int answerSetApart(const Answers& answers, Cue cue)
{
    switch (cue) {
    case Cue::Longest: {
        std::array<int, kAnswerCount> lengths{};
        for (int i = 0; i < kAnswerCount; ++i) lengths[i] = letterCount(answers[i]);
        const auto longest = std::max_element(lengths.begin(), lengths.end());
        if (std::count(lengths.begin(), lengths.end(), *longest) > 1) return -1;
        return static_cast<int>(longest - lengths.begin());
    }
    case Cue::Pi:
        return oddOneOut(answers, [](const std::string& a) {
            return a.find("пі") != std::string::npos;
        });
    case Cue::Unit:
        return oddOneOut(answers, [](const std::string& a) { return unitOf(a); });
    }
    return -1;
}

CueTally tallyCue(const TestTables& tables, Cue cue)
{
    CueTally tally;
    for (int k = 0; k < tables.QuestionCount; ++k) {
        const int apart = answerSetApart(tables.AnswerTable[k], cue);
        // Questions where the cue is silent are no tries: setApart becomes `tries` and right
        // becomes `hits` in chanceOfAtLeast.
        if (apart < 0) continue;
        ++tally.setApart;
        if (apart == 0) ++tally.right;
    }
    return tally;
}

double chanceOfAtLeast(int hits, int tries)
{
    constexpr double p = 1.0 / kAnswerCount;
    double chance = 0;
    // With no tries and no hits the single term is 1, so an empty tally never looks suspicious.
    for (int k = std::max(hits, 0); k <= tries; ++k) {
        // The binomial coefficient through lgamma stays exact enough for a hundred tries.
        const double ways = std::exp(std::lgamma(tries + 1.0) - std::lgamma(k + 1.0) -
                                     std::lgamma(tries - k + 1.0));
        chance += ways * std::pow(p, k) * std::pow(1 - p, tries - k);
    }
    return chance;
}

std::optional<double> numericValue(std::string_view answer)
{
    const std::vector<std::string> numbers = numbersIn(answer);
    if (numbers.size() == 1) {
        // The number is the only one in the answer, so the first match is the number itself. "пі"
        // must follow its last digit directly.
        const std::size_t end = answer.find(numbers[0]) + numbers[0].size();
        const bool timesPi = answer.substr(end).starts_with("пі");
        return decimalValue(numbers[0]) * (timesPi ? std::numbers::pi : 1.0);
    }
    // The whole text must be the ratio, blanks around the colon included; a zero divisor falls
    // through to no value.
    if (numbers.size() == 2 && answer == numbers[0] + " : " + numbers[1]) {
        const double below = decimalValue(numbers[1]);
        if (below != 0) return decimalValue(numbers[0]) / below;
    }
    return std::nullopt;
}

int keyRank(const Answers& answers)
{
    std::array<double, kAnswerCount> values{};
    for (int i = 0; i < kAnswerCount; ++i) {
        const std::optional<double> value = numericValue(answers[i]);
        if (!value) return 0;
        values[i] = *value;
    }
    int rank = 1;
    for (int i = 1; i < kAnswerCount; ++i) {
        for (int j = 0; j < i; ++j) {
            if (values[i] == values[j]) return 0;
        }
        // The rank is one more than the number of wrong values below the right one.
        if (values[i] < values[0]) ++rank;
    }
    return rank;
}

RankTally tallyKeyRanks(const TestTables& tables)
{
    RankTally tally;
    for (int k = 0; k < tables.QuestionCount; ++k) {
        const int rank = keyRank(tables.AnswerTable[k]);
        // Rank 0 must be skipped before it is used as an index, since rank - 1 would be -1.
        if (rank == 0) continue;
        ++tally.atRank[rank - 1];
        ++tally.ranked;
    }
    return tally;
}

double chanceOfRanksAsUneven(const RankTally& tally)
{
    // For a fixed number of questions the chi-square measure grows with the sum of the
    // squared counts, so the sums are compared, in whole numbers.
    const int observed = sumOfSquares(tally.atRank);
    const int n = tally.ranked;
    // Logarithms keep the factorials within the range of a double. `ranked` must be the sum of
    // atRank, as the spreads visited add up to it.
    std::vector<double> logFactorial(n + 1);
    for (int k = 0; k <= n; ++k) logFactorial[k] = std::lgamma(k + 1.0);
    const double logAllWays = n * std::log(static_cast<double>(kAnswerCount));
    double chance = 0;
    auto add = [&](const std::array<int, kAnswerCount>& counts) {
        // Spreads equal to the observed one count as well. For {0, 0, 0, 2, 0} five spreads
        // qualify, one way each, out of 25 ways: 0.2.
        if (sumOfSquares(counts) < observed) return;
        double logWays = logFactorial[n];
        for (int c : counts) logWays -= logFactorial[c];
        chance += std::exp(logWays - logAllWays);
    };
    std::array<int, kAnswerCount> counts{};
    forEachSpread(counts, 0, n, add);
    // Rounding in the sum may carry it slightly above 1.
    return std::min(chance, 1.0);
}

bool ranksGiveKeyAway(const RankTally& tally)
{
    constexpr int middle = kAnswerCount / 2;
    return chanceOfRanksAsUneven(tally) < kRanksClearlyUneven ||
           chanceOfAtLeast(tally.atRank[middle], tally.ranked) < kRanksClearlyUneven;
}

} // namespace zl::test
