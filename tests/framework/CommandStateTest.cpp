/*
 * Checks that the enabled and checked states of menu items and toolbar buttons follow the handlers
 * of their commands. A test changes the state behind a command, then brings about an update by a
 * request, an opening menu or a direct call, and reads the shared action or its button. Requested
 * updates are looked at only after events have been processed.
 */
#include "framework/CommandRouter.h"
#include "framework/core/CommandIds.h"
#include "tests/framework/TestHarness.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

constexpr MenuItem kMenu[] = {
    {MenuItem::Kind::Popup, 0, 0},
    {MenuItem::Kind::Command, ID_TEST_SWITCHED, 0},
    {MenuItem::Kind::Command, ID_VIEW_TOOLBAR, 0},
    {MenuItem::Kind::End},
};
constexpr unsigned kButtons[] = {ID_TEST_SWITCHED, 0, ID_TEST_UNLISTED};

class CommandStateTest : public testing::Test {
protected:
    CommandStateTest() {
        h.frame->LoadMenus(kMenu, kMenu);
        h.frame->CreateToolBar(kButtons, {});
    }
    QWidget* Button(unsigned id) {
        return h.frame->GetToolBar()->widgetForAction(h.frame->GetCommandAction(id));
    }
    FrameHarness h;
};

TEST_F(CommandStateTest, AButtonFollowsItsStateHandlerAfterAnUpdateRequest) {
    // Starts and ends with false, so the button has to change in both directions and cannot pass
    // by its initial state.
    for (bool on : {false, true, false}) {
        SCOPED_TRACE(on);
        h.app.m_bSwitchedOn = on;
        RequestCommandUIUpdate();
        QCoreApplication::processEvents();
        EXPECT_EQ(Button(ID_TEST_SWITCHED)->isEnabled(), on);
    }
}

TEST_F(CommandStateTest, AButtonOfACommandNobodyListsIsDisabled) {
    RequestCommandUIUpdate();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Button(ID_TEST_UNLISTED)->isEnabled());
}

TEST_F(CommandStateTest, AMenuAsksTheStatesBeforeItOpens) {
    QMenu* menu = nullptr;
    // An action knows the objects it was added to. This one sits in the toolbar too, so the cast
    // picks out the menu.
    for (QObject* o : h.frame->GetCommandAction(ID_TEST_SWITCHED)->associatedObjects()) {
        if (auto* m = qobject_cast<QMenu*>(o))
            menu = m;
    }
    ASSERT_NE(menu, nullptr);
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        h.app.m_bSwitchedOn = on;
        // Emitting the signal stands for opening the menu. No update is requested and no events
        // are processed, so the new state must be there as soon as the signal returns.
        Q_EMIT menu->aboutToShow();
        EXPECT_EQ(h.frame->GetCommandAction(ID_TEST_SWITCHED)->isEnabled(), on);
    }
}

TEST_F(CommandStateTest, TheToolbarItemIsCheckedWhileTheToolbarShows) {
    QAction* item = h.frame->GetCommandAction(ID_VIEW_TOOLBAR);
    h.frame->UpdateCommandUI();
    EXPECT_TRUE(item->isChecked());
    // Triggering the item hides the toolbar, and the check mark must follow without a further call
    // to UpdateCommandUI; the second trigger undoes both.
    item->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(h.frame->GetToolBar()->isHidden());
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(h.frame->GetToolBar()->isHidden());
    EXPECT_TRUE(item->isChecked());
}

TEST_F(CommandStateTest, StatesFollowTheActiveDocument) {
    // Save is the document's: enabled while one is open, disabled once none is.
    QAction* save = h.frame->GetCommandAction(ID_FILE_SAVE);
    h.app.OpenDocumentFile({});
    QCoreApplication::processEvents();
    EXPECT_TRUE(save->isEnabled());
    RouteCommand(ID_FILE_CLOSE);
    QCoreApplication::processEvents();
    EXPECT_FALSE(save->isEnabled());
}

} // namespace
