/*
 * Moves the process into its own temporary folder, then runs every test.
 */
#include "tests/support/TestIsolation.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    tavtest::IsolateProcess();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
