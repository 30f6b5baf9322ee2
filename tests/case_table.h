#pragma once

#include <ostream>
#include <string>

namespace zl::test {

// A row of a table of cases prints as its name in the test output rather than as its bytes.
// A test file brings it in beside its cases with `using zl::test::PrintTo;`, where gtest's
// lookup by argument finds it.
template <typename Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Names each instantiated row of a table after the row's own name.
struct CaseName {
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        return std::string(info.param.name);
    }
};

} // namespace zl::test
