/*
 * Checks where the keyboard focus goes when a day window in the MDI area becomes active. The tests
 * put the focus into A's amount field or make B active, reach A by some route, and then read the
 * focus widget and the active subwindow. Activation through the window itself has to end on A's
 * eat button, whereas a click straight into a control leaves the focus on that control. The
 * fixture opens both days, and its helpers hold the common steps, so a test body shows little but
 * the route under test.
 */
#include "tests/support/FakeModalUi.h"
#include "tests/view/DayWindows.h"

#include "framework/MDIChildWnd.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Two day windows, A and B, as the program shows them.
class Activation : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, so windows must stay declared
    // before a and b, which open their days in it.
    Activation() : a(windows.Open()), b(windows.Open()) {}

    static QMdiSubWindow* Frame(CTavView& view) { return view.GetParentFrame(); }
    void Activate(CTavView& view) { windows.Area().setActiveSubWindow(Frame(view)); }
    // The user clicks into A's amount field and goes on later.
    void ClickIntoAmountFieldOfA() {
        Activate(a.view);
        QTest::mouseClick(a.amountEdit, Qt::LeftButton);
        // A failed ASSERT leaves only this helper; the calling test still goes on.
        ASSERT_EQ(QApplication::focusWidget(), a.amountEdit);
        QApplication::processEvents();
    }
    // "I &Eat" of A has the focus, and digits typed now do not reach A's amount field.
    void ExpectIEatOfAFocused() {
        EXPECT_EQ(windows.Area().activeSubWindow(), Frame(a.view));
        EXPECT_EQ(QApplication::focusWidget(), a.eatButton);
        const QString amount = a.amountEdit->text();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("25"));
        EXPECT_EQ(a.amountEdit->text(), amount);
    }

    FakeModalUi ui;
    DayWindows windows;
    ViewControls a;
    ViewControls b;
};

TEST_F(Activation, EveryWayOfActivatingADayGivesIEatTheFocus) {
    QMdiArea& area = windows.Area();
    const auto maximise = [&] { Frame(a.view)->showMaximized(); };
    const auto tile = [&] { area.tileSubWindows(); };
    const auto cascade = [&] { area.cascadeSubWindows(); };
    struct Case {
        const char* name;
        std::function<void()> arrange; // how the windows lie before
        std::function<void()> activateA;
    };
    const Case cases[] = {
        {"Tile", maximise, tile},
        {"Cascade", maximise, cascade},
        {"Tile of cascaded windows", cascade, tile},
        {"Cascade of tiled windows", tile, cascade},
        {"Window menu", maximise,
         [&] {
             Activate(b.view);
             Activate(a.view);
         }},
        {"next window (Ctrl+F6)", maximise,
         [&] {
             Activate(b.view);
             // With just two windows, the one after B is A.
             area.activateNextSubWindow();
         }},
        {"click on its title bar", tile,
         [&] {
             Activate(b.view);
             QMdiSubWindow* frame = Frame(a.view);
             // The point is in the frame's own coordinates: 5 pixels below the top edge and
             // halfway across, on the title bar and away from the buttons at its end.
             QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 5));
         }},
        {"click on its own title bar", tile,
         [&] {
             // B is not activated here: A is active already, so no window change happens and the
             // click alone has to move the focus out of the field.
             QMdiSubWindow* frame = Frame(a.view);
             QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 5));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one pair of windows, so each sets its own arrangement instead of relying
        // on what the case before left.
        c.arrange();
        ClickIntoAmountFieldOfA();
        c.activateA();
        ExpectIEatOfAFocused();
    }
}

TEST_F(Activation, ClosingAnotherDayGivesIEatTheFocus) {
    ClickIntoAmountFieldOfA();
    Activate(b.view);
    // Closed as File > Close closes a day whose changes are settled; the window goes
    // with the deferred delete that follows.
    QPointer<CMDIChildWnd> closing = static_cast<CMDIChildWnd*>(Frame(b.view));
    closing->CloseConfirmed();
    // Sending the deferred deletes by hand destroys the window here, without a return to an event
    // loop; the QPointer turns null at that moment.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(closing.isNull());
    ExpectIEatOfAFocused();
}

TEST_F(Activation, AClickIntoAControlOfAnotherDayGivesThatControlTheFocus) {
    for (bool tiled : {false, true}) {
        SCOPED_TRACE(tiled ? "side by side" : "maximised");
        if (tiled)
            windows.Area().tileSubWindows();
        Activate(b.view);
        QTest::mouseClick(a.amountEdit, Qt::LeftButton);
        EXPECT_EQ(windows.Area().activeSubWindow(), Frame(a.view));
        EXPECT_EQ(QApplication::focusWidget(), a.amountEdit);

        // The same from B again, this time into a list, where the click must select the item as
        // well as take the focus.
        Activate(b.view);
        a.ClickItem(a.foodList, 3);
        EXPECT_EQ(QApplication::focusWidget(), a.foodList);
        EXPECT_EQ(a.foodList->GetCurSel(), 3);
        QApplication::processEvents();
    }
}

} // namespace
