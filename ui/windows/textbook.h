#pragma once

#include "common/messages.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string_view>

class TForm6;

namespace zl {

// One textbook page: the picture file, looked up by its bare name in the content directory,
// and the message shown when it is missing. The messages stay English in every interface
// language.
struct TextbookPage {
    const char* fileName;
    std::string_view missingMessage;
};

// In the order of the main window's textbook menu: cylinder, cone, sphere.
inline constexpr std::array<TextbookPage, 3> kTextbookPages{{
    {"cil.jpg", kMissingCylinderPage},
    {"conus.jpg", kMissingConePage},
    {"circle.jpg", kMissingSpherePage},
}};

inline constexpr std::size_t kCylinderPage = 0;
inline constexpr std::size_t kConePage = 1;
inline constexpr std::size_t kSpherePage = 2;

// Shows the textbook window, then the picture. A missing file is announced in a message
// box and leaves the window with the picture it held. A file that cannot be decoded throws
// zl::Error, which the application's error box reports, and leaves the picture it held:
// a fault in the header (not a JPEG, too large, too many scans) is found before anything
// changes; for one in the pixel data the window has let its picture go, to hold only one
// page's pixels at a time, and then reads it again from its file.
// The page's picture is read from `directory`; an empty one is the working directory.
void showTextbookPage(TForm6& window, const TextbookPage& page, const std::filesystem::path& directory = {});

} // namespace zl
