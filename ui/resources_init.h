#pragma once

namespace zl {

// Registers the stored pictures (splash art, gradients, icon) kept in the window library.
void initResources();

} // namespace zl
