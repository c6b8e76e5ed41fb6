#include "tests/app/XSessionTestMain.h"

#include "tests/app/XSession.h"
#include "tests/support/TestIsolation.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

bool g_bWithWindowManager = true;

} // namespace

bool WithWindowManager() {
    return g_bWithWindowManager;
}

// The tests of this binary run on the xcb platform on an X display of their own: with the
// openbox window manager, or with none when the first argument is --no-window-manager.
int main(int argc, char** argv) {
    tavtest::IsolateProcess();
    testing::InitGoogleTest(&argc, argv);
    g_bWithWindowManager = !(argc > 1 && std::strcmp(argv[1], "--no-window-manager") == 0);
    // Goes after the application: the program's connection to the display closes first.
    XSession session;
    if (!session.Start(1280, 1024, g_bWithWindowManager))
        return 1;
    setenv("DISPLAY", session.Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
