/*
 * Copies a path's UTF-8 bytes from char8_t into a plain std::string.
 */
#include "common/messages.h"

namespace zl {

std::string pathText(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

} // namespace zl
