#include "tests/view/DayWindows.h"

#include "app/TavApp.h"
#include "framework/CommandRouter.h"
#include "framework/MDIChildWnd.h"
#include "framework/MDIFrameWnd.h"
#include "framework/core/CommandIds.h"
#include "tests/support/FakeModalUi.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The main frame's own Tile and Cascade, chosen while the amount field of the active day
// has the focus, leave the focus on that day's "I &Eat", so that digits typed next do
// not change the amount; also when an arrangement leaves every window where it was.
TEST(DayActivationEndToEnd, TileAndCascadeGiveIEatTheFocus) {
    FakeModalUi ui;
    CTavApp app;
    app.SetCommandLine({"-e"}); // no notice, no day yet
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(RouteCommand(ID_FILE_NEW));
    ASSERT_TRUE(RouteCommand(ID_FILE_NEW));
    auto* frame = static_cast<CMDIFrameWnd*>(app.m_pMainWnd);
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    for (unsigned id : {ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_HORZ, ID_WINDOW_CASCADE,
                        ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ}) {
        SCOPED_TRACE(id);
        auto* view = qobject_cast<CTavView*>(frame->MDIGetActive()->GetView());
        ASSERT_NE(view, nullptr);
        ViewControls c(*view);
        QTest::mouseClick(c.amountEdit, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), c.amountEdit);
        QApplication::processEvents();

        ASSERT_TRUE(RouteCommand(id));
        EXPECT_EQ(QApplication::focusWidget(), c.eatButton);
        const QString amount = c.amountEdit->text();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("25"));
        EXPECT_EQ(c.amountEdit->text(), amount);
    }
    app.ExitInstance();
}

} // namespace
