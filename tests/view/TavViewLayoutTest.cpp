/*
 * Checks how a day view places its controls, scrolls them and fills them when it opens. The first
 * window opened computes one layout, kept in the global program state, and later windows take
 * their rectangles from it whatever size they have. A window smaller than that layout shows the
 * view through a scroll area, while a maximised one shows it whole. The remaining tests look at
 * the starting contents, the button faces, the running totals and the record of which view is
 * active. Since the layout is shared, a test that needs a small window opens a maximised one
 * first.
 */
#include "tests/support/FakeModalUi.h"
#include "tests/view/DayWindows.h"

#include "model/FoodDatabase.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"
#include "view/BitmapButton.h"
#include "view/ButtonFaces.h"
#include "view/ProgramState.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

QRect Rect(const WinRect& r) {
    return r.ToQRect();
}

class ViewLayoutInWindows : public ::testing::Test {
protected:
    FakeModalUi ui;
    DayWindows windows;
};

TEST_F(ViewLayoutInWindows, TheFirstMaximisedWindowFixesTheLayout) {
    CTavView& view = windows.Open();
    // The rectangles below mean something only once this flag is set, so the test stops here
    // without it.
    ASSERT_TRUE(theProgramState.g_bViewLayoutDone);
    const QFontMetrics metrics(view.font());
    const int lh = metrics.height() + metrics.leading();
    EXPECT_EQ(theProgramState.g_viewLayout.lh, lh);
    // The band reaches the bottom right corner of the maximised window's client area.
    EXPECT_EQ(theProgramState.g_viewLayout.band.right, view.width());
    EXPECT_EQ(theProgramState.g_viewLayout.band.bottom, view.height());
    // Nine average characters, unless the two bitmap buttons side by side need more.
    const int icon = view.style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, &view);
    // With characters 7 wide, icons of 32 and a line height of 16, the choice is between 63 and 64
    // - 8 = 56, and the characters win. With characters 6 wide it is 54 against 56, and the icons
    // win.
    EXPECT_EQ(theProgramState.g_viewLayout.eatButton.Width(),
              std::max(9 * metrics.averageCharWidth(), 2 * icon - lh / 2));
}

// Each pair of bitmap buttons stands in two cells an icon wide, the second button at the
// second cell's left: both cells lie inside the view, so the second button shows whole and
// as far from the view's edge as from the first.
TEST_F(ViewLayoutInWindows, BothCellsOfEachBitmapButtonPairLieInsideTheView) {
    CTavView& view = windows.Open();
    ViewControls c(view);
    const int icon = view.style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, &view);
    // The first pair is spelled out because it fixes the element type; the bare braces after it
    // are converted to that type.
    for (auto [first, second] : {std::pair{c.normalButton, c.reverseButton},
                                 {c.globalButton, c.localButton},
                                 {c.sortUpButton, c.sortDownButton}}) {
        SCOPED_TRACE(second->objectName().toStdString());
        // The second cell starts one icon width after the first and ends one icon width later.
        // With icons of 32 in a view 1024 wide, the second button may stand at 992 at most.
        EXPECT_EQ(second->x(), first->x() + icon);
        EXPECT_LE(second->x() + icon, view.width());
        EXPECT_TRUE(view.rect().contains(second->geometry()));
    }
}

TEST_F(ViewLayoutInWindows, ControlsStandInTheirRectangles) {
    CTavView& view = windows.Open();
    ViewControls c(view);
    const ViewLayout& v = theProgramState.g_viewLayout;
    struct Case {
        const char* name;
        QWidget* control;
        WinRect rect;
    };
    // Hidden controls, such as the search field in groups mode, are in the table too: a widget has
    // its geometry whether or not it is shown.
    const Case cases[] = {
        {"entry list", c.entryList, v.entryList},
        {"food list", c.foodList, v.foodList},
        {"Delete", c.deleteButton, v.deleteButton},
        {"amount edit", c.amountEdit, v.amountEdit},
        {"Amt. OK", c.amountOkButton, v.amountOkButton},
        {"search edit", c.searchEdit, v.searchEdit},
        {"I Eat", c.eatButton, v.eatButton},
        {"Normal", c.normalButton, v.normalButton},
        {"Reverse", c.reverseButton, v.reverseButton},
        {"Global", c.globalButton, v.globalButton},
        {"Local", c.localButton, v.localButton},
        {"sort ascending", c.sortUpButton, v.sortUpButton},
        {"sort descending", c.sortDownButton, v.sortDownButton},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.control->geometry(), Rect(k.rect));
    }
}

