#pragma once

// The body cut into discs of equal thickness along the axis, each at the folded slice at its
// middle: a disc, a ring, or several rings where the body has cavities there.

#include "geometry/folded_section.h"
#include "geometry/work_file.h"

#include <vector>

namespace zl::solid {

struct DiscSlice {
    double from = 0.0;   // along the axis, pixels
    double to = 0.0;
    std::vector<SliceInterval> intervals;
};

// Whether the body has a volume that discs can approximate: a sweep about OY or OZ that
// bounds its region once.
[[nodiscard]] bool hasDiscs(const BodyMeasures& m);

// `discs` slices (clamped to 1 … kMostDiscs) over the axis's extent of the profile.
[[nodiscard]] std::vector<DiscSlice> discSlices(const PupilWork& work, int discs);

} // namespace zl::solid
