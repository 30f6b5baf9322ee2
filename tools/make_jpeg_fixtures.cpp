// Writes the small JPEG files the decoder tests read: 16 x 8 pixels, the left half one solid
// colour and the right half another, each half made of whole 8 x 8 blocks so the colours
// come back within a few levels. Usage: make_jpeg_fixtures <output folder>
#include "tools/jpeg_encode.h"
#include "tools/output_folder.h"

#include <array>
#include <vector>

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 8;

template <size_t N>
std::vector<unsigned char> halves(const std::array<unsigned char, N>& left,
                                  const std::array<unsigned char, N>& right)
{
    std::vector<unsigned char> samples;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const auto& c = x < kWidth / 2 ? left : right;
            samples.insert(samples.end(), c.begin(), c.end());
        }
    }
    return samples;
}

} // namespace

int main(int argc, char** argv)
{
    const QDir out = zl::outputFolderOrExit(argc, argv);
    const zl::JpegOptions baseline{.quality = 95, .progressive = false, .fullColour = true};
    const zl::JpegOptions progressive{.quality = 95, .progressive = true, .fullColour = true};

    // Brick red on the left, blue on the right.
    const auto rgb = halves<3>({200, 40, 30}, {30, 90, 200});
    zl::writeFileOrExit(out.filePath("baseline.jpg"),
                        zl::encodeJpegSamples(rgb.data(), kWidth, kHeight, zl::JpegSamples::Rgb,
                                              baseline));
    zl::writeFileOrExit(out.filePath("progressive.jpg"),
                        zl::encodeJpegSamples(rgb.data(), kWidth, kHeight, zl::JpegSamples::Rgb,
                                              progressive));

    const auto grey = halves<1>({60}, {190});
    zl::writeFileOrExit(out.filePath("grey.jpg"),
                        zl::encodeJpegSamples(grey.data(), kWidth, kHeight, zl::JpegSamples::Grey,
                                              baseline));

    // Inverted inks as Photoshop stores them: full magenta on the left (RGB 255, 0, 255),
    // half black on the right (RGB 128, 128, 128).
    const auto cmyk = halves<4>({255, 0, 255, 255}, {255, 255, 255, 128});
    zl::writeFileOrExit(out.filePath("cmyk.jpg"),
                        zl::encodeJpegSamples(cmyk.data(), kWidth, kHeight, zl::JpegSamples::Cmyk,
                                              baseline));
    return 0;
}
