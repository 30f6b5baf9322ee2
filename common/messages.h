#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Every text that reaches the pupil in a message box or in the error box, in one place, but
// for a file of a work that cannot be opened, whose reader reports the fault by value and
// whose words ui/words/work_file_words.cpp chooses. The modules that find a fault build
// their message here and nowhere else, so that the program speaks one language and a
// wording is changed once. The program's own messages are in
// Ukrainian whatever the locale; the textbook's missing-page messages have always been in
// English and stay so. The windows' own captions live in their forms and the language file.

namespace zl {

// The program's name: the caption of every message box and of the error box.
inline constexpr std::string_view kApplicationTitle = "Зорелад";

// What the error box says when the memory for a step ran out, in place of the library's
// "std::bad_alloc".
inline constexpr std::string_view kOutOfMemoryMessage = "Недостатньо пам'яті, щоб виконати цю дію";

// --- Files -------------------------------------------------------------------------------

// What the program was doing with a file when the system refused.
enum class FileStep { Open, Read };

// The reason for a system error number, in the program's language and in lower case: "немає
// доступу", "помилка введення-виведення". The C library's own texts follow the locale that Qt
// sets from the environment, so under one locale the error box would mix two languages.
[[nodiscard]] std::string systemReason(int err);

// The message for a file the program could not open or read: "Немає доступу до файлу
// "1.murv"". The path is taken as it stands.
[[nodiscard]] std::string fileErrorMessage(FileStep step, std::string_view path, int err);

// A path as UTF-8 text, for a message.
[[nodiscard]] std::string pathText(const std::filesystem::path& path);

// The system cannot convert text between two encodings (iconv lacks one of them).
[[nodiscard]] std::string conversionUnavailableMessage(std::string_view from, std::string_view to);

// --- Test and language files ------------------------------------------------------------

// A test or language file larger than any such file is: "Не вдалося прочитати файл
// "1.murv": він завеликий для тесту чи файлу мов (понад 64 МБ)".
[[nodiscard]] std::string contentFileTooLargeMessage(std::string_view path, unsigned long long maxBytes);

// A character of a file saved in UTF-8 or UTF-16 that Windows-1251, the code page of the
// tests and the language file, has no place for: "Не вдалося прочитати файл "1.murv"
// (рядок 3): символу U+03C0 «π» немає в кодуванні Windows-1251, замініть його". A control or
// an invisible character is named by its number alone.
[[nodiscard]] std::string characterOutsideCp1251Message(std::string_view path, int line, char32_t c);

// Bytes that are no text in the encoding the file is read in: "Не вдалося прочитати файл
// "1.murv" (рядок 3): байти D0 28 не є текстом UTF-8".
[[nodiscard]] std::string malformedTextMessage(std::string_view path, int line, std::string_view encoding,
                                               std::string_view bytes);

// --- The language file -------------------------------------------------------------------

// The file's name as the message for a missing language file ends; the text before it is
// read from the language file itself. Its sixth letter is a Cyrillic "а": the message has
// always read this way and the language files' prefixes are written for it.
inline constexpr std::string_view kMissingLanguageFileName = "\"langu\xD0\xB0ge.mod\"";

// The language file has no section headed `code`.
[[nodiscard]] std::string missingLanguageSectionMessage(std::string_view fileName, std::string_view code);

// --- The textbook ------------------------------------------------------------------------

inline constexpr std::string_view kMissingCylinderPage = "File \"cil.jpg\" not found";
inline constexpr std::string_view kMissingConePage = "File \"conus.jpg\" not found";
inline constexpr std::string_view kMissingSpherePage = "File \"circle.jpg\" not found";

// --- Files of the pupil's work ------------------------------------------------------------

// A work that could not be saved into `name`.
[[nodiscard]] std::string workNotSavedMessage(std::string_view name, std::string_view reason);

// A picture that could not be exported into `name`.
[[nodiscard]] std::string pictureNotExportedMessage(std::string_view name, std::string_view reason);

// --- The launcher (Windows) --------------------------------------------------------------

// The own copy of the tests and pages could not be made or completed in `folder`.
[[nodiscard]] std::string ownCopyFailedMessage(std::string_view folder, std::string_view reason);

// The program could not be started from `program`.
[[nodiscard]] std::string programNotStartedMessage(std::string_view program, std::string_view reason);

// --- Pictures ----------------------------------------------------------------------------

// What kind of fault the JPEG decoder found; the pupil needs no more than that.
enum class PictureFault { NotJpeg, Empty, CutOff, OutOfMemory, UnsupportedKind, Damaged };

[[nodiscard]] std::string pictureFaultReason(PictureFault fault);

// A progressive picture with more scans than the decoder takes.
[[nodiscard]] std::string tooManyScansReason(int maxScans);

// A picture larger than the decoder takes.
[[nodiscard]] std::string pictureTooLargeReason(unsigned long long width, unsigned long long height, int maxSide,
                                                long long maxPixels);

// The message of a picture that could not be decoded: "Не вдалося показати малюнок "name":
// reason", without the name where the picture has none. Texts are joined, never formatted,
// so a "%1" in the name stays as it is.
[[nodiscard]] std::string pictureFailureMessage(std::string_view name, std::string_view reason);

// The memory for a picture's pixels ran out.
[[nodiscard]] std::string pictureOutOfMemoryMessage(std::string_view name, unsigned long long width,
                                                    unsigned long long height);

} // namespace zl