TEST_F(ViewLayoutInWindows, ChoosersStandAtTheTopOfTheirRectanglesAndDropDownEveryItem) {
    CTavView& view = windows.Open();
    ViewControls c(view);
    const ViewLayout& v = theProgramState.g_viewLayout;
    for (auto [combo, rect] : {std::pair{c.mealCombo, v.mealCombo}, {c.groupCombo, v.groupCombo}}) {
        SCOPED_TRACE(combo->objectName().toStdString());
        EXPECT_EQ(combo->pos(), QPoint(rect.left, rect.top));
        EXPECT_EQ(combo->width(), rect.Width());
        // Only the position and the width come from the layout; the closed chooser keeps the
        // height its style asks for, whatever the rectangle's height.
        EXPECT_EQ(combo->height(), combo->sizeHint().height());
        // With room for at least as many rows as there are items, the opened list needs no
        // scrolling.
        EXPECT_GE(combo->maxVisibleItems(), combo->count());
    }
}

TEST_F(ViewLayoutInWindows, LaterWindowsReuseTheRectanglesWhateverTheirSize) {
    windows.Open();
    // A copy, not a reference: the second window could otherwise change the values that it is
    // compared with.
    const ViewLayout first = theProgramState.g_viewLayout;
    CTavView& second = windows.Open();
    // The size is changed before the geometry is read, so a layout that followed the window would
    // show up here.
    second.GetParentFrame()->resize(400, 300);
    QApplication::processEvents();
    ViewControls c(second);
    EXPECT_EQ(c.foodList->geometry(), Rect(first.foodList));
    EXPECT_EQ(c.eatButton->geometry(), Rect(first.eatButton));
    EXPECT_EQ(theProgramState.g_viewLayout.band, first.band);
}

TEST_F(ViewLayoutInWindows, ResizingAWindowMovesNothing) {
    CTavView& view = windows.Open();
    ViewControls c(view);
    const QRect before = c.amountOkButton->geometry();
    // The window leaves the maximised state and then shrinks as well; neither step may move the
    // button.
    view.GetParentFrame()->showNormal();
    view.GetParentFrame()->resize(500, 400);
    QApplication::processEvents();
    EXPECT_EQ(c.amountOkButton->geometry(), before);
}

// The scroll area between a day's window and its view, or null when there is none.
QAbstractScrollArea* ScrollAreaOf(CTavView& view) {
    // The walk stops at the day's own window. The MDI area around it is a QAbstractScrollArea too
    // and would be found by mistake if the walk went further up.
    for (QWidget* w = view.parentWidget(); w && w != view.GetParentFrame(); w = w->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            return area;
    }
    return nullptr;
}

bool WhollyInSight(const QWidget* w) {
    // The visible region is what the parents leave uncut, in the widget's own coordinates. Taking
    // it from the full rectangle must leave nothing over. The first test is needed for a widget
    // without any size, where the subtraction would come out empty as well.
    return !w->visibleRegion().isEmpty() && (QRegion(w->rect()) - w->visibleRegion()).isEmpty();
}

// The second of two days, in a window restored to 640 x 480 (less than the layout's
// 1024 x 749): what is outside is scrolled into sight.
CTavView& OpenRestoredSecondDay(DayWindows& windows) {
    // The first day is opened only to fix the layout at the maximised size; its view is not used.
    windows.Open();
    CTavView& second = windows.Open();
    second.GetParentFrame()->showNormal();
    // Lets the new size reach the scroll area, so that its scroll bars are up to date when a test
    // reads them.
    QApplication::processEvents();
    return second;
}

