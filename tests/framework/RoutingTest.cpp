/*
 * Checks which target carries out a command when several could: the active view, its document, the
 * frame or the application. The harness's handlers write who ran into a shared log, and CCmdUI
 * shows the state the same route gives the command's menu item. RouteCommand's result tells
 * whether the command was carried out.
 */
#include "framework/CommandRouter.h"
#include "framework/core/CmdTarget.h"
#include "framework/core/CommandIds.h"
#include "tests/framework/TestHarness.h"
#include "tests/support/FakeModalUi.h"

#include <gtest/gtest.h>

namespace {

class RoutingTest : public testing::Test {
protected:
    FrameHarness h;
};

struct RouteCase {
    const char* name;
    unsigned id;
    bool enabled;
    std::vector<std::string> log; // what ran
};

TEST_F(RoutingTest, TheFirstTargetThatListsACommandCarriesItOut) {
    h.app.OpenDocumentFile({});
    const RouteCase cases[] = {
        {"listed by view and application", ID_TEST_BOTH, true, {"view:40001"}},
        {"listed by the application only", ID_TEST_APP_ONLY, true, {"app:40002"}},
        {"listed by nobody", ID_TEST_UNLISTED, false, {}},
        {"disabled by the first that lists it", ID_TEST_VIEW_DISABLED, false, {}},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by the whole program, so entries from the case before must go.
        CommandLog().clear();
        CCmdUI ui(c.id);
        RouteCommandUI(ui);
        EXPECT_EQ(ui.m_bEnabled, c.enabled);
        // A disabled command counts as not carried out. The search also ends at the view that
        // disables it: the application lists ID_TEST_VIEW_DISABLED as enabled, yet its handler
        // does not run.
        EXPECT_EQ(RouteCommand(c.id), !c.log.empty());
        EXPECT_EQ(CommandLog(), c.log);
    }
}

TEST_F(RoutingTest, WithoutADocumentTheViewIsSkipped) {
    EXPECT_TRUE(RouteCommand(ID_TEST_BOTH));
    EXPECT_EQ(CommandLog(), std::vector<std::string>{"app:40001"});
}

TEST_F(RoutingTest, TheDocumentStepCarriesOutSave) {
    h.app.OpenDocumentFile({});
    FakeModalUi ui;
    // No file name stands for a cancelled dialog; that the dialog was asked for is proof enough
    // that Save arrived.
    ui.AnswerSaveFile(std::nullopt);
    // Neither the test view nor the application lists Save: the document's step does.
    EXPECT_TRUE(RouteCommand(ID_FILE_SAVE));
    EXPECT_EQ(ui.CallKinds(), std::vector{FakeModalUi::Kind::SaveFile});
}

TEST_F(RoutingTest, TheFrameCarriesOutItsOwnCommands) {
    // The bar must exist before the command can show it as checked; running the command then hides
    // it and clears the mark.
    h.frame->CreateStatusBar({});
    CCmdUI ui(ID_VIEW_STATUS_BAR);
    RouteCommandUI(ui);
    EXPECT_TRUE(ui.m_bEnabled);
    EXPECT_TRUE(ui.m_bChecked);
    EXPECT_TRUE(RouteCommand(ID_VIEW_STATUS_BAR));
    RouteCommandUI(ui);
    EXPECT_FALSE(ui.m_bChecked);
}

TEST_F(RoutingTest, AHandlerThatThrowsIsReportedAsCommandFailed) {
    FakeModalUi ui;
    ui.AnswerMessageBox(MsgResult::Ok);
    // The command counts as carried out although its handler threw; the exception becomes a
    // message and does not reach the caller.
    EXPECT_TRUE(RouteCommand(ID_TEST_THROWS));
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls()[0].text, "Command failed.");
    EXPECT_EQ(ui.Calls()[0].icon, MsgIcon::Stop);
    EXPECT_EQ(ui.Calls()[0].buttons, MsgButtons::Ok);
}

TEST_F(RoutingTest, UndoAndTheNextAndPreviousPaneAreDisabled) {
    h.app.OpenDocumentFile({});
    for (unsigned id : {ID_EDIT_UNDO, ID_NEXT_PANE, ID_PREV_PANE}) {
        SCOPED_TRACE(id);
        CCmdUI ui(id);
        RouteCommandUI(ui);
        EXPECT_FALSE(ui.m_bEnabled);
        EXPECT_FALSE(RouteCommand(id));
    }
}

} // namespace
