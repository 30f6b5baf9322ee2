// The reader of the pupil's work: a file of a body may come from another pupil, a teacher's
// hand or a damaged stick. It either reads as a work that lies on the surface and that its
// own file gives back exactly, or it is refused with a message that names the file.

#include "common/error.h"
#include "fuzz_support.h"
#include "geometry/work_file.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view kName = "f.zorelad";
    zl::PupilWork work;
    try {
        work = zl::parseWorkFile(text, kName);
    } catch (const zl::Error& e) {
        const std::string_view message = e.what();
        ZL_FUZZ_CHECK(zlfuzz::isUtf8(message));
        ZL_FUZZ_CHECK(message.find(kName) != std::string_view::npos);
        return 0;
    }
    ZL_FUZZ_CHECK(work.points.size() <= static_cast<std::size_t>(zl::kMaxProfilePoints));
    for (const zl::ProfilePoint& p : work.points) {
        ZL_FUZZ_CHECK(p.x >= -zl::kSurfaceWidth / 2 && p.x < zl::kSurfaceWidth - zl::kSurfaceWidth / 2);
        ZL_FUZZ_CHECK(p.y <= zl::kSurfaceHeight / 2 && p.y > zl::kSurfaceHeight / 2 - zl::kSurfaceHeight);
        ZL_FUZZ_CHECK(p.colour <= 0xFFFFFFu);
    }
    ZL_FUZZ_CHECK(std::isfinite(work.stepAngle));
    ZL_FUZZ_CHECK(zl::parseWorkFile(zl::workFileText(work), kName) == work);
    return 0;
}
