#include "tests/support/FakeModalUi.h"
#include "tests/view/DayWindows.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int LUNCH = 2;
constexpr int DAIRY_AND_EGGS = 9;

// A chooser's list drops down below its box, whichever item is current, and so never
// covers the menu bar and the toolbar above the view.
TEST(Choosers, DropTheirListBelowTheBoxWhateverItemIsCurrent) {
    FakeModalUi ui;
    DayWindows windows;
    ViewControls c(windows.Open());
    struct Case {
        const char* name;
        QComboBox* combo;
        int current;
    };
    const Case cases[] = {
        {"meal chooser at LUNCH", c.mealCombo, LUNCH},
        {"group chooser far down", c.groupCombo, DAIRY_AND_EGGS},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.Choose(k.combo, k.current);
        k.combo->showPopup();
        QWidget* popup = k.combo->view()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        const int boxBottom = k.combo->mapToGlobal(k.combo->rect().bottomLeft()).y();
        EXPECT_GE(popup->geometry().top(), boxBottom);
        EXPECT_LE(popup->geometry().top(), boxBottom + 1);
        // The list shows every item from the first.
        EXPECT_EQ(k.combo->view()->indexAt(QPoint(1, 1)).row(), 0);
        k.combo->hidePopup();
    }
}

} // namespace
