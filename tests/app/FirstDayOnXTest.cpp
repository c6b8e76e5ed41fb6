// The first day of a run on a real X display, where maximising is the window manager's
// answer to a request rather than done at once.
#include "tests/app/StartedApp.h"

#include "framework/MDIChildWnd.h"
#include "framework/View.h"
#include "tests/app/XSessionTestMain.h"
#include "view/ProgramState.h"

#include <QRegion>
#include <QStatusBar>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(FirstDayOnXTest, TheWholeBandLiesInsideTheDayWindowAboveTheStatusBar) {
    StartedApp s({});
    ASSERT_TRUE(s.started);
    CMDIFrameWnd* frame = s.Frame();
    const ViewLayout& v = theProgramState.g_viewLayout;
    // The day as it was laid out: the band's right and bottom edges are the view's.
    const QSize laidOut(v.band.right, v.band.bottom);
    const auto activeViewSize = [frame] {
        return frame->MDIGetActive() ? frame->MDIGetActive()->GetView()->size() : QSize();
    };
    // A window manager frames the window and gives it less than the screen; it may answer
    // late, under load much later than a quiet display would, so wait for the settled state.
    const auto settled = [&] {
        return frame->isMaximized() &&
               (frame->frameGeometry() != frame->geometry()) == WithWindowManager() &&
               activeViewSize() == laidOut;
    };
    (void)QTest::qWaitFor(settled, 5000);
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->frameGeometry() != frame->geometry(), WithWindowManager());
    ASSERT_NE(frame->MDIGetActive(), nullptr);
    EXPECT_EQ(activeViewSize(), laidOut);
    const QWidget* view = frame->MDIGetActive()->GetView();

    const int last = NUM_BAND_ROWS - 1; // Cholesterol
    const QRect cholesterol = v.rowLabel[last].ToQRect().united(v.unitCell[last].ToQRect());
    const QRect band = v.band.ToQRect();
    for (const QRect& r : {cholesterol, band}) {
        SCOPED_TRACE(r.bottom());
        EXPECT_TRUE((QRegion(r) - view->visibleRegion()).isEmpty());
        EXPECT_LT(view->mapTo(frame, r.bottomLeft()).y(), frame->statusBar()->geometry().top());
    }
}

// With the narrow letters of this system's font, nine average characters leave too little
// room for the two bitmap buttons side by side at the top of the food list: each pair stands
// in two cells an icon wide, and both cells must lie inside the view.
TEST(FirstDayOnXTest, BothCellsOfEachBitmapButtonPairLieInsideTheView) {
    StartedApp s({});
    ASSERT_TRUE(s.started);
    CMDIFrameWnd* frame = s.Frame();
    ASSERT_NE(frame->MDIGetActive(), nullptr);
    const QWidget* view = frame->MDIGetActive()->GetView();
    const int icon = view->style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, view);
    for (const char* name : {"reverseButton", "localButton", "sortDownButton"}) {
        SCOPED_TRACE(name);
        const auto* button = view->findChild<const QWidget*>(QLatin1String(name));
        ASSERT_NE(button, nullptr);
        EXPECT_LE(button->x() + icon, view->width());
        EXPECT_TRUE(view->rect().contains(button->geometry()));
    }
}

} // namespace
