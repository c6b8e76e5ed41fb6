/*
 * Builds a small program on top of the framework for the tests: its texts, a view and an
 * application whose handlers log their calls, and a main frame that is shown and active. The
 * constructor of FrameHarness puts these together in a fixed order and the destructor takes them
 * down again. The log is one for the whole process, so each new harness empties it.
 */
#include "tests/framework/TestHarness.h"

#include "framework/DocTemplate.h"
#include "framework/MDIChildWnd.h"
#include "framework/core/CommandIds.h"
#include "framework/core/LayerStrings.h"
#include "framework/core/StringIds.h"
#include "framework/core/TextTable.h"

#include <QLineEdit>
#include <QTest>

#include <memory>
#include <stdexcept>

// Created at the first call, so it is ready whichever source file asks for it first.
std::vector<std::string>& CommandLog() {
    static std::vector<std::string> log;
    return log;
}

namespace {

void Log(const char* who, unsigned nID) {
    CommandLog().push_back(who + std::to_string(nID));
}

// In increasing order of number.
constexpr framework::StringEntry kProgramStrings[] = {
    {IDR_NOTETYPE, "\nNote\nNote Document\nNotes (*.note)\n.note\nLayerTest.Note\nLayer Test Note"},
    {IDS_APP_TITLE, kTestProgramTitle},
};
// FindIn is given a table sorted by id; a text added out of order stops the build here.
static_assert(framework::StrictlyIncreasing(kProgramStrings));

std::optional<std::string_view> ProgramString(unsigned id) {
    return framework::FindIn(kProgramStrings, id);
}

} // namespace

// The edit field is a child of the view, which deletes it.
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
    // Reads m_bSwitchedOn each time the state is asked for, so a test can change it at any moment.
    OnCommand(
        ID_TEST_SWITCHED, [](unsigned n) { Log("app:", n); },
        [this](CCmdUI& ui) { ui.Enable(m_bSwitchedOn); });
}

FrameHarness::FrameHarness() {
    // Set first, so that the texts are there when the template and the frame are made.
    framework::SetProgramStrings(&ProgramString);
    app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(
        IDR_NOTETYPE, [] { return std::make_unique<CNoteDocument>(); },
        [] { return new CTestView; }));
    frame = new CMDIFrameWnd;
    app.m_pMainWnd = frame;
    frame->resize(800, 600);
    frame->show();
    frame->activateWindow();
    // Activation is up to the window system and comes some time after the request, so the
    // constructor waits for it and throws if it fails.
    if (!QTest::qWaitForWindowActive(frame))
        throw std::runtime_error("the frame did not become active");
    CommandLog().clear();
}

FrameHarness::~FrameHarness() {
    // Ends the instance, and with it the frame and notes, while the program's texts can still be
    // looked up.
    app.ExitInstance();
    framework::SetProgramStrings(nullptr);
}

CNoteDocument* FrameHarness::ActiveDoc() const {
    CMDIChildWnd* child = frame->MDIGetActive();
    // Null also when the active note is of another document class.
    return child ? dynamic_cast<CNoteDocument*>(child->GetDocument()) : nullptr;
}

CTestView* FrameHarness::ActiveView() const {
    CMDIChildWnd* child = frame->MDIGetActive();
    return child ? dynamic_cast<CTestView*>(child->GetView()) : nullptr;
}

std::vector<std::string> FrameHarness::Titles() const {
    std::vector<std::string> titles;
    for (CMDIChildWnd* child : frame->GetChildren())
        titles.push_back(child->GetDocument()->GetTitle());
    return titles;
}
