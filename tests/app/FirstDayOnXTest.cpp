// The first day of a run on a real X display, where maximising is the window manager's
// answer to a request rather than done at once.
#include "tests/app/StartedApp.h"

#include "framework/MDIChildWnd.h"
#include "tests/app/XSessionTestMain.h"
#include "view/ViewLayout.h"

#include <QRegion>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(FirstDayOnXTest, TheWholeBandLiesInsideTheDayWindowAboveTheStatusBar) {
    StartedApp s({});
    ASSERT_TRUE(s.started);
    CMDIFrameWnd* frame = s.Frame();
    // Room for a late answer of the window manager, which the band must fit as well.
    QTest::qWait(100);
    // A window manager frames the window and gives it less than the screen.
    EXPECT_EQ(frame->frameGeometry() != frame->geometry(), WithWindowManager());
    ASSERT_NE(frame->MDIGetActive(), nullptr);
    const QWidget* view = frame->MDIGetActive()->widget();

    const ViewLayout& v = g_viewLayout;
    const int last = NUM_BAND_ROWS - 1; // Cholesterol
    const QRect cholesterol = v.rowLabel[last].ToQRect().united(v.unitCell[last].ToQRect());
    const QRect band = v.band.ToQRect();
    for (const QRect& r : {cholesterol, band}) {
        SCOPED_TRACE(r.bottom());
        EXPECT_TRUE((QRegion(r) - view->visibleRegion()).isEmpty());
        EXPECT_LT(view->mapTo(frame, r.bottomLeft()).y(), frame->statusBar()->geometry().top());
    }
}

} // namespace
