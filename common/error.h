#pragma once

#include <stdexcept>
#include <string>

namespace zl {

// What went wrong, by value: the window that reports it says it in words of the installed
// translation (ui/words/error_words.cpp). The fields each kind uses are named beside it;
// the others stay empty.
enum class ErrorId {
    FileNotOpened,          // file, systemError
    FileNotRead,            // file, systemError
    ConversionUnavailable,  // from, to: the system cannot convert text between them
    ContentFileTooLarge,    // file, limit (bytes): a test or language file larger than any such
    CharacterOutsideCp1251, // file, line, character: a character Windows-1251 has no place for
    MalformedText,          // file, line, from (the encoding), bytes: bytes that are no text in it
    WorkNotSaved,           // file, reason (the system's words)
    PictureNotExported,     // file, reason (the system's words)
    // A picture that cannot be decoded; file is its name as shown, empty for none.
    PictureNotJpeg,
    PictureEmpty,
    PictureCutOff,
    PictureDecoderOutOfMemory,
    PictureUnsupportedKind,
    PictureDamaged,
    PictureTooManyScans,    // file, limit (scans)
    PictureTooLarge,        // file, width, height, limit (pixels a side), secondLimit (pixels)
    PictureOutOfMemory,     // file, width, height: the memory for its pixels ran out
    WorkFile,               // a zl::WorkFileError, which holds the rest
};

struct ErrorDetails {
    ErrorId id = ErrorId::FileNotRead;
    std::string file{};         // UTF-8, as it stands
    int line = 0;
    int systemError = 0;        // an errno value
    char32_t character = 0;
    std::string bytes{};
    std::string from{};
    std::string to{};
    std::string reason{};
    unsigned long long width = 0;
    unsigned long long height = 0;
    unsigned long long limit = 0;
    unsigned long long secondLimit = 0;

    friend bool operator==(const ErrorDetails&, const ErrorDetails&) = default;
};

// The program's one error type: a file that exists but cannot be read, converted, saved or
// exported, a file of a work that is damaged (WorkFileError), or a picture that cannot be
// decoded. It carries the fault by value, for the error box to say in words;
// what() is a short English summary for a log.
class Error : public std::runtime_error {
public:
    explicit Error(ErrorDetails details);

    [[nodiscard]] const ErrorDetails& details() const { return m_details; }
    [[nodiscard]] ErrorId id() const { return m_details.id; }

protected:
    Error(ErrorDetails details, const std::string& summary);

private:
    ErrorDetails m_details;
};

// What what() says of a fault: "cannot open file "1.murv": system error 13".
[[nodiscard]] std::string errorSummary(const ErrorDetails& details);

} // namespace zl
