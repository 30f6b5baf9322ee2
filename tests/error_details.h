#pragma once

#include "common/error.h"

#include <ostream>

namespace zl {

// A fault prints as its summary in the test output, where gtest's lookup by argument finds it.
inline void PrintTo(const ErrorDetails& details, std::ostream* os) { *os << errorSummary(details); }

} // namespace zl
