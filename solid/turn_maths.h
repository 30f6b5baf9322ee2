#pragma once

// The solid view's turn applied to vectors: a unit quaternion carries the body's space (the
// surface's x right, y up and z towards the viewer, as the sweeps build the wire body) into
// the view's.

#include "solid/solid_view.h"
#include "solid/vec3.h"

namespace zl::solid {

[[nodiscard]] Vec3 rotate(const SolidTurn& turn, Vec3 v);
[[nodiscard]] SolidTurn inverse(const SolidTurn& turn);

} // namespace zl::solid
