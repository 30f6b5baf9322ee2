#pragma once

#include "geometry/view_turn.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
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

namespace detail {
inline TurnPath& turnPathOfRun()
{
    static TurnPath path = widestTurnPath();
    return path;
}
} // namespace detail

// The path that the tests of this run pass to every turn they make: the widest this
// processor has, as in the program, or the one --turn-path= names.
[[nodiscard]] inline TurnPath turnPath() { return detail::turnPathOfRun(); }

// Takes "--turn-path=plain|two-lanes|four-lanes" out of the arguments, so that one test
// program checks each path the processor has. A name that names no path ends the run: a
// mistyped name would otherwise test another path than the one asked for.
inline void applyTurnPathOption(int& argc, char** argv)
{
    constexpr const char* kOption = "--turn-path=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kOption, std::strlen(kOption)) != 0) continue;
        const std::string name = argv[i] + std::strlen(kOption);
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        const std::optional<TurnPath> path = turnPathNamed(name);
        if (!path) {
            std::string names;
            for (const TurnPath known : kTurnPaths) names += (names.empty() ? "" : ", ") + std::string(turnPathName(known));
            std::fprintf(stderr, "unknown turn path \"%s\": %s\n", name.c_str(), names.c_str());
            std::exit(2);
        }
        if (hasTurnPath(*path)) {
            detail::turnPathOfRun() = *path;
        } else {
            testing::AddGlobalTestEnvironment(new MissingTurnPath(name));
        }
        return;
    }
}

} // namespace zl::test
