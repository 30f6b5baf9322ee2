#pragma once

#include "quiz/quiz_file.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a test-wise pupil reads from the form of the answers rather than from the
// mathematics: a number that only the right answer shares with another answer ("30 кв. см"
// beside "30пі кв. см"), a right answer that stands out as the longest, the only one with
// "пі" or the only one with its unit more often than one time in five, the chance of a
// pupil who guesses, or a right answer that stands at one place among the numbers (the
// middle one, say) more often than chance explains.
namespace zl::test {

using Answers = std::array<std::string, kAnswerCount>;

// The numbers written in an answer, in order: "4,5 см" holds 4,5, "30пі кв. см" holds 30,
// "8 : 27" holds 8 and 27.
[[nodiscard]] std::vector<std::string> numbersIn(std::string_view answer);

// The right answer (answers[0]) is singled out by its numbers when some answers share a
// number and every such pair includes the right answer (the twin of the right answer
// written once with "пі" and once without), or when the right answer shares numbers with
// more of the answers than any wrong answer does (the slips were all made from it).
[[nodiscard]] bool keySinglesOutByNumbers(const Answers& answers);

// The marks by which one answer may stand apart from the other four.
enum class Cue { Longest, Pi, Unit };

// The answer that the cue sets apart from the four others, or -1 when it sets none apart:
// Longest, the one answer longer in letters than every other; Pi and Unit, the one answer
// that differs from the four others, which agree among themselves, in holding "пі" or in
// its unit (cm, square cm, cubic cm, degrees or none).
[[nodiscard]] int answerSetApart(const Answers& answers, Cue cue);

// How often a cue sets an answer apart across a test, and how often that answer is the
// right one.
struct CueTally {
    int setApart = 0;
    int right = 0;
};

[[nodiscard]] CueTally tallyCue(const TestTables& tables, Cue cue);

// The chance that a pupil who picks one of five answers at random is right at least
// `hits` times in `tries` questions.
[[nodiscard]] double chanceOfAtLeast(int hits, int tries);

// Below this chance, the right answer stands apart more often than guessing explains.
inline constexpr double kClearlyMoreThanChance = 0.05;

// The value an answer stands for when it is one number: "4,5 см" is 4.5, "16пі кв. см" is
// 16 times pi, "У 12 разів" is 12, "60°" is 60, and the ratio "8 : 27" is 8 / 27. An answer
// with no number, or with more than one that is not such a ratio, has none.
[[nodiscard]] std::optional<double> numericValue(std::string_view answer);

// The place of the right answer (answers[0]) among the five values, from 1 for the smallest
// to 5 for the largest; 0 when the five answers are not five different numbers.
[[nodiscard]] int keyRank(const Answers& answers);

// How many right answers of a test stand at each place, over the questions whose answers
// are five different numbers: atRank[0] counts the smallest, atRank[4] the largest.
struct RankTally {
    std::array<int, kAnswerCount> atRank{};
    int ranked = 0;
};

[[nodiscard]] RankTally tallyKeyRanks(const TestTables& tables);

// The chance that the right answers of as many questions, each at a place drawn at random,
// spread over the five places at least as unevenly as these do, by Pearson's chi-square
// measure. It is counted exactly over every way of spreading them, not read from the
// chi-square curve, which is poor for twenty-odd questions.
[[nodiscard]] double chanceOfRanksAsUneven(const RankTally& tally);

// Below this chance, the places of the right answers follow a pattern beyond what chance
// explains.
inline constexpr double kRanksClearlyUneven = 0.01;

// Whether a pupil can learn where the right answer stands among the numbers: the places are
// spread more unevenly than chance explains, or the middle value is right more often than
// chance explains. The middle is watched on its own because slips that all inflate the
// answer put it there, and an excess at one place alone may hide from the measure of the
// whole spread.
[[nodiscard]] bool ranksGiveKeyAway(const RankTally& tally);

} // namespace zl::test
