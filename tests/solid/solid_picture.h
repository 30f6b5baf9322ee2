#pragma once

// A frame of the solid view rendered for a test, read back by what a pupil sees at a place.

#include "solid/shading.h"
#include "solid/solid_view.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace zl::test {

inline constexpr int kPictureWidth = 400;
inline constexpr int kPictureHeight = 300;

inline SolidImage renderPicture(const PupilWork& work, const SolidOptions& options = {}, const SolidCamera& camera = {})
{
    SolidImage image;
    image.width = kPictureWidth;
    image.height = kPictureHeight;
    renderSolid(work, options, camera, image);
    return image;
}

// The pixel at (h, v) surface pixels from the centre, h right and v up, at zoom 1.
inline std::uint32_t pixelAt(const SolidImage& image, double h, double v)
{
    const auto x = static_cast<int>(std::lround(image.width / 2 + h));
    const auto y = static_cast<int>(std::lround(image.height / 2 - v));
    return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)];
}

inline int red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
inline int green(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
inline int blue(std::uint32_t p) { return static_cast<int>(p & 0xFF); }
inline int brightness(std::uint32_t p) { return red(p) + green(p) + blue(p); }

// What lies at a place of a picture of a red body.
enum class Seen { Background, Axis, Body, Section, Other };

inline Seen seenAt(const SolidImage& image, double h, double v)
{
    const std::uint32_t p = pixelAt(image, h, v);
    const auto y = static_cast<int>(std::lround(image.height / 2 - v));
    if (p == solid::backgroundRow(y, image.height)) return Seen::Background;
    if (p == solid::kAxisPixel) return Seen::Axis;
    // The body's red keeps green and blue low; its section is a lighter tint of it.
    if (red(p) > green(p) + 40 && green(p) >= 70 && blue(p) >= 70) return Seen::Section;
    if (red(p) > 2 * green(p) && red(p) > 2 * blue(p)) return Seen::Body;
    return Seen::Other;
}

inline bool covered(const SolidImage& image, double h, double v)
{
    const Seen s = seenAt(image, h, v);
    return s != Seen::Background && s != Seen::Axis;
}

} // namespace zl::test
