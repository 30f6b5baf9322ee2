/*
 * Runs the tests; InitGoogleTest goes first, as it removes its own flags from argv.
 */
#include "tests/turn_path_option.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    zl::test::applyTurnPathOption(argc, argv);
    return RUN_ALL_TESTS();
}