TEST_F(ViewLayoutInWindows, ASmallerWindowScrollsSoEveryCornerOfTheDayComesIntoSight) {
    CTavView& second = OpenRestoredSecondDay(windows);
    QAbstractScrollArea* area = ScrollAreaOf(second);
    ASSERT_NE(area, nullptr) << "the window does not scroll";
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    EXPECT_TRUE(across->isVisible());
    EXPECT_TRUE(down->isVisible());
    // The view keeps the layout's size, so nothing is cut off.
    EXPECT_EQ(second.size(), theProgramState.g_viewLayout.Extent());

    ViewControls c(second);
    // The two flags choose the end to which each scroll bar is moved: "top right" sets the
    // horizontal one to its maximum and the vertical one to its minimum.
    struct Case {
        const char* name;
        bool right;
        bool bottom;
        std::vector<QWidget*> controls;
    };
    const Case cases[] = {
        {"top left", false, false, {c.mealCombo, c.deleteButton}},
        {"top right", true, false, {c.groupCombo, c.eatButton, c.normalButton, c.reverseButton}},
        {"bottom left", false, true, {c.amountEdit, c.amountOkButton}},
        {"bottom right", true, true, {c.sortUpButton, c.sortDownButton}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        across->setValue(k.right ? across->maximum() : across->minimum());
        down->setValue(k.bottom ? down->maximum() : down->minimum());
        for (QWidget* control : k.controls) {
            SCOPED_TRACE(control->objectName().toStdString());
            // Checks each control in full, since a corner that scrolls only partly into sight
            // would still show a piece of it.
            EXPECT_TRUE(WhollyInSight(control));
        }
    }
    // Scrolled to the bottom right, the band's last pixel shows.
    const QRect band = theProgramState.g_viewLayout.band.ToQRect();
    EXPECT_TRUE(second.visibleRegion().contains(band.bottomRight()));
}

TEST_F(ViewLayoutInWindows, TabToAControlOutOfSightScrollsItIntoSight) {
    CTavView& second = OpenRestoredSecondDay(windows);
    ViewControls c(second);
    ASSERT_EQ(QApplication::focusWidget(), c.eatButton);
    // The amount field has to start out of sight; otherwise the check after the Tab would pass
    // without any scrolling.
    ASSERT_FALSE(WhollyInSight(c.amountEdit));

    QTest::keyClick(c.eatButton, Qt::Key_Tab); // the amount field comes after "I &Eat"
    ASSERT_EQ(QApplication::focusWidget(), c.amountEdit);
    EXPECT_TRUE(WhollyInSight(c.amountEdit));
    // The way back has to scroll too, as the eat button lies in the opposite corner of the layout.
    QTest::keyClick(c.amountEdit, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), c.eatButton);
    EXPECT_TRUE(WhollyInSight(c.eatButton));
}

TEST_F(ViewLayoutInWindows, AMaximisedWindowDoesNotScroll) {
    // A failed ASSERT inside the lambda returns from the lambda only.
    const auto expectUnscrolled = [](CTavView& view) {
        QApplication::processEvents();
        QAbstractScrollArea* area = ScrollAreaOf(view);
        ASSERT_NE(area, nullptr);
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        // The area is exactly as large as the layout, so it has nothing to scroll, and a view at
        // (0, 0) shows that no offset from earlier scrolling remains.
        EXPECT_EQ(area->size(), theProgramState.g_viewLayout.Extent());
        EXPECT_EQ(view.geometry(), QRect(QPoint(0, 0), theProgramState.g_viewLayout.Extent()));
    };
    {
        SCOPED_TRACE("the first day");
        expectUnscrolled(windows.Open());
    }
    CTavView& second = windows.Open();
    second.GetParentFrame()->showNormal();
    QApplication::processEvents();
    QAbstractScrollArea* area = ScrollAreaOf(second);
    ASSERT_NE(area, nullptr);
    // Makes sure the bars were really there before the window is maximised again, so that their
    // absence afterwards is a change.
    ASSERT_TRUE(area->verticalScrollBar()->isVisible());
    second.GetParentFrame()->showMaximized();
    QApplication::processEvents();
    SCOPED_TRACE("the second day, maximised again");
    expectUnscrolled(second);
}

TEST_F(ViewLayoutInWindows, ANewDayStartsInGroupsModeWithBreakfastAndFinfish) {
    CTavView& view = windows.Open();
    ViewControls c(view);

    ASSERT_EQ(c.mealCombo->count(), NUM_MEALS);
    // The meals stand in the order of their string resources, counted up from the base id.
    for (int meal = 0; meal < NUM_MEALS; ++meal)
        EXPECT_EQ(c.mealCombo->itemText(meal).toStdString(), res::LoadString(IDS_MEAL_BASE + meal));
    EXPECT_EQ(c.mealCombo->currentText(), QStringLiteral("BREAKFAST"));
    ASSERT_EQ(c.groupCombo->count(), NUM_FOOD_GROUPS);
    EXPECT_EQ(c.groupCombo->itemText(0), QStringLiteral("FINFISH"));
    EXPECT_EQ(c.groupCombo->itemText(14), QStringLiteral("VEGETABLES"));
    EXPECT_EQ(c.groupCombo->currentIndex(), 0);
    EXPECT_EQ(c.foodList->GetCount(), g_foodGroups[0].nCount);
    // An item's raw text is the food's number, a semicolon and its name; this is food 0, the first
    // of group 0.
    EXPECT_EQ(c.foodList->GetText(0), "0;Anchovy, European ");
    EXPECT_EQ(c.foodList->GetCurSel(), 0);
    EXPECT_EQ(c.entryList->GetCount(), 0);

    // Groups mode shows the group chooser with its order and sort buttons; the three search
    // controls exist already but stay hidden.
    EXPECT_TRUE(c.groupCombo->isVisible());
    EXPECT_TRUE(c.normalButton->isVisible());
    EXPECT_TRUE(c.reverseButton->isVisible());
    EXPECT_TRUE(c.sortUpButton->isVisible());
    EXPECT_TRUE(c.sortDownButton->isVisible());
    EXPECT_FALSE(c.searchEdit->isVisible());
    EXPECT_FALSE(c.globalButton->isVisible());
    EXPECT_FALSE(c.localButton->isVisible());

    EXPECT_EQ(c.eatButton->text(), QStringLiteral("I &Eat"));
    EXPECT_EQ(c.deleteButton->text(), QStringLiteral("&Delete"));
    EXPECT_EQ(c.amountOkButton->text(), QStringLiteral("Amt. O&K"));
    EXPECT_EQ(QApplication::focusWidget(), c.eatButton);
}

