#pragma once

#include "geometry/geometry_state.h"
#include "geometry/work_file.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace zl::test {

// Points as the read-outs show them: Y to the right, Z up, in pixels.
inline std::vector<ProfilePoint> profile(std::initializer_list<std::pair<int, int>> yz)
{
    std::vector<ProfilePoint> points;
    for (const auto& [y, z] : yz) points.push_back({y, z});
    return points;
}

// A work of these points, swept about `axis`.
inline PupilWork work(std::vector<ProfilePoint> points, SweepAxis axis)
{
    PupilWork w;
    w.points = std::move(points);
    w.axis = axis;
    return w;
}

} // namespace zl::test
