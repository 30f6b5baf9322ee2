/*
 * Builds the error box text for a file that failed to open or read, from the step, the path and
 * the error number. fileErrorMessage chooses the opening words and takes the cause from
 * systemReason; pathText turns a path into text for it. Nothing here reads errno, so the caller
 * must pass on the value it saved.
 */
#include "common/file_error.h"

#include <cerrno>

namespace zl {

std::string systemReason(int err)
{
    switch (err) {
    case EACCES:
    case EPERM:
        return "немає доступу";
    case ENOENT:
        return "файл не знайдено";
    case EISDIR:
        return "це тека, а не файл";
    case ENOTDIR:
        return "частина шляху не є текою";
    case EIO:
        return "помилка введення-виведення";
    case ENOMEM:
        return "недостатньо пам'яті";
    case ENAMETOOLONG:
        return "задовга назва файлу";
    case ELOOP:
        return "забагато символьних посилань";
    case EMFILE:
    case ENFILE:
        return "відкрито забагато файлів";
    case ENXIO:
    case ENODEV:
        return "пристрій недоступний";
    default:
        return "системна помилка " + std::to_string(err);
    }
}

std::string fileErrorMessage(FileStep step, std::string_view path, int err)
{
    std::string message;
    if (err == EACCES || err == EPERM) {
        message = "Немає доступу до файлу \"";
    } else {
        message = step == FileStep::Open ? "Не вдалося відкрити файл \"" : "Не вдалося прочитати файл \"";
    }
    message.append(path);
    message.push_back('"');
    // A refusal already states its cause in the opening words, so only other codes append one: EIO
    // adds ": помилка введення-виведення".
    if (err != EACCES && err != EPERM) message.append(": ").append(systemReason(err));
    return message;
}

std::string pathText(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

} // namespace zl
