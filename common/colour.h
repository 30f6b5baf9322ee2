#pragma once

#include <string>

#include <cstdint>

namespace zl {

// A 24-bit colour laid out as 0x00BBGGRR: red in the low byte, as the program's
// files and tables write colours.
using Colour = std::uint32_t;

inline constexpr Colour kBlack = 0x000000;
// Read as 0xRRGGBB this would be dark blue; here the low byte makes it dark red.
inline constexpr Colour kMaroon = 0x000080;
inline constexpr Colour kGreen = 0x008000;
inline constexpr Colour kOlive = 0x008080;
inline constexpr Colour kNavy = 0x800000;
inline constexpr Colour kPurple = 0x800080;
inline constexpr Colour kTeal = 0x808000;
inline constexpr Colour kGrey = 0x808080;
inline constexpr Colour kSilver = 0xC0C0C0;
inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kLime = 0x00FF00;
inline constexpr Colour kYellow = 0x00FFFF;
inline constexpr Colour kBlue = 0xFF0000;
inline constexpr Colour kFuchsia = 0xFF00FF;
inline constexpr Colour kAqua = 0xFFFF00;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kCream = 0xF0FBFF;

// Bits 24 to 31 are ignored by all three readers: kCream, 0xF0FBFF, gives red 255, green 251, blue
// 240.
[[nodiscard]] constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
[[nodiscard]] constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
[[nodiscard]] constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

[[nodiscard]] constexpr Colour colourFromRgb(int r, int g, int b)
{
    // Each mask stops a component spilling into its neighbours; out-of-range values wrap, not
    // clamp: 256 becomes 0, -1 becomes 255.
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// "#RRGGBB", as files and pictures of the web write a colour.
[[nodiscard]] inline std::string colourHex(Colour c)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (const int v : {redOf(c), greenOf(c), blueOf(c)}) {
        text.push_back(kDigits[v >> 4]);
        text.push_back(kDigits[v & 0xF]);
    }
    return text;
}

} // namespace zl
