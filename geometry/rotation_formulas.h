#pragma once

#include "geometry/axes.h"

// The formulas of the sweeps and the turns, each written once, for the angle whose cosine and
// sine are C and S. A vertex is (x, y, z): horizontal, vertical and depth, as the tables
// BodyX, BodyY and BodyZ hold it (geometry/axes.h). The signs, the order of the operations
// and the roundings are those the tables have always had: every path of the turns
// (view_turn.cpp), the sweeps and the tests' plain drawing compute with these functions, on
// doubles or on two or four doubles at once (geometry/vertex_pair.h), and all give the same
// tables to the bit. A fault here would be shared by all of them, so the tests check these
// formulas against numbers worked out by hand as well.

namespace zl {

struct Vertex {
    double x; // horizontal, right positive
    double y; // vertical, up positive
    double z; // depth
};

// ---- The sweeps: profile point (px, py), which lies in the drawing plane, revolved.
// Its depth is 0. The terms with that 0.0 add nothing but the sign of a zero coordinate
// (+0 or −0, which no pixel shows); they stay, so that the tables keep every bit.

// RevolveOX, about the depth axis.
[[nodiscard]] inline Vertex revolveAboutDepth(double px, double py, double C, double S)
{
    return {C * px - S * py, S * px + C * py, 0.0};
}

// RevolveOZ, about the vertical axis.
[[nodiscard]] inline Vertex revolveAboutVertical(double px, double py, double C, double S)
{
    return {C * px + S * 0.0, py, C * 0.0 - S * px};
}

// RevolveOY, about the horizontal axis.
[[nodiscard]] inline Vertex revolveAboutHorizontal(double px, double py, double C, double S)
{
    return {px, C * py - S * 0.0, -(S * py + C * 0.0)};
}

// The sweep about `A`.
template <Axis A>
[[nodiscard]] inline Vertex revolve(double px, double py, double C, double S)
{
    if constexpr (A == Axis::Depth) {
        return revolveAboutDepth(px, py, C, S);
    } else if constexpr (A == Axis::Vertical) {
        return revolveAboutVertical(px, py, C, S);
    } else {
        return revolveAboutHorizontal(px, py, C, S);
    }
}

// ---- The turns: a stored vertex mapped in place by TurnAngle T (C = cos T, S = sin T).
//
// About the horizontal and the vertical axis the map is not a rotation but a reflection,
// a mirror through the axis: its matrix, [[C, −S], [−S, −C]] on (y, z) for TurnX and
// [[C, S], [S, −C]] on (x, z) for TurnY, has determinant −1, and the depth changes sign. So
// one TurnX or TurnY shows a mirror image of the body. Two mirrors compose to a rotation by
// the difference of their angles: the maps with T and then with T + d make, whatever T is,
//   TurnX twice: y'' = cos d·y + sin d·z,  z'' = −sin d·y + cos d·z
//   TurnY twice: x'' = cos d·x − sin d·z,  z'' =  sin d·x + cos d·z
// a plain rotation by d with the depth sign restored, and that is what a scroll step or a
// mouse step is: two turns, TurnAngle advanced by d after each.
// About the depth axis the map is a rotation, and two of them add up: T and T + d make a
// rotation by 2T + d, so the steps of ScrollBar3 grow as TurnAngle grows.
// Written for any number type T that multiplies, adds, subtracts and negates like a double,
// forced inline so that the wide paths keep their registers.

// TurnX: x stays.
template <typename T>
[[gnu::always_inline]] inline void reflectAboutHorizontal(T& y, T& z, const T& C, const T& S)
{
    const T ny = C * y - S * z;
    z = -(S * y + C * z);
    y = ny;
}

// TurnY: y stays.
template <typename T>
[[gnu::always_inline]] inline void reflectAboutVertical(T& x, T& z, const T& C, const T& S)
{
    const T nx = C * x + S * z;
    z = S * x - C * z;
    x = nx;
}

// TurnZ: z stays.
template <typename T>
[[gnu::always_inline]] inline void rotateAboutDepth(T& x, T& y, const T& C, const T& S)
{
    const T nx = C * x - S * y;
    y = S * x + C * y;
    x = nx;
}

// The turn about `A` on a whole vertex. It keeps the coordinate of its own axis: the table
// of that axis is never written.
template <Axis A, typename T>
[[gnu::always_inline]] inline void turnVertex(T& x, T& y, T& z, const T& C, const T& S)
{
    if constexpr (A == Axis::Horizontal) {
        reflectAboutHorizontal(y, z, C, S);
    } else if constexpr (A == Axis::Vertical) {
        reflectAboutVertical(x, z, C, S);
    } else {
        rotateAboutDepth(x, y, C, S);
    }
}

// The same for an axis known only at run time.
inline void turnVertex(Axis axis, double& x, double& y, double& z, double C, double S)
{
    switch (axis) {
    case Axis::Horizontal: turnVertex<Axis::Horizontal>(x, y, z, C, S); break;
    case Axis::Vertical: turnVertex<Axis::Vertical>(x, y, z, C, S); break;
    case Axis::Depth: turnVertex<Axis::Depth>(x, y, z, C, S); break;
    }
}

} // namespace zl
