// The test file loader: "<n>.murv" files are the part of the program that teachers write
// by hand, so any bytes at all may reach it, in Windows-1251, UTF-8 or UTF-16.

#include "common/cp1251.h"
#include "common/error.h"
#include "fuzz_support.h"
#include "line_model.h"
#include "quiz/quiz_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kOldText = "old text";
constexpr int kOldCount = 7;

// What a load should leave in the tables, worked out from the file's lines as a whole: the
// topic is line 1; then every six lines are a question and its answers, for as long as the
// question line is not empty, is not the file's last line, and the tables have room.
struct Expected {
    zl::LoadOutcome outcome = zl::LoadOutcome::NoQuestions;
    std::string topic;
    std::vector<std::string> questions;
    std::vector<std::array<std::string, zl::kAnswerCount>> answers;
};

Expected expectedLoad(std::string_view bytes)
{
    std::vector<std::string> lines;
    for (zlfuzz::LineModel model(bytes); !model.atEnd();) lines.push_back(model.readLine());

    Expected e;
    const auto shown = [](const std::string& line, std::size_t maxBytes) {
        return zl::cp1251ToUtf8(zlfuzz::shownBytes(line, maxBytes));
    };
    if (!lines.empty()) e.topic = shown(lines[0], zl::kMaxShownLineBytes);
    if (lines.size() < 2 || lines[0].empty()) return e;

    for (std::size_t q = 1; q + 1 < lines.size() && !lines[q].empty()
                            && e.questions.size() < std::size_t(zl::kMaxQuestions);
         q += 1 + zl::kAnswerCount) {
        e.questions.push_back(shown(lines[q], zl::kMaxShownLineBytes));
        auto& answers = e.answers.emplace_back();
        for (int i = 0; i < zl::kAnswerCount; ++i) {
            const std::size_t line = q + 1 + std::size_t(i);
            const std::string raw = line < lines.size() ? lines[line] : std::string();
            answers[std::size_t(i)] = shown(raw, zl::kMaxAnswerBytes);
        }
    }
    if (!e.questions.empty()) e.outcome = zl::LoadOutcome::Loaded;
    return e;
}

std::unique_ptr<zl::TestTables> oldTables()
{
    auto tables = std::make_unique<zl::TestTables>();
    tables->Topic = kOldText;
    tables->QuestionCount = kOldCount;
    tables->QuestionTable.fill(kOldText);
    for (auto& answers : tables->AnswerTable) answers.fill(kOldText);
    return tables;
}

void checkText(const std::string& text)
{
    ZL_FUZZ_CHECK(zlfuzz::isUtf8(text));
    ZL_FUZZ_CHECK(!zlfuzz::hasControlCharacter(text));
    ZL_FUZZ_CHECK(zlfuzz::codePointCount(text) <= long(zl::kMaxShownLineBytes));
}

void checkTables(const zl::TestTables& tables, const Expected& e)
{
    ZL_FUZZ_CHECK(tables.Topic == e.topic);
    checkText(tables.Topic);
    const int count = tables.QuestionCount;
    if (e.outcome != zl::LoadOutcome::Loaded) {
        ZL_FUZZ_CHECK(count == kOldCount);
        ZL_FUZZ_CHECK(tables.QuestionTable[0] == kOldText);
        ZL_FUZZ_CHECK(tables.AnswerTable[0][0] == kOldText);
        return;
    }
    ZL_FUZZ_CHECK(count >= 1 && count <= zl::kMaxQuestions);
    ZL_FUZZ_CHECK(count == static_cast<int>(e.questions.size()));
    for (int k = 0; k < count; ++k) {
        const auto& question = tables.QuestionTable[std::size_t(k)];
        checkText(question);
        ZL_FUZZ_CHECK(!question.empty());
        ZL_FUZZ_CHECK(question == e.questions[std::size_t(k)]);
        for (const std::string& answer : tables.AnswerTable[std::size_t(k)]) {
            checkText(answer);
            // One character per byte of the file, so 50 bytes before decoding.
            ZL_FUZZ_CHECK(zlfuzz::codePointCount(answer) <= long(zl::kMaxAnswerBytes));
            ZL_FUZZ_CHECK(answer.size() <= 3 * zl::kMaxAnswerBytes);
        }
        ZL_FUZZ_CHECK(tables.AnswerTable[std::size_t(k)] == e.answers[std::size_t(k)]);
    }
    for (int k = count; k < zl::kMaxQuestions; ++k) {
        ZL_FUZZ_CHECK(tables.QuestionTable[std::size_t(k)] == kOldText);
        ZL_FUZZ_CHECK(std::all_of(tables.AnswerTable[std::size_t(k)].begin(),
                                  tables.AnswerTable[std::size_t(k)].end(),
                                  [](const std::string& a) { return a == kOldText; }));
    }
}

// The outcome, or nothing when the load stopped with an error, which only a character that
// Windows-1251 lacks (or bytes that are no character) may bring about: the file is a
// readable regular file.
std::optional<zl::LoadOutcome> load(int number, zl::TestTables& tables, const std::string& directory,
                                    bool mayFail)
{
    try {
        return zl::LoadTest(number, tables, directory);
    } catch (const zl::Error& e) {
        if (!mayFail) {
            std::fprintf(stderr, "unexpected error: %s\n", e.what());
            std::abort();
        }
        ZL_FUZZ_CHECK(zlfuzz::isUtf8(e.what()));
        ZL_FUZZ_CHECK(e.id() == zl::ErrorId::CharacterOutsideCp1251 || e.id() == zl::ErrorId::MalformedText);
        return std::nullopt;
    }
}

// A load that stopped with an error loads no test and leaves the file closed.
void checkFailedLoad(const zl::TestTables& tables)
{
    ZL_FUZZ_CHECK(tables.QuestionCount == kOldCount);
    ZL_FUZZ_CHECK(!tables.testFile.isOpen());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static zlfuzz::ScratchDir dir("quiz_file");
    static const std::string directory = dir.path().string();
    zlfuzz::writeFile(dir.path() / "1.murv", data, size);
    // Where the file has a fault, the tables are those of the text before it, as far as the
    // load comes without meeting it.
    const zlfuzz::ContentModel content =
        zlfuzz::contentModel(std::string_view(reinterpret_cast<const char*>(data), size));
    const bool mayFail = zlfuzz::faultIsRead(content);
    const Expected e = expectedLoad(content.bytes);

    auto tables = oldTables();
    const std::optional<zl::LoadOutcome> first = load(1, *tables, directory, mayFail);
    if (!first) {
        checkFailedLoad(*tables);
        return 0;
    }
    ZL_FUZZ_CHECK(*first == e.outcome);
    checkTables(*tables, e);

    // Loading again into the same tables, with the file of the first load still open, reads
    // the file from its start and gives the same tables.
    ZL_FUZZ_CHECK(load(1, *tables, directory, false) == e.outcome);
    checkTables(*tables, e);

    // A test without a file changes nothing.
    ZL_FUZZ_CHECK(load(2, *tables, directory, false) == zl::LoadOutcome::Missing);
    checkTables(*tables, e);
    return 0;
}
