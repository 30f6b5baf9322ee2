#pragma once

#include <stdexcept>
#include <string>

namespace zl {

// The program's one error type: a file that exists but cannot be read, or a picture that
// cannot be decoded. The message is shown to the pupil in the error box.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

} // namespace zl