TEST_F(ViewLayoutInWindows, BitmapButtonsShowTheFacesForTheScreen) {
    CTavView& view = windows.Open();
    ViewControls c(view);
    // Some faces depend on the height of the screen, so the expected ones are computed from the
    // screen the test runs on. The Global and Local faces are the same on any screen.
    const int screenHeight = view.screen()->geometry().height();
    const OrderFaces faces = GroupOrderFaces(true, screenHeight);
    EXPECT_EQ(c.normalButton->Face(), faces.normal);
    EXPECT_EQ(c.reverseButton->Face(), faces.reverse);
    EXPECT_EQ(c.globalButton->Face(), IDB_GLOBAL);
    EXPECT_EQ(c.localButton->Face(), IDB_LOCAL);
    EXPECT_EQ(c.sortUpButton->Face(), SortUpFace(screenHeight));
    EXPECT_EQ(c.sortDownButton->Face(), SortDownFace(screenHeight));
    // The hidden texts give the mnemonics; the sort buttons have none.
    EXPECT_EQ(c.normalButton->text(), QStringLiteral("&Normal"));
    EXPECT_EQ(c.globalButton->text(), QStringLiteral("&Global"));
    EXPECT_TRUE(c.sortUpButton->text().isEmpty());
}

TEST_F(ViewLayoutInWindows, OpeningADayComputesTheRunningTotals) {
    std::array<CMeal, NUM_MEALS> meals;
    meals[0] = {{30, 150}, {10, 100}}; // Herring 150 g, Cod 100 g
    meals[2] = {{53, 100}};            // Salmon
    CTavView& view = windows.Open(meals);
    EXPECT_EQ(view.MealTotal(0), (CNutrients{{250, 142, 31, 28, 133}}));
    EXPECT_EQ(view.MealTotal(2), (CNutrients{{100, 54, 8, 14, 0}}));
    // The day's total is the sum of the meals, value by value: 250 + 100 = 350, 142 + 54 = 196, 31
    // + 8 = 39, 28 + 14 = 42 and 133 + 0 = 133.
    EXPECT_EQ(view.DayTotal(), (CNutrients{{350, 196, 39, 42, 133}}));
    ViewControls c(view);
    // Only the chosen meal is listed, so the salmon of meal 2 is missing. The bracket holds the
    // food's basis of 100 g, not the 150 g eaten.
    EXPECT_EQ(ViewControls::Texts(c.entryList),
              (std::vector<std::string>{"- Herring, Atlantic  [100g]", "- Cod, Atlantic  [100g]"}));
    EXPECT_EQ(c.entryList->GetCurSel(), -1);
    // The first argument counts the values from 0: cell 1 is the 142 of the meal's total, cell 4
    // the 133 of the day's.
    EXPECT_EQ(view.BandCellText(1, BAND_MEAL_TOTAL), "142");
    EXPECT_EQ(view.BandCellText(4, BAND_DAY_TOTAL), "133");
    // Computing the totals must not mark the freshly opened day as changed.
    EXPECT_FALSE(windows.Doc(0).IsModified());
}

TEST_F(ViewLayoutInWindows, TheActiveViewIsTheOneLastFocusedAndForgottenWhenItCloses) {
    CTavView& first = windows.Open();
    CTavView& second = windows.Open();
    ViewControls(first).amountEdit->setFocus();
    EXPECT_EQ(CTavView::ActiveView(), &first);
    ViewControls(second).foodList->setFocus();
    EXPECT_EQ(CTavView::ActiveView(), &second);
    // Deleting the window takes its view with it. No test code sets the focus after that, so the
    // first view has to become the active one through the activation alone.
    delete second.GetParentFrame(); // the other window becomes active in its place
    EXPECT_EQ(CTavView::ActiveView(), &first);
    delete first.GetParentFrame();
    // With no view left the result must be null, not a pointer to the deleted view.
    EXPECT_EQ(CTavView::ActiveView(), nullptr);
}

} // namespace
