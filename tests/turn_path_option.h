#pragma once

#include "geometry/view_turn.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zl::test {

// Every test skipped: the processor lacks the turn path that the run asked for.
class MissingTurnPath : public testing::Environment {
public:
    explicit MissingTurnPath(std::string name) : m_name(std::move(name)) {}
    void SetUp() override { GTEST_SKIP() << "this processor has no " << m_name << " turn path"; }

private:
    std::string m_name;
};

// Takes "--turn-path=plain|two-lanes|four-lanes" out of the arguments and makes every turn
// of the run take that path, so that one test program checks each path the processor has.
// Without the option the turns take the widest path, as in the program.
inline void applyTurnPathOption(int& argc, char** argv)
{
    constexpr const char* kOption = "--turn-path=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kOption, std::strlen(kOption)) != 0) continue;
        const std::string name = argv[i] + std::strlen(kOption);
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        TurnPath path = TurnPath::Plain;
        if (name == "plain") {
            path = TurnPath::Plain;
        } else if (name == "two-lanes") {
            path = TurnPath::TwoLanes;
        } else if (name == "four-lanes") {
            path = TurnPath::FourLanes;
        } else {
            // A mistyped name would otherwise test some other path than the one asked for.
            std::fprintf(stderr, "unknown turn path \"%s\": plain, two-lanes or four-lanes\n", name.c_str());
            std::exit(2);
        }
        if (!chooseTurnPath(path)) testing::AddGlobalTestEnvironment(new MissingTurnPath(name));
        return;
    }
}

} // namespace zl::test
