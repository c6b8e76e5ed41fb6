/*
 * Runs the program inside the test process: the constructor clears the state kept between runs,
 * scripts the answers, starts the application and turns the event loop until start-up is over; the
 * destructor ends it. Text arguments are turned into bytes and take the same path as raw ones.
 */
#include "tests/app/StartedApp.h"

#include "framework/MDIChildWnd.h"
#include "framework/core/Document.h"
#include "framework/core/Profile.h"
#include "tests/support/TestFiles.h"
#include "view/ProgramState.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

StartedApp::Bytes AsBytes(const QStringList& args) {
    std::vector<std::string> bytes;
    for (const QString& arg : args)
        bytes.push_back(arg.toStdString());
    return StartedApp::Bytes(std::move(bytes));
}

} // namespace

StartedApp::StartedApp(const QStringList& args, const std::function<void(FakeModalUi&)>& script)
    : StartedApp(AsBytes(args), script) {}

StartedApp::StartedApp(const Bytes& args, const std::function<void(FakeModalUi&)>& script) {
    // Each start begins with no settings and nothing kept from an earlier start, as a first
    // run does.
    std::filesystem::remove(ProfilePath());
    ResetProgramState();
    // The script must run before InitInstance, since start-up may already show a message box that
    // needs its answer.
    if (script)
        script(ui);
    app.SetCommandLine(args.args);
    started = app.InitInstance();
    // Start-up completes in the event loop, after the frame's first paint.
    if (started) {
        // This is an EXPECT because a constructor can't contain an ASSERT, which returns from its
        // function. After five seconds the test goes on, marked as failed.
        EXPECT_TRUE(QTest::qWaitFor([this] { return app.IsStartupFinished(); }, 5000));
    }
    QCoreApplication::processEvents();
}

StartedApp::~StartedApp() {
    app.ExitInstance();
}

std::vector<std::string> StartedApp::Titles() const {
    std::vector<std::string> titles;
    for (CMDIChildWnd* child : Frame()->GetChildren())
        titles.push_back(child->GetDocument()->GetTitle());
    return titles;
}

std::string DayFile(const std::string& name, const std::string& bytes) {
    const std::string path = std::filesystem::current_path().string() + "/" + name;
    testfiles::WriteFile(path, bytes);
    return path;
}
