#include "tests/framework/TestHarness.h"

#include "framework/CommandIds.h"

#include <QLineEdit>

#include <stdexcept>

std::vector<std::string>& CommandLog() {
    static std::vector<std::string> log;
    return log;
}

namespace {

void Log(const char* who, unsigned nID) {
    CommandLog().push_back(who + std::to_string(nID));
}

} // namespace

CTestView::CTestView() : m_pEdit(new QLineEdit(this)) {
    OnCommand(ID_TEST_BOTH, [](unsigned n) { Log("view:", n); });
    OnCommand(
        ID_TEST_VIEW_DISABLED, [](unsigned n) { Log("view:", n); },
        [](CCmdUI& ui) { ui.Enable(false); });
    OnCommand(ID_EDIT_COPY, [](unsigned n) { Log("view:", n); });
    OnCommand(
        ID_EDIT_PASTE, [](unsigned n) { Log("view:", n); }, [](CCmdUI& ui) { ui.Enable(false); });
}

CTestApp::CTestApp() {
    OnCommand(ID_TEST_BOTH, [](unsigned n) { Log("app:", n); });
    OnCommand(ID_TEST_APP_ONLY, [](unsigned n) { Log("app:", n); });
    OnCommand(ID_TEST_VIEW_DISABLED, [](unsigned n) { Log("app:", n); });
    OnCommand(ID_TEST_THROWS, [](unsigned) { throw std::runtime_error("broken"); });
    OnCommand(
        ID_TEST_SWITCHED, [](unsigned n) { Log("app:", n); },
        [this](CCmdUI& ui) { ui.Enable(m_bSwitchedOn); });
}

FrameHarness::FrameHarness() : days(app, [] { return new CTestView; }), frame(days.Frame()) {
    CommandLog().clear();
}

CTestView* FrameHarness::ActiveView() const {
    return dynamic_cast<CTestView*>(days.ActiveView());
}
