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
    const std::string quoted = "\"" + std::string(path) + "\"";
    if (err == EACCES || err == EPERM) return "Немає доступу до файлу " + quoted;
    const char* failed = step == FileStep::Open ? "Не вдалося відкрити файл " : "Не вдалося прочитати файл ";
    return failed + quoted + ": " + systemReason(err);
}

} // namespace zl
