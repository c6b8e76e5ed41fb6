#include "framework/FirstPaintProbe.h"

#include <QMainWindow>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Runs the application's event loop with a window shown until something quits it, at the
// latest after ms milliseconds with the code timedOut; returns the code and what was printed.
std::pair<int, std::string> RunShowingAWindow(int ms, int timedOut) {
    QMainWindow window;
    window.resize(200, 100);
    testing::internal::CaptureStdout();
    window.show();
    QTimer::singleShot(ms, qApp, [timedOut] { QCoreApplication::exit(timedOut); });
    const int code = QCoreApplication::exec();
    return {code, testing::internal::GetCapturedStdout()};
}

// The program names the variable; the probe knows no name of its own.
TEST(FirstPaintProbe, ReportsTheFirstPaintAndQuitsOnlyWhenTheProgramsVariableIsSet) {
    const char* variable = "LAYER_TEST_EXIT_AFTER_FIRST_PAINT";
    ::unsetenv(variable);
    ::setenv("TAV_EXIT_AFTER_FIRST_PAINT", "1", 1);
    CFirstPaintProbe::InstallIfAsked(variable);
    const auto [quietCode, quiet] = RunShowingAWindow(300, 2);
    EXPECT_EQ(quietCode, 2);
    EXPECT_EQ(quiet, "");

    ::setenv(variable, "1", 1);
    CFirstPaintProbe::InstallIfAsked(variable);
    const auto [code, printed] = RunShowingAWindow(10000, 2);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(printed.rfind("first-paint-monotonic-ms ", 0), 0u) << printed;
    EXPECT_EQ(printed.back(), '\n');
    ::unsetenv(variable);
    ::unsetenv("TAV_EXIT_AFTER_FIRST_PAINT");
}

} // namespace
