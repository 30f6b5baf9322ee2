#include "ui/resources_init.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static void initWindowResources()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(translations);
}

namespace zl {

void initResources() { initWindowResources(); }

} // namespace zl
