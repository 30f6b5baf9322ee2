/*
 * Checks that the shipped tests load with a topic and at least twelve questions, then rereads
 * their files line by line to find answers longer than the loader keeps.
 */
#include "common/text_reader.h"
#include "quiz/quiz_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ShippedTest : public testing::TestWithParam<int> {};

TEST_P(ShippedTest, LoadsWithEnoughQuestionsAndNoAnswerCut)
{
    const int number = GetParam();
    zl::TestTables tables;
    ASSERT_EQ(zl::LoadTest(number, tables, ZL_CONTENT_DIR), zl::LoadOutcome::Loaded);
    EXPECT_FALSE(tables.Topic.empty());
    EXPECT_GE(tables.QuestionCount, 12);

    // The loader cuts long answers silently, so the raw lines are measured.
    zl::TextLineReader raw;
    raw.open(std::string(ZL_CONTENT_DIR) + "/" + std::to_string(number) + ".murv");
    // These reads must keep step with the file layout, one topic line and then six lines per
    // question; skipping one would measure the wrong lines.
    raw.readLine();   // the topic
    for (int k = 1; k <= tables.QuestionCount; ++k) {
        raw.readLine();   // the question
        for (int i = 1; i <= zl::kAnswerCount; ++i) {
            const std::string answer = raw.readLine();
            EXPECT_LE(answer.size(), zl::kMaxAnswerBytes)
                << "question " << k << ", answer " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedTest, testing::Values(1, 2, 3),
                         [](const auto& info) { return "Test" + std::to_string(info.param); });

} // namespace
