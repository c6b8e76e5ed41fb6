/*
 * Starts the whole application without a day and checks that the quick-input menu items are
 * disabled, then opens a day and triggers them. Each step is checked twice: in the menu's check
 * marks and in the profile value behind them. The order matters, as each trigger starts from the
 * state the one before it left.
 */
#include "app/TavApp.h"
#include "framework/CommandRouter.h"
#include "framework/MDIFrameWnd.h"
#include "framework/core/CommandIds.h"
#include "framework/core/Profile.h"
#include "res/ResourceIds.h"
#include "tests/support/FakeModalUi.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

// The Options menu's quick-input items in the real program: unavailable with no day open,
// and with a day their check marks follow the settings the profile keeps.
TEST(QuickInputOptions, TheOptionsItemsBelongToTheDayAndShowTheSettings) {
    // The profile outlasts a run, so both keys are removed to make the program start from its
    // defaults.
    DeleteProfileKey("Options", "Left Button QInput");
    DeleteProfileKey("Options", "Right Button");
    FakeModalUi ui;
    CTavApp app;
    app.SetCommandLine({"-e"}); // no notice, no day yet
    ASSERT_TRUE(app.InitInstance());
    CMDIFrameWnd& frame = *app.m_pMainWnd;
    const unsigned items[] = {ID_OPTIONS_GRAM_QUICK_INPUT, ID_OPTIONS_OUNCE_QUICK_INPUT,
                              ID_OPTIONS_SERVING_QUICK_INPUT, ID_OPTIONS_LEFT_QUICK_INPUT};
    for (const unsigned id : items) {
        CCmdUI cmdUI(id);
        RouteCommandUI(cmdUI);
        EXPECT_FALSE(cmdUI.m_bEnabled) << id;
    }

    ASSERT_TRUE(RouteCommand(ID_FILE_NEW));
    // Refreshes the menu before reading it, so the mark shows the settings as they are after the
    // last command.
    const auto checked = [&frame](unsigned id) {
        frame.UpdateCommandUI();
        QAction* action = frame.GetCommandAction(id);
        EXPECT_TRUE(action->isEnabled()) << id;
        return action->isChecked();
    };
    // With no keys in the profile, grams and the left button are on by default.
    EXPECT_TRUE(checked(ID_OPTIONS_GRAM_QUICK_INPUT));
    EXPECT_TRUE(checked(ID_OPTIONS_LEFT_QUICK_INPUT));

    frame.GetCommandAction(ID_OPTIONS_LEFT_QUICK_INPUT)->trigger();
    EXPECT_FALSE(checked(ID_OPTIONS_LEFT_QUICK_INPUT));
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(GetProfileInt("Options", "Left Button QInput", -1), 0);
    frame.GetCommandAction(ID_OPTIONS_LEFT_QUICK_INPUT)->trigger();
    EXPECT_TRUE(checked(ID_OPTIONS_LEFT_QUICK_INPUT));
    EXPECT_EQ(GetProfileInt("Options", "Left Button QInput", -1), 1);

    // The three units share one profile value, so choosing servings stores 2 and takes the mark
    // from grams.
    frame.GetCommandAction(ID_OPTIONS_SERVING_QUICK_INPUT)->trigger();
    EXPECT_EQ(GetProfileInt("Options", "Right Button", -1), 2);
    EXPECT_TRUE(checked(ID_OPTIONS_SERVING_QUICK_INPUT));
    EXPECT_FALSE(checked(ID_OPTIONS_GRAM_QUICK_INPUT));
    EXPECT_FALSE(checked(ID_OPTIONS_OUNCE_QUICK_INPUT));

    ASSERT_TRUE(RouteCommand(ID_FILE_CLOSE)); // unchanged: closes without asking
    app.ExitInstance();
}

} // namespace
