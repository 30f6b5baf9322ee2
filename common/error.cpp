/*
 * Turns a fault held by value into the one-line English text that what() returns. The public
 * constructor builds that text with errorSummary and hands it on with the details to the protected
 * constructor, through which a derived error can supply its own summary. Small helpers keep the
 * quoting and the line and system error wording alike across the kinds.
 */
#include "common/error.h"

#include <cstdio>
#include <utility>

namespace zl {

namespace {

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

std::string at(const ErrorDetails& d) { return quoted(d.file) + ", line " + std::to_string(d.line); }

std::string systemError(const ErrorDetails& d) { return ": system error " + std::to_string(d.systemError); }

std::string picture(const ErrorDetails& d, const char* what)
{
    return "cannot show picture " + quoted(d.file) + ": " + what;
}

} // namespace

std::string errorSummary(const ErrorDetails& d)
{
    switch (d.id) {
    case ErrorId::FileNotOpened: return "cannot open file " + quoted(d.file) + systemError(d);
    case ErrorId::FileNotRead: return "cannot read file " + quoted(d.file) + systemError(d);
    case ErrorId::ConversionUnavailable: return "no conversion from " + d.from + " to " + d.to;
    case ErrorId::ContentFileTooLarge:
        return "file " + quoted(d.file) + " larger than " + std::to_string(d.limit) + " bytes";
    case ErrorId::CharacterOutsideCp1251:
    {
        // "U+", at most eight hex digits and the terminator take 11 bytes, so any char32_t fits;
        // 0x41 is padded to "U+0041".
        char code[16];
        std::snprintf(code, sizeof code, "U+%04lX", static_cast<unsigned long>(d.character));
        return "file " + at(d) + ": character " + code + " outside Windows-1251";
    }
    case ErrorId::MalformedText: return "file " + at(d) + ": bytes that are no " + d.from + " text";
    case ErrorId::WorkNotSaved: return "cannot save work to " + quoted(d.file) + ": " + d.reason;
    case ErrorId::PictureNotExported: return "cannot export picture to " + quoted(d.file) + ": " + d.reason;
    case ErrorId::PictureNotJpeg: return picture(d, "not JPEG");
    case ErrorId::PictureEmpty: return picture(d, "empty");
    case ErrorId::PictureCutOff: return picture(d, "cut off");
    case ErrorId::PictureDecoderOutOfMemory: return picture(d, "decoder out of memory");
    case ErrorId::PictureUnsupportedKind: return picture(d, "unsupported kind of JPEG");
    case ErrorId::PictureDamaged: return picture(d, "damaged");
    case ErrorId::PictureTooManyScans: return picture(d, "too many scans");
    case ErrorId::PictureTooLarge:
        return picture(d, "too large, ") + std::to_string(d.width) + " x " + std::to_string(d.height);
    case ErrorId::PictureOutOfMemory:
        return picture(d, "out of memory, ") + std::to_string(d.width) + " x " + std::to_string(d.height);
    // Shares the return after the switch, which also gives a text to a value outside the
    // enumeration.
    case ErrorId::WorkFile: break;
    }
    return "work file " + at(d);
}

// The details are copied here, not moved: the order of evaluating arguments is unspecified, so a
// move could empty them before errorSummary reads them.
Error::Error(ErrorDetails details) : Error(details, errorSummary(details)) {}

Error::Error(ErrorDetails details, const std::string& summary)
    : std::runtime_error(summary), m_details(std::move(details))
{
}

} // namespace zl
