#include "quiz/quiz_file.h"

#include <filesystem>

namespace zl {

namespace {

std::filesystem::path testFilePath(int testNumber, const std::filesystem::path& directory)
{
    // An empty directory is the working directory: the path is the bare name.
    return directory / (std::to_string(testNumber) + ".murv");
}

// Reads the question list behind the topic line. Returns the number of questions read.
int readQuestions(TestTables& tables)
{
    TextLineReader& file = tables.testFile;
    std::string question = readShownLine(file);
    int count = 0;
    // A question line that is the last line of the file has no answers and is not a
    // question. After the 99th question nothing more is read: the tables are full.
    while (count < kMaxQuestions && !question.empty() && !file.atEnd()) {
        tables.QuestionTable[count] = question;
        for (std::string& answer : tables.AnswerTable[count]) answer = readShownLine(file, kMaxAnswerBytes);
        ++count;
        if (count < kMaxQuestions) question = readShownLine(file);
    }
    return count;
}

} // namespace

LoadOutcome LoadTest(int TestNumber, TestTables& tables, const std::filesystem::path& directory)
{
    // A file left open by an abandoned run, or by a load without questions, is of no
    // further use.
    tables.testFile.close();

    const std::filesystem::path path = testFilePath(TestNumber, directory);
    if (!fileExists(path)) return LoadOutcome::Missing;

    try {
        tables.testFile.openContentFile(path);
        tables.Topic = readShownLine(tables.testFile);
        // An empty first line hides every question behind it.
        if (tables.Topic.empty() || tables.testFile.atEnd()) return LoadOutcome::NoQuestions;

        const int count = readQuestions(tables);
        if (count == 0) return LoadOutcome::NoQuestions;
        tables.QuestionCount = count;
        return LoadOutcome::Loaded;
    } catch (...) {
        tables.testFile.close();
        throw;
    }
}

} // namespace zl
