#pragma once

#include "common/text_reader.h"

#include <array>
#include <filesystem>
#include <string>

namespace zl {

// A test file holds at most 99 questions of five answers each; an answer keeps at most
// 50 bytes of its line.
inline constexpr int kMaxQuestions = 99;
inline constexpr int kAnswerCount = 5;
inline constexpr std::size_t kMaxAnswerBytes = 50;

enum class LoadOutcome { Missing, NoQuestions, Loaded };

// The tables of the test file last loaded. Questions and answers are numbered from 1, as
// the pupil and the file count them; question k lives at QuestionTable[k - 1] and its
// answer i at AnswerTable[k - 1][i - 1]. Answer 1 is the right one. Texts are UTF-8.
struct TestTables {
    std::string Topic;
    std::array<std::string, kMaxQuestions> QuestionTable;
    std::array<std::array<std::string, kAnswerCount>, kMaxQuestions> AnswerTable;
    int QuestionCount = 0;

    // The file stays open from its load until the run ends; the next load closes
    // whatever an earlier one left open.
    TextLineReader testFile;
};

// Reads "<TestNumber>.murv" from `directory` (the working directory when empty).
// Missing sets nothing. NoQuestions (an empty file, a single line, an empty first line, or
// no question before the list ends) sets Topic only. Loaded sets Topic, QuestionCount and
// entries 1 to QuestionCount of both tables, and leaves every other entry as it was.
// A file that exists but cannot be read throws zl::Error; entries read before the error
// keep their new texts.
LoadOutcome LoadTest(int TestNumber, TestTables& tables, const std::filesystem::path& directory = {});

} // namespace zl
