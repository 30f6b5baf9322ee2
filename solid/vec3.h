#pragma once

// A vector of the view's space, in pixels of the surface: x right, y up, z towards the viewer.

#include <cmath>

namespace zl::solid {

struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

[[nodiscard]] constexpr Vec3 operator+(Vec3 p, Vec3 q) { return {p.x + q.x, p.y + q.y, p.z + q.z}; }
[[nodiscard]] constexpr Vec3 operator-(Vec3 p, Vec3 q) { return {p.x - q.x, p.y - q.y, p.z - q.z}; }
[[nodiscard]] constexpr Vec3 operator-(Vec3 p) { return {-p.x, -p.y, -p.z}; }
[[nodiscard]] constexpr Vec3 operator*(double k, Vec3 p) { return {k * p.x, k * p.y, k * p.z}; }
[[nodiscard]] constexpr double dot(Vec3 p, Vec3 q) { return p.x * q.x + p.y * q.y + p.z * q.z; }
[[nodiscard]] constexpr Vec3 cross(Vec3 p, Vec3 q)
{
    return {p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
}
[[nodiscard]] inline double length(Vec3 p) { return std::sqrt(dot(p, p)); }

} // namespace zl::solid
