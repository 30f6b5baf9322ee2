/*
 * Maps profile points to axis coordinates and closes the profile over the axis into one outline.
 */
#include "solid/meridian.h"

namespace zl::solid {

OutlinePoint meridianPoint(const ProfilePoint& p, SweepAxis axis)
{
    const auto x = static_cast<double>(p.x);
    const auto y = static_cast<double>(p.y);
    // The point (3, 7) gives a = 7, r = 3 about OZ, and a = 3, r = 7 otherwise.
    return axis == SweepAxis::OZ ? OutlinePoint{y, x} : OutlinePoint{x, y};
}

std::vector<OutlinePoint> halfSectionOutline(const PupilWork& work)
{
    std::vector<OutlinePoint> outline;
    if (work.points.empty()) return outline;
    const auto add = [&](OutlinePoint p) {
        if (outline.empty() || outline.back().a != p.a || outline.back().r != p.r) outline.push_back(p);
    };
    for (const ProfilePoint& p : work.points) add(meridianPoint(p, work.axis));
    // Last end's foot first, so the outline runs on without doubling back; an end at r = 0 adds
    // none.
    add({meridianPoint(work.points.back(), work.axis).a, 0.0});
    add({meridianPoint(work.points.front(), work.axis).a, 0.0});
    // A profile starting on the axis meets its first point again here; a lone point stays.
    if (outline.size() > 1 && outline.back().a == outline.front().a && outline.back().r == outline.front().r) {
        outline.pop_back();
    }
    return outline;
}

} // namespace zl::solid
