#include "ui/words/error_words.h"

#include "lang/language_file.h"
#include "ui/message_box.h"

#include <QCoreApplication>

#include <cerrno>

namespace zl {

namespace {

QString said(const char* text) { return QCoreApplication::translate("ErrorWords", text); }

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The reason for a system error number, in lower case. The C library's own texts follow
// the locale that Qt sets from the environment, so the error box would mix two languages.
QString systemReason(int err)
{
    switch (err) {
    case EACCES:
    case EPERM: return said(QT_TRANSLATE_NOOP("ErrorWords", "немає доступу"));
    case ENOENT: return said(QT_TRANSLATE_NOOP("ErrorWords", "файл не знайдено"));
    case EISDIR: return said(QT_TRANSLATE_NOOP("ErrorWords", "це тека, а не файл"));
    case ENOTDIR: return said(QT_TRANSLATE_NOOP("ErrorWords", "частина шляху не є текою"));
    case EIO: return said(QT_TRANSLATE_NOOP("ErrorWords", "помилка введення-виведення"));
    case ENOMEM: return said(QT_TRANSLATE_NOOP("ErrorWords", "недостатньо пам'яті"));
    case ENAMETOOLONG: return said(QT_TRANSLATE_NOOP("ErrorWords", "задовга назва файлу"));
    case ELOOP: return said(QT_TRANSLATE_NOOP("ErrorWords", "забагато символьних посилань"));
    case EMFILE:
    case ENFILE: return said(QT_TRANSLATE_NOOP("ErrorWords", "відкрито забагато файлів"));
    case ENXIO:
    case ENODEV: return said(QT_TRANSLATE_NOOP("ErrorWords", "пристрій недоступний"));
    default: break;
    }
    //: %1 is the system's error number.
    return said(QT_TRANSLATE_NOOP("ErrorWords", "системна помилка %1")).arg(err);
}

// Controls and characters that show nothing or change the text's direction: a message
// names them by their number only.
bool isInvisible(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || (c >= 0x200B && c <= 0x200F)
        || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF
        || (c >= 0xFFF0 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE007F);
}

// Upper-case hexadecimal digits, at least `digits` of them.
QString hex(unsigned long value, int digits)
{
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

QString characterOutsideCp1251(const ErrorDetails& d)
{
    const QString file = fromUtf8(d.file);
    const QString line = QString::number(d.line);
    const QString code = hex(d.character, 4);
    if (isInvisible(d.character)) {
        //: %1 is the file's name, %2 the line's number, %3 the character's number in hexadecimal digits.
        return said(QT_TRANSLATE_NOOP("ErrorWords", "Не вдалося прочитати файл \"%1\" (рядок %2): символу U+%3 немає в "
                                                  "кодуванні Windows-1251, замініть його"))
            .arg(file, line, code);
    }
    const char32_t character = d.character;
    //: %1 is the file's name, %2 the line's number, %3 the character's number in hexadecimal digits, %4 the character.
    return said(QT_TRANSLATE_NOOP("ErrorWords", "Не вдалося прочитати файл \"%1\" (рядок %2): символу U+%3 «%4» немає в "
                                              "кодуванні Windows-1251, замініть його"))
        .arg(file, line, code, QString::fromUcs4(&character, 1));
}

QString malformedText(const ErrorDetails& d)
{
    QString bytes;
    for (const char b : d.bytes) {
        if (!bytes.isEmpty()) bytes += QLatin1Char(' ');
        bytes += hex(static_cast<unsigned char>(b), 2);
    }
    const QString file = fromUtf8(d.file);
    const QString line = QString::number(d.line);
    if (d.bytes.size() == 1) {
        //: %1 is the file's name, %2 the line's number, %3 one byte in hexadecimal digits, %4 the encoding.
        return said(QT_TRANSLATE_NOOP("ErrorWords", "Не вдалося прочитати файл \"%1\" (рядок %2): байт %3 не є текстом %4"))
            .arg(file, line, bytes, fromUtf8(d.from));
    }
    //: %1 is the file's name, %2 the line's number, %3 two to four bytes in hexadecimal digits, %4 the encoding.
    return said(QT_TRANSLATE_NOOP("ErrorWords", "Не вдалося прочитати файл \"%1\" (рядок %2): байти %3 не є текстом %4"))
        .arg(file, line, bytes, fromUtf8(d.from));
}

// What is wrong with a picture that cannot be decoded.
QString pictureReason(const ErrorDetails& d)
{
    switch (d.id) {
    case ErrorId::PictureNotJpeg: return said(QT_TRANSLATE_NOOP("ErrorWords", "це не малюнок JPEG"));
    case ErrorId::PictureEmpty: return said(QT_TRANSLATE_NOOP("ErrorWords", "файл порожній"));
    case ErrorId::PictureCutOff: return said(QT_TRANSLATE_NOOP("ErrorWords", "файл обірваний"));
    case ErrorId::PictureDecoderOutOfMemory: return systemReason(ENOMEM);
    case ErrorId::PictureUnsupportedKind:
        return said(QT_TRANSLATE_NOOP("ErrorWords", "такий різновид JPEG програма не показує"));
    case ErrorId::PictureTooManyScans:
        //: %1 is the most scans a progressive picture may have.
        return said(QT_TRANSLATE_NOOP("ErrorWords", "кількість проходів прогресивного малюнка перевищує %1")).arg(d.limit);
    case ErrorId::PictureTooLarge:
        //: %1 and %2 are the picture's width and height, %3 the most pixels a side, %4 the most pixels in all.
        return said(QT_TRANSLATE_NOOP("ErrorWords",
                                    "завеликий малюнок, %1 × %2 пікселів (щонайбільше %3 по кожній стороні й %4 загалом)"))
            .arg(QString::number(d.width), QString::number(d.height), QString::number(d.limit),
                 QString::number(d.secondLimit));
    default: break;
    }
    return said(QT_TRANSLATE_NOOP("ErrorWords", "дані малюнка пошкоджені"));
}

// "Не вдалося показати малюнок "name": reason", without the name where the picture has none.
QString pictureFailure(const ErrorDetails& d)
{
    if (d.file.empty()) {
        //: %1 is what is wrong with the picture.
        return said(QT_TRANSLATE_NOOP("ErrorWords", "Не вдалося показати малюнок: %1")).arg(pictureReason(d));
    }
    //: %1 is the picture's name, %2 what is wrong with it.
    return said(QT_TRANSLATE_NOOP("ErrorWords", "Не вдалося показати малюнок \"%1\": %2"))
        .arg(fromUtf8(d.file), pictureReason(d));
}

QString pictureOutOfMemory(const ErrorDetails& d)
{
    const QString width = QString::number(d.width);
    const QString height = QString::number(d.height);
    if (d.file.empty()) {
        //: %1 and %2 are the picture's width and height.
        return said(QT_TRANSLATE_NOOP("ErrorWords", "Недостатньо пам'яті, щоб показати малюнок (%1 × %2 пікселів)"))
            .arg(width, height);
    }
    //: %1 is the picture's name, %2 and %3 its width and height.
    return said(QT_TRANSLATE_NOOP("ErrorWords", "Недостатньо пам'яті, щоб показати малюнок \"%1\" (%2 × %3 пікселів)"))
        .arg(fromUtf8(d.file), width, height);
}

} // namespace

// Each text takes its values in one pass of the numbered arguments, so that a "%2" in a
// file's name stays as it is.
QString errorWords(const ErrorDetails& d)
{
    const QString file = fromUtf8(d.file);
    switch (d.id) {
    case ErrorId::FileNotOpened:
    case ErrorId::FileNotRead:
        if (d.systemError == EACCES || d.systemError == EPERM) {
            //: %1 is the file's name.
            return said(QT_TRANSLATE_NOOP("ErrorWords", "Немає доступу до файлу \"%1\"")).arg(file);
        }
        if (d.id == ErrorId::FileNotOpened) {
            //: %1 is the file's name, %2 why the system could not open it.
            return said(QT_TRANSLATE_NOOP("ErrorWords", "Не вдалося відкрити файл \"%1\": %2"))
                .arg(file, systemReason(d.systemError));
        }
        //: %1 is the file's name, %2 why the system could not read it.
        return said(QT_TRANSLATE_NOOP("ErrorWords", "Не вдалося прочитати файл \"%1\": %2"))
            .arg(file, systemReason(d.systemError));
    case ErrorId::ConversionUnavailable:
        //: %1 and %2 are the names of two encodings.
        return said(QT_TRANSLATE_NOOP("ErrorWords", "Система не вміє перетворювати текст з %1 на %2"))
            .arg(fromUtf8(d.from), fromUtf8(d.to));
    case ErrorId::ContentFileTooLarge:
        //: %1 is the file's name, %2 the most megabytes such a file may have.
        return said(QT_TRANSLATE_NOOP("ErrorWords",
                                    "Не вдалося прочитати файл \"%1\": він завеликий для тесту чи файлу мов (понад %2 МБ)"))
            .arg(file, QString::number(d.limit / (1024 * 1024)));
    case ErrorId::CharacterOutsideCp1251: return characterOutsideCp1251(d);
    case ErrorId::MalformedText: return malformedText(d);
    case ErrorId::WorkNotSaved:
        //: %1 is the file's name, %2 the system's reason.
        return said(QT_TRANSLATE_NOOP("ErrorWords", "Не вдалося зберегти тіло у файл \"%1\": %2"))
            .arg(file, fromUtf8(d.reason));
    case ErrorId::PictureNotExported:
        //: %1 is the file's name, %2 the system's reason.
        return said(QT_TRANSLATE_NOOP("ErrorWords", "Не вдалося експортувати зображення у файл \"%1\": %2"))
            .arg(file, fromUtf8(d.reason));
    case ErrorId::PictureOutOfMemory: return pictureOutOfMemory(d);
    case ErrorId::WorkFile:
        // A work file's fault is more than its details: errorText gives it to
        // workFileErrorText, which says it whole.
        programmingError("errorWords asked for a work file's fault");
        break;
    default: return pictureFailure(d);
    }
    //: %1 is the file's name.
    return said(QT_TRANSLATE_NOOP("ErrorWords", "Не вдалося прочитати файл \"%1\"")).arg(fromUtf8(d.file));
}

QString outOfMemoryText() { return said(QT_TRANSLATE_NOOP("ErrorWords", "Недостатньо пам'яті, щоб виконати цю дію")); }

QString missingLanguageSectionText(std::string_view code)
{
    //: %1 is the language file's name, %2 the section's heading (Ukr, Rus or Eng).
    return said(QT_TRANSLATE_NOOP("ErrorWords", "У файлі \"%1\" немає розділу \"%2\""))
        .arg(QString::fromUtf8(kLanguageFileName), QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
}

} // namespace zl
