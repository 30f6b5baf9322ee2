#include "ui/application.h"
#include "ui/resources_init.h"
#include "tests/turn_path_option.h"

#include <gtest/gtest.h>

// The window tests need one application object for the whole program: the program's own,
// so that errors escaping a handler reach the error box as they do in the program.
int main(int argc, char** argv)
{
#ifdef _WIN32
    // Wine hands no QT_* variable to a Windows program; its runner passes the platform so.
    if (qEnvironmentVariableIsSet("ZL_QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", qgetenv("ZL_QT_QPA_PLATFORM"));
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    zl::Application app(argc, argv);
    zl::initResources();
    testing::InitGoogleTest(&argc, argv);
    zl::test::applyTurnPathOption(argc, argv);
    return RUN_ALL_TESTS();
}
