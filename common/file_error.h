#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zl {

// What the program was doing with a file when the system refused.
enum class FileStep { Open, Read };

// The reason for a system error number, in the program's language and in lower case: "немає
// доступу", "помилка введення-виведення". The C library's own texts follow the locale that Qt
// sets from the environment, so under one locale the error box would mix two languages.
[[nodiscard]] std::string systemReason(int err);

// The message of the error box for a file the program could not open or read, in the
// program's language: "Немає доступу до файлу "1.murv"". The path is taken as it stands.
[[nodiscard]] std::string fileErrorMessage(FileStep step, std::string_view path, int err);

// A path as UTF-8 text, for a message.
[[nodiscard]] std::string pathText(const std::filesystem::path& path);

} // namespace zl
