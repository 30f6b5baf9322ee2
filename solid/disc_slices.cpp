/*
 * Cuts the body into slices of equal thickness and adds up their discs and rings, to set that
 * volume beside the measured one. discSum goes on only if hasDiscs accepts the measured body,
 * which also keeps the percentage from dividing by zero. discSlices works in pixels throughout,
 * and only the finished sum is turned into units.
 */
#include "solid/disc_slices.h"

#include "solid/meridian.h"
#include "solid/solid_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zl {

namespace solid {

bool hasDiscs(const BodyMeasures& m)
{
    return m.status == BodyStatus::Measured && m.noVolume == NoVolumeReason::None && m.volume.value > 0.0;
}

std::vector<DiscSlice> discSlices(const PupilWork& work, int discs)
{
    std::vector<DiscSlice> slices;
    if (work.points.empty() || (work.axis != SweepAxis::OY && work.axis != SweepAxis::OZ)) return slices;
    const std::vector<OutlinePoint> outline = halfSectionOutline(work);
    const auto [low, high] = std::minmax_element(outline.begin(), outline.end(),
                                                 [](const OutlinePoint& p, const OutlinePoint& q) { return p.a < q.a; });
    const double from = low->a;
    const double extent = high->a - from;
    const int n = std::clamp(discs, 1, kMostDiscs);
    for (int k = 0; k < n; ++k) {
        // Each end from its own index rather than by adding thicknesses up, so that the last
        // disc ends where the body does.
        const double a0 = from + extent * k / n;
        // The next slice starts from this same expression, so neighbours meet without a gap. From
        // 10 with extent 30 and n = 3, slice k = 1 runs from 20 to 30 and is sampled at 25.
        const double a1 = from + extent * (k + 1) / n;
        slices.push_back({a0, a1, foldedSlice(outline, (a0 + a1) / 2)});
    }
    return slices;
}

} // namespace solid

DiscSum discSum(const PupilWork& work, int discs)
{
    DiscSum sum;
    if (discs < 1 || work.axis == SweepAxis::None) return sum;
    const BodyMeasures m = measureBody(work.points, work.axis);
    if (!solid::hasDiscs(m)) return sum;
    double volume = 0.0; // pixels³
    for (const solid::DiscSlice& s : solid::discSlices(work, discs)) {
        for (const SliceInterval& i : s.intervals) {
            // A ring with radii 5 and 3 and thickness 2 adds 32π.
            volume += std::numbers::pi * (i.outer * i.outer - i.inner * i.inner) * (s.to - s.from);
        }
    }
    sum.defined = true;
    sum.discsVolume = volume / (kPixelsPerUnit * kPixelsPerUnit * kPixelsPerUnit);
    sum.exactVolume = m.volume.value;
    // Negative when the discs fall short: 95 against 100 gives −5.
    sum.differencePercent = (sum.discsVolume - sum.exactVolume) / sum.exactVolume * 100.0;
    return sum;
}

} // namespace zl
