#pragma once

#include "common/colour.h"
#include "geometry/axes.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <new>
#include <numbers>

namespace zl {

inline constexpr int kMaxProfilePoints = 100;
inline constexpr int kMaxBodyRows = 10000;
// The surface's grid: a line every 10 pixels, from its centre, which is a node.
inline constexpr int kGridSpacing = 10;

// The full turn, 2π, that ends a sweep and sets TurnAngle back, compared as if held in
// extended precision (6.283185307179586477) on every processor, whatever the width of its
// long double. No double equals 2π, and none lies between 2π and kBelowFullTurn, the largest
// double below it (twice the double nearest π). So a double angle is below a full turn
// exactly when it is at most kBelowFullTurn, and past one (> or >=, alike) exactly when it
// is greater.
inline constexpr double kBelowFullTurn = 2 * std::numbers::pi;
static_assert(sizeof(long double) == sizeof(double) || kBelowFullTurn < 6.283185307179586477L);

[[nodiscard]] constexpr bool isPastFullTurn(double angle) { return angle > kBelowFullTurn; }
[[nodiscard]] constexpr bool isPastMinusFullTurn(double angle) { return angle < -kBelowFullTurn; }

struct ProfilePoint {
    int x = 0;          // pixels right of the surface centre
    int y = 0;          // pixels above the surface centre
    Colour colour = kBlack;

    bool operator==(const ProfilePoint&) const = default;
};

// One coordinate of the body: rows 1..10000, columns 1..100, stored row after row so that
// a row is contiguous and the turns walk the table in memory order.
class BodyTable {
public:
    // Every entry reads 0.0 until written. The memory comes zeroed from the system and
    // takes no room until a sweep writes it: the 24 MB of the three tables cost nothing at
    // start-up, and a small body touches only its own rows.
    BodyTable()
        : m_cells(static_cast<double*>(std::calloc(std::size_t{kMaxBodyRows} * kMaxProfilePoints, sizeof(double))))
    {
        if (m_cells == nullptr) throw std::bad_alloc();
    }

    [[nodiscard]] double* row(int r) { return &m_cells[static_cast<std::size_t>(r - 1) * kMaxProfilePoints]; }
    [[nodiscard]] const double* row(int r) const
    {
        return &m_cells[static_cast<std::size_t>(r - 1) * kMaxProfilePoints];
    }
    [[nodiscard]] double& at(int r, int c) { return row(r)[c - 1]; }
    [[nodiscard]] double at(int r, int c) const { return row(r)[c - 1]; }

private:
    struct Free {
        void operator()(double* cells) const { std::free(cells); }
    };
    std::unique_ptr<double[], Free> m_cells; // allocated once
};

// The whole geometry of the program: profile, body and the counters and flags that the
// drawing, sweeping and turning share. The program makes exactly one. The profile lies in
// the drawing plane: its points have no depth of their own (geometry/rotation_formulas.h).
// The axes and their two sets of letters: geometry/axes.h.
struct GeometryState {
    // Profile[k - 1] is point k, the k-th click since start-up or the last Clear.
    std::array<ProfilePoint, kMaxProfilePoints> Profile{};
    int PointCount = 0;
    int BodyPointCount = 0;
    BodyTable BodyX; // horizontal, right positive: the surface's "Y"
    BodyTable BodyY; // vertical, up positive: the surface's "Z"
    BodyTable BodyZ; // depth: the pupil's OX
    int StepCount = 0;
    double StepAngle = 0.0;
    double TurnAngle = 0.0;
    Colour DrawColour = kBlack;
    bool BodyReady = false;
    bool PenPlaced = false;
    int LastMouseX = 0;
    int LastMouseY = 0;
    int LastScrollPos = 0;
    // The program's own: the axis of the last sweep, so that the body on the surface is
    // known as a work (the axis and the profile) and not only as its picture.
    SweepAxis lastSweep = SweepAxis::None;
};

} // namespace zl
