#include "solid/turn_maths.h"

#include <cmath>
#include <numbers>

namespace zl {

namespace {

// A turn kept at unit length, so that rounding in a long run of drags does not scale the
// body; a zero quaternion, which turns nothing, is the identity.
SolidTurn normalised(SolidTurn q)
{
    const double n = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    if (n == 0.0) return {};
    return {q.w / n, q.x / n, q.y / n, q.z / n};
}

// Bell's trackball: a sphere of radius 1 in the middle of the view, and beyond √½ of it a
// hyperbolic sheet that meets the sphere smoothly, so that a drag off the ball still turns.
solid::Vec3 onTrackball(double x, double y)
{
    const double d2 = x * x + y * y;
    const double z = d2 <= 0.5 ? std::sqrt(1.0 - d2) : 0.5 / std::sqrt(d2);
    const solid::Vec3 p{x, y, z};
    return (1.0 / solid::length(p)) * p;
}

} // namespace

SolidTurn composeTurns(const SolidTurn& first, const SolidTurn& then)
{
    // The Hamilton product then · first: a vector turned by `first`, then by `then`.
    const SolidTurn& a = then;
    const SolidTurn& b = first;
    return normalised({a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
                       a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                       a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                       a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w});
}

SolidTurn turnAbout(double x, double y, double z, double degrees)
{
    const double n = std::sqrt(x * x + y * y + z * z);
    if (n == 0.0) return {};
    const double half = degrees * std::numbers::pi / 360.0;
    const double s = std::sin(half) / n;
    return normalised({std::cos(half), x * s, y * s, z * s});
}

SolidTurn trackballTurn(double x0, double y0, double x1, double y1)
{
    // The turn that carries the ball's point under the first position of the pointer to the
    // one under the second, about the axis square to both. The way back is the same axis
    // reversed by the same angle: the inverse turn.
    const solid::Vec3 p = onTrackball(x0, y0);
    const solid::Vec3 q = onTrackball(x1, y1);
    const solid::Vec3 axis = solid::cross(p, q);
    const double sine = solid::length(axis);
    if (sine == 0.0) return {};
    const double degrees = std::atan2(sine, solid::dot(p, q)) * 180.0 / std::numbers::pi;
    return turnAbout(axis.x, axis.y, axis.z, degrees);
}

namespace solid {

Vec3 rotate(const SolidTurn& q, Vec3 v)
{
    // v + 2w (u × v) + 2 u × (u × v), with u the quaternion's vector part.
    const Vec3 u{q.x, q.y, q.z};
    const Vec3 t = 2.0 * cross(u, v);
    return v + q.w * t + cross(u, t);
}

SolidTurn inverse(const SolidTurn& q) { return {q.w, -q.x, -q.y, -q.z}; }

} // namespace solid

} // namespace zl
