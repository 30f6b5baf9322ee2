#include "common/messages.h"

#include "common/utf8.h"

#include <cerrno>
#include <charconv>

namespace zl {

namespace {

// A name in a message stands in straight double quotes.
std::string quoted(std::string_view name) { return std::string("\"").append(name).append("\""); }

// "Не вдалося прочитати файл "name" (рядок 3): " for a fault in the text of a file.
std::string textFaultPrefix(std::string_view path, int line)
{
    return "Не вдалося прочитати файл " + quoted(path) + " (рядок " + std::to_string(line) + "): ";
}

// A number in upper-case hexadecimal digits, at least `digits` of them.
std::string hex(unsigned long value, std::size_t digits)
{
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
    std::string text(buffer, end);
    for (char& c : text) {
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    }
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return text;
}

// Controls and characters that show nothing or change the text's direction: a message
// names them by their number only.
bool isInvisible(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || (c >= 0x200B && c <= 0x200F)
        || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF
        || (c >= 0xFFF0 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE007F);
}

} // namespace

std::string contentFileTooLargeMessage(std::string_view path, unsigned long long maxBytes)
{
    return "Не вдалося прочитати файл " + quoted(path) + ": він завеликий для тесту чи файлу мов (понад "
           + std::to_string(maxBytes / (1024 * 1024)) + " МБ)";
}

std::string characterOutsideCp1251Message(std::string_view path, int line, char32_t c)
{
    std::string message = textFaultPrefix(path, line) + "символу U+" + hex(c, 4);
    if (!isInvisible(c)) {
        message += " «";
        appendUtf8(message, c);
        message += "»";
    }
    return message + " немає в кодуванні Windows-1251, замініть його";
}

std::string malformedTextMessage(std::string_view path, int line, std::string_view encoding,
                                 std::string_view bytes)
{
    std::string message = textFaultPrefix(path, line) + (bytes.size() == 1 ? "байт" : "байти");
    for (const char b : bytes) message += " " + hex(static_cast<unsigned char>(b), 2);
    return message.append(" не є текстом ").append(encoding);
}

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
        message = "Немає доступу до файлу ";
    } else {
        message = step == FileStep::Open ? "Не вдалося відкрити файл " : "Не вдалося прочитати файл ";
    }
    message.append(quoted(path));
    if (err != EACCES && err != EPERM) message.append(": ").append(systemReason(err));
    return message;
}

std::string pathText(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::string conversionUnavailableMessage(std::string_view from, std::string_view to)
{
    return std::string("Система не вміє перетворювати текст з ").append(from).append(" на ").append(to);
}

std::string missingLanguageSectionMessage(std::string_view fileName, std::string_view code)
{
    return "У файлі " + quoted(fileName) + " немає розділу " + quoted(code);
}

std::string workNotSavedMessage(std::string_view name, std::string_view reason)
{
    return "Не вдалося зберегти тіло у файл " + quoted(name) + ": " + std::string(reason);
}

std::string pictureNotExportedMessage(std::string_view name, std::string_view reason)
{
    return "Не вдалося експортувати зображення у файл " + quoted(name) + ": " + std::string(reason);
}

std::string ownCopyFailedMessage(std::string_view folder, std::string_view reason)
{
    return "Не вдалося зробити власну копію тестів і сторінок у теці " + quoted(folder) + ": " + std::string(reason);
}

std::string programNotStartedMessage(std::string_view program, std::string_view reason)
{
    return "Не вдалося запустити програму " + quoted(program) + ": " + std::string(reason);
}

std::string pictureFaultReason(PictureFault fault)
{
    switch (fault) {
    case PictureFault::NotJpeg:
        return "це не малюнок JPEG";
    case PictureFault::Empty:
        return "файл порожній";
    case PictureFault::CutOff:
        return "файл обірваний";
    case PictureFault::OutOfMemory:
        return "недостатньо пам'яті";
    case PictureFault::UnsupportedKind:
        return "такий різновид JPEG програма не показує";
    case PictureFault::Damaged:
        break;
    }
    return "дані малюнка пошкоджені";
}

std::string tooManyScansReason(int maxScans)
{
    return "кількість проходів прогресивного малюнка перевищує " + std::to_string(maxScans);
}

std::string pictureTooLargeReason(unsigned long long width, unsigned long long height, int maxSide,
                                  long long maxPixels)
{
    return "завеликий малюнок, " + std::to_string(width) + " × " + std::to_string(height) + " пікселів (щонайбільше "
           + std::to_string(maxSide) + " по кожній стороні й " + std::to_string(maxPixels) + " загалом)";
}

std::string pictureFailureMessage(std::string_view name, std::string_view reason)
{
    std::string message = "Не вдалося показати малюнок";
    if (!name.empty()) message.append(" ").append(quoted(name));
    return message.append(": ").append(reason);
}

std::string pictureOutOfMemoryMessage(std::string_view name, unsigned long long width, unsigned long long height)
{
    std::string message = "Недостатньо пам'яті, щоб показати малюнок";
    if (!name.empty()) message.append(" ").append(quoted(name));
    return message + " (" + std::to_string(width) + " × " + std::to_string(height) + " пікселів)";
}

} // namespace zl
