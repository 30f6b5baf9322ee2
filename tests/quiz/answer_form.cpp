/*
 * Measures how far the wording of five answers gives away the right one, which sits at index 0.
 * Numbers are cut out of the text and compared pairwise; length, "пі" and unit are each reduced to
 * one mark per answer, and an index comes back when a single answer stands apart. The tally runs
 * that check over the loaded questions, and its two counts are what the binomial tail takes as
 * tries and hits.
 */
#include "tests/quiz/answer_form.h"

#include <algorithm>
#include <cmath>

namespace zl::test {

namespace {

// Plain comparisons also hold for the bytes of Cyrillic letters, which may be negative as char and
// must not go to std::isdigit.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Letters, not bytes: a Cyrillic letter takes two bytes of UTF-8.
int letterCount(std::string_view text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so counting the others gives one per
        // character: "см" has four bytes and counts 2. Blanks and punctuation count too.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The longer units first: "кв. см" ends in "см" too.
std::string_view unitOf(std::string_view answer)
{
    for (std::string_view unit : {"куб. см", "кв. см", "см", "°"}) {
        if (answer.find(unit) != std::string_view::npos) return unit;
    }
    return {};
}

bool shareANumber(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    // Numbers are compared as text, so "4,5" matches neither "4" nor "5".
    return std::any_of(a.begin(), a.end(), [&b](const std::string& number) {
        return std::find(b.begin(), b.end(), number) != b.end();
    });
}

// The one answer whose mark differs from the four others, which all agree; -1 otherwise.
template <typename Mark>
int oddOneOut(const Answers& answers, Mark mark)
{
    for (int odd = 0; odd < kAnswerCount; ++odd) {
        // The reference is an answer other than the candidate. For units см, none, none, none,
        // none, candidate 0 differs from answer 1 and the rest agree with it, so 0 is returned.
        const int other = odd == 0 ? 1 : 0;
        bool alone = mark(answers[odd]) != mark(answers[other]);
        for (int i = 0; alone && i < kAnswerCount; ++i) {
            if (i != odd && mark(answers[i]) != mark(answers[other])) alone = false;
        }
        if (alone) return odd;
    }
    return -1;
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
            // Since i < j, a pair without the right answer is one whose lower index is not 0.
            if (i != 0) pairWithoutKey = true;
            ++partners[i];
            ++partners[j];
        }
    }
    // Without this return, a set sharing no number would count as singled out, because
    // pairWithoutKey is still false.
    if (!anyPair) return false;
    const int mostOfAWrongAnswer = *std::max_element(partners.begin() + 1, partners.end());
    // For 2 : 3, 2 : 5, 3 : 7, 9 : 4, 9 : 1 the partners are 2, 1, 1, 1, 1: the pair of nines
    // lacks the key, yet 2 > 1 singles it out. A tie does not.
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
    // Stops at QuestionCount, as entries behind it may hold texts of an earlier load.
    for (int k = 0; k < tables.QuestionCount; ++k) {
        const int apart = answerSetApart(tables.AnswerTable[k], cue);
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
    // No tries and no hits give 1, and more hits than tries give 0.
    for (int k = std::max(hits, 0); k <= tries; ++k) {
        // The binomial coefficient through lgamma stays exact enough for a hundred tries.
        const double ways = std::exp(std::lgamma(tries + 1.0) - std::lgamma(k + 1.0) -
                                     std::lgamma(tries - k + 1.0));
        chance += ways * std::pow(p, k) * std::pow(1 - p, tries - k);
    }
    return chance;
}

} // namespace zl::test
