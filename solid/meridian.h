#pragma once

// The profile as the turn about the axis sees it: each point at `a` along the axis and `r`
// across it, in pixels, with r signed (the side of the axis the point lies on), and the
// half-section it bounds with the perpendiculars from its ends and the axis between them.
// The same coordinates as the measures': OZ is the drawing's vertical axis, OY its
// horizontal one.

#include "geometry/folded_section.h"
#include "geometry/work_file.h"

#include <vector>

namespace zl::solid {

[[nodiscard]] OutlinePoint meridianPoint(const ProfilePoint& p, SweepAxis axis);

// The half-section's outline: the profile, the perpendicular from its last end to the axis,
// the axis, the perpendicular back to its first end; a point repeated at once is kept once.
[[nodiscard]] std::vector<OutlinePoint> halfSectionOutline(const PupilWork& work);

} // namespace zl::solid
