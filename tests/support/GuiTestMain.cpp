#include "tests/support/TestIsolation.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    tavtest::IsolateProcess();
    // Test discovery runs the binary outside CTest's environment: never ask for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
