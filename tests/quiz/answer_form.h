#pragma once

#include "quiz/quiz_file.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// What a test-wise pupil reads from the form of the answers rather than from the
// mathematics: a number that only the right answer shares with another answer ("30 кв. см"
// beside "30пі кв. см"), or a right answer that stands out as the longest, the only one with
// "пі" or the only one with its unit more often than one time in five, the chance of a
// pupil who guesses.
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

} // namespace zl::test
