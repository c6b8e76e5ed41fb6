#pragma once

#include "app/TavApp.h"
#include "framework/MDIFrameWnd.h"
#include "tests/support/FakeModalUi.h"

#include <QStringList>

#include <functional>

#include <string>
#include <vector>

// The program started with a command line, its modal interactions scripted by `ui`, and
// ended (without questions) when the test ends.
struct StartedApp {
    // script gives the answers that start-up itself will need.
    explicit StartedApp(const QStringList& args,
                        const std::function<void(FakeModalUi&)>& script = {});
    // The arguments as the bytes the system gives, which need not be text.
    struct Bytes {
        explicit Bytes(std::vector<std::string> a) : args(std::move(a)) {}
        std::vector<std::string> args;
    };
    explicit StartedApp(const Bytes& args, const std::function<void(FakeModalUi&)>& script = {});
    ~StartedApp();

    CMDIFrameWnd* Frame() const { return app.m_pMainWnd; }
    // The titles of the open days in the order they were opened.
    std::vector<std::string> Titles() const;

    FakeModalUi ui;
    CTavApp app;
    bool started = false;
};

// The path of a file of the test's folder, written with bytes.
std::string DayFile(const std::string& name, const std::string& bytes = std::string(12, '\0'));
