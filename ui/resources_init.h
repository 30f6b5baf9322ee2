#pragma once

namespace zl {

// Registers the stored pictures (splash art, gradients, icon) and the translations of the
// program's own words, kept in the window library.
void initResources();

} // namespace zl
