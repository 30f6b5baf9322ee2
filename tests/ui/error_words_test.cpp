/*
 * Checks the sentences made from error details, one table row per fault: a row's details are
 * wrapped in a zl::Error, turned into text and compared whole with the expected Ukrainian wording.
 * Small builders fill in the fields that rows of one kind share, and two prefixes hold the opening
 * words common to the faults found on a line of a file. The message for a missing language section
 * comes from a separate function and has its own test.
 */
#include "ui/words/error_words.h"

#include "tests/case_table.h"
#include "ui/message_box.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

// What the error box says of a fault the core reports by value, with no translation
// installed: the program's own words, whatever the C library's locale.

namespace {

using zl::ErrorDetails;
using zl::ErrorId;
using zl::test::PrintTo;

// One fault and its complete message. The text is matched in full, punctuation included, and has
// no closing full stop.
struct ErrorWordsCase {
    const char* name;
    ErrorDetails details;
    std::string text;
};

// Both prefixes repeat the file name and line number set by outside() and malformed(), so a change
// there must be made here too.
const std::string kCharacterPrefix = "Не вдалося прочитати файл \"1.murv\" (рядок 2): символу ";
const std::string kBytesPrefix = "Не вдалося прочитати файл \"1.murv\" (рядок 2): ";

// A refusal by the system: `err` is an errno value. The name includes a folder to show that the
// path is printed as given, and no line is set, so the message has no line part.
ErrorDetails refused(ErrorId id, int err) { return {.id = id, .file = "Тести/1.murv", .systemError = err}; }

// The character is a whole code point, so one beyond sixteen bits, such as U+1F600, is still a
// single value.
ErrorDetails outside(char32_t character)
{
    return {.id = ErrorId::CharacterOutsideCp1251, .file = "1.murv", .line = 2, .character = character};
}

// `bytes` may contain zeros. A row that needs one must build the string with an explicit length,
// as "\x00\xDC" with 2 does, because a plain literal would end at the zero.
ErrorDetails malformed(std::string bytes, const char* encoding)
{
    return {.id = ErrorId::MalformedText, .file = "1.murv", .line = 2, .bytes = std::move(bytes), .from = encoding};
}

class ErrorWords : public testing::TestWithParam<ErrorWordsCase> {};

TEST_P(ErrorWords, SayTheFaultInTheProgramsWords)
{
    // toStdString() gives UTF-8, the encoding the expected literals are compared in.
    EXPECT_EQ(zl::errorText(zl::Error(GetParam().details)).toStdString(), GetParam().text);
}

// EACCES and EPERM give the same sentence, whether opening or reading failed; the other errno rows
// name the action and then the reason. EPROTO has no wording of its own, and its number is taken
// from the constant because errno values differ between systems. Bad bytes are listed in hex, with
// the noun in the singular or plural: "\xD0(" reads as D0 28, "A" as 41. The size limit is given
// in bytes and shown in megabytes: 64 * 1024 * 1024 becomes 64. In the last row, filling in values
// one after another would replace the "%2" inside the file name.
INSTANTIATE_TEST_SUITE_P(
    Faults, ErrorWords,
    testing::Values(
        // The system's reason in the program's words; no access is said alone.
        ErrorWordsCase{"NoAccess", refused(ErrorId::FileNotOpened, EACCES), "Немає доступу до файлу \"Тести/1.murv\""},
        ErrorWordsCase{"NoAccessOnReading", refused(ErrorId::FileNotRead, EPERM), "Немає доступу до файлу \"Тести/1.murv\""},
        ErrorWordsCase{"NotFound", refused(ErrorId::FileNotOpened, ENOENT),
                       "Не вдалося відкрити файл \"Тести/1.murv\": файл не знайдено"},
        ErrorWordsCase{"TooManyOpen", refused(ErrorId::FileNotOpened, EMFILE),
                       "Не вдалося відкрити файл \"Тести/1.murv\": відкрито забагато файлів"},
        ErrorWordsCase{"UnnamedReasonByItsNumber", refused(ErrorId::FileNotOpened, EPROTO),
                       "Не вдалося відкрити файл \"Тести/1.murv\": системна помилка " + std::to_string(EPROTO)},
        ErrorWordsCase{"ReadFailed", refused(ErrorId::FileNotRead, EIO),
                       "Не вдалося прочитати файл \"Тести/1.murv\": помилка введення-виведення"},
        // A character shown beside its number, an invisible one by its number alone.
        ErrorWordsCase{"Character", outside(U'π'),
                       kCharacterPrefix + "U+03C0 «π» немає в кодуванні Windows-1251, замініть його"},
        ErrorWordsCase{"CharacterOfTwoUtf8Bytes", outside(U'²'),
                       kCharacterPrefix + "U+00B2 «²» немає в кодуванні Windows-1251, замініть його"},
        ErrorWordsCase{"InvisibleCharacterByItsNumber", outside(U'\u200B'),
                       kCharacterPrefix + "U+200B немає в кодуванні Windows-1251, замініть його"},
        ErrorWordsCase{"CharacterBeyondSixteenBits", outside(U'😀'),
                       kCharacterPrefix + "U+1F600 «😀» немає в кодуванні Windows-1251, замініть його"},
        ErrorWordsCase{"TwoBytes", malformed("\xD0(", "UTF-8"), kBytesPrefix + "байти D0 28 не є текстом UTF-8"},
        ErrorWordsCase{"OneByte", malformed("\xD0", "UTF-8"), kBytesPrefix + "байт D0 не є текстом UTF-8"},
        ErrorWordsCase{"ZeroByte", malformed(std::string("\x00\xDC", 2), "UTF-16LE"),
                       kBytesPrefix + "байти 00 DC не є текстом UTF-16LE"},
        ErrorWordsCase{"OddByte", malformed("A", "UTF-16BE"), kBytesPrefix + "байт 41 не є текстом UTF-16BE"},
        ErrorWordsCase{"TooLarge",
                       {.id = ErrorId::ContentFileTooLarge, .file = "1.murv", .limit = 64ULL * 1024 * 1024},
                       "Не вдалося прочитати файл \"1.murv\": він завеликий для тесту чи файлу мов (понад 64 МБ)"},
        ErrorWordsCase{"NoConversion", {.id = ErrorId::ConversionUnavailable, .from = "CP1251", .to = "UTF-8"},
                       "Система не вміє перетворювати текст з CP1251 на UTF-8"},
        // The system's reason for a file written through Qt is its own text.
        ErrorWordsCase{"WorkNotSaved", {.id = ErrorId::WorkNotSaved, .file = "тіло.zorelad", .reason = "No space left"},
                       "Не вдалося зберегти тіло у файл \"тіло.zorelad\": No space left"},
        ErrorWordsCase{"PictureNotExported", {.id = ErrorId::PictureNotExported, .file = "a.png", .reason = "Access denied"},
                       "Не вдалося експортувати зображення у файл \"a.png\": Access denied"},
        // The values go in in one pass: a file's "%2" is no place for another value.
        ErrorWordsCase{"PlaceholdersInTheNameStay", {.id = ErrorId::FileNotRead, .file = "%2 %1.murv", .systemError = EIO},
                       "Не вдалося прочитати файл \"%2 %1.murv\": помилка введення-виведення"}),
    zl::test::CaseName());

// Runs as the plain suite ErrorWords, apart from the table's Faults/ErrorWords. Only the section
// name is passed in; the file name in the message is supplied by the function.
TEST(ErrorWords, MissingLanguageSectionNamesTheFileAndTheSection)
{
    EXPECT_EQ(zl::missingLanguageSectionText("Eng").toStdString(), "У файлі \"language.mod\" немає розділу \"Eng\"");
}

} // namespace
