/*
 * Drives a day view's two sort buttons through a fake modal UI and checks the food list's order,
 * selection, button faces and pop-ups. Each test queues the answer to a menu or message box first,
 * then clicks, then reads the list and the recorded calls. The sort state lives in program-wide
 * globals (g_bListSorted, g_bSortAscending, g_nSortNutrient), while the button faces belong to
 * each window, so the tests check both. Sorting, refilling the list, clicking a sorted food and
 * running out of memory are each covered.
 */
#include "tests/support/FakeModalUi.h"
#include "tests/view/DayWindows.h"

#include "res/ResourceIds.h"
#include "view/BitmapButton.h"
#include "view/ButtonFaces.h"
#include "view/FoodListText.h"
#include "view/QuickInput.h"
#include "view/SortState.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory_resource>

namespace {

constexpr int CRUSTACEANS = 1;
constexpr int FISH_OILS = 3;
// The fish oils' cholesterol per 100 g: cod liver oil 570 mg, herring oil 766, menhaden
// oil 521, the concentrated body oils 521, salmon oil 485; their omega-3 192, 119, 217,
// 281 and 353 dg.
constexpr unsigned COD_LIVER_OIL = 126;
constexpr unsigned HERRING_OIL = 127;
constexpr unsigned MENHADEN_OIL = 128;
constexpr unsigned BODY_OILS = 129;
constexpr unsigned SALMON_OIL = 130;

// Builds the expected rows from food numbers through FoodListString, so a test can name foods by
// constant instead of repeating their list text.
std::vector<std::string> Items(const std::vector<unsigned>& foods) {
    std::vector<std::string> items;
    for (const unsigned food : foods)
        items.push_back(FoodListString(food));
    return items;
}

std::vector<std::string> Strings(const CFoodListBox* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->GetCount(); ++i)
        items.push_back(list->GetText(i));
    return items;
}

// While it lives, every allocation from the default memory resource fails.
class NoMemory {
public:
    // null_memory_resource throws std::bad_alloc on every request. Only pmr containers that pick
    // up the default resource while this object lives are affected; plain new and std::string
    // still work.
    NoMemory() : m_pPrevious(std::pmr::set_default_resource(std::pmr::null_memory_resource())) {}
    // Without this the null resource would stay the default for every later test in the process.
    ~NoMemory() { std::pmr::set_default_resource(m_pPrevious); }
    // A copy would put the old resource back when it is destroyed, ending the shortage while the
    // first object still lives.
    NoMemory(const NoMemory&) = delete;
    NoMemory& operator=(const NoMemory&) = delete;

private:
    std::pmr::memory_resource* m_pPrevious;
};

class Sort : public ::testing::Test {
protected:
    // The members are built in declaration order, so windows exists before Open() gives the view,
    // and the view before c wraps it. Choosing the group fills the list with the five fish oils,
    // unsorted and with row 0 selected.
    Sort() : view(windows.Open()), c(view) { c.Choose(c.groupCombo, FISH_OILS); }

    // Clicks the sort button and chooses the nutrient from its menu.
    void Run(CBitmapButton* button, const QString& nutrient) {
        // The answer has to wait before the click, because the menu opens and is answered inside
        // it. A null QString dismisses the menu.
        ui.AnswerPopup(nutrient);
        c.Click(button);
    }
    int Height() const { return view.screen()->geometry().height(); }
    // The faces of both buttons, as they are to be with the list sorted that way.
    void ExpectFaces(bool sortedUp, bool sortedDown) {
        EXPECT_EQ(c.sortUpButton->Face(), SortUpFace(Height(), sortedUp));
        EXPECT_EQ(c.sortDownButton->Face(), SortDownFace(Height(), sortedDown));
    }
    // The food list shows the group in the order of values, equal values in either order.
    void ExpectOrder(const std::vector<std::vector<unsigned>>& ranks) {
        // Walks the list one rank at a time and sorts both sides of a rank by text before
        // comparing. With cholesterol ascending, {MENHADEN_OIL, BODY_OILS} covers rows 1 and 2,
        // both 521 mg, and passes whichever comes first. The ranks must name five foods in total:
        // more would run past the end of items, fewer would leave rows unchecked.
        std::vector<std::string> items = Strings(c.foodList);
        ASSERT_EQ(items.size(), 5u);
        auto at = items.begin();
        for (const auto& rank : ranks) {
            std::vector<std::string> shown(at, at + static_cast<long>(rank.size()));
            std::sort(shown.begin(), shown.end());
            std::vector<std::string> expected = Items(rank);
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(shown, expected);
            at += static_cast<long>(rank.size());
        }
    }
    // Needs at least one recorded call, since back() on an empty container is undefined.
    const FakeModalUi::Call& LastPopup() const {
        EXPECT_EQ(ui.Calls().back().kind, FakeModalUi::Kind::Popup);
        return ui.Calls().back();
    }
    QPoint FoodListLeftMiddle() const {
        // geometry() is relative to the parent widget, while pop-up positions are in screen
        // coordinates, hence the mapping through the view.
        const QRect list = c.foodList->geometry();
        return view.mapToGlobal(QPoint(list.left(), list.top() + list.height() / 2));
    }

    FakeModalUi ui;
    DayWindows windows;
    CTavView& view;
    ViewControls c;
};

TEST_F(Sort, EachButtonsMenuOpensAtTheFoodListsLeftEdgeAndMiddle) {
    struct Case {
        CBitmapButton* button;
        const char* title;
    };
    const Case cases[] = {{c.sortUpButton, "Sort ASCENDING:"},
                          {c.sortDownButton, "Sort DESCENDING:"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        Run(k.button, QString());
        const FakeModalUi::Call& call = LastPopup();
        EXPECT_EQ(call.menuItems,
                  (QStringList{QString::fromLatin1(k.title), "(per 100g of food)", "Total fat",
                               "Saturated fat", "Omega-3", "Cholesterol"}));
        EXPECT_EQ(call.pos, FoodListLeftMiddle());
        EXPECT_EQ(call.align, PopupAlign::Left);
        EXPECT_EQ(call.button, PopupButton::Left);
    }
    // Dismissed, or a title chosen: the list stays as the group filled it.
    Run(c.sortDownButton, QStringLiteral("(per 100g of food)"));
    EXPECT_FALSE(g_bListSorted);
    EXPECT_EQ(c.foodList->GetCurSel(), 0);
    ExpectFaces(false, false);
}

TEST_F(Sort, SortingRebuildsTheListInValueOrderWithoutASelection) {
    Run(c.sortUpButton, QStringLiteral("Cholesterol"));
    ExpectOrder({{SALMON_OIL}, {MENHADEN_OIL, BODY_OILS}, {COD_LIVER_OIL}, {HERRING_OIL}});
    EXPECT_EQ(c.foodList->GetCurSel(), -1);
    EXPECT_EQ(ViewControls::Texts(c.foodList).front(), "- Salmon oil ");
    EXPECT_TRUE(g_bListSorted);
    EXPECT_TRUE(g_bSortAscending);
    EXPECT_EQ(g_nSortNutrient, NUT_CHOLESTEROL);
    ExpectFaces(true, false);

    Run(c.sortDownButton, QStringLiteral("Omega-3"));
    // Descending omega-3 is 353, 281, 217, 192, 119 dg. No two values tie, so each rank holds one
    // food.
    ExpectOrder({{SALMON_OIL}, {BODY_OILS}, {MENHADEN_OIL}, {COD_LIVER_OIL}, {HERRING_OIL}});
    EXPECT_FALSE(g_bSortAscending);
    EXPECT_EQ(g_nSortNutrient, NUT_OMEGA3);
    ExpectFaces(false, true);
}

// The sort state is the program's: after another day sorted the other way, refilling this
// day's list still gives both of its buttons their normal faces.
TEST_F(Sort, RefillingAfterAnotherDaySortedTheOtherWayLeavesNoSortedFace) {
    Run(c.sortUpButton, QStringLiteral("Cholesterol"));
    ExpectFaces(true, false);
    // This second window sets the shared direction to descending while the first still shows its
    // ascending button as sorted. A refill that reset only the button named by g_bSortAscending
    // would miss that one.
    ViewControls other(windows.Open());
    other.Choose(other.groupCombo, FISH_OILS);
    ui.AnswerPopup(QStringLiteral("Omega-3"));
    other.Click(other.sortDownButton);
    ASSERT_FALSE(g_bSortAscending);

    c.Choose(c.groupCombo, CRUSTACEANS);
    ExpectFaces(false, false);
}

TEST_F(Sort, AListOfOneItemIsLeftAsItIs) {
    view.OnCmdMsg(ID_OPTIONS_SEARCH_MODE, nullptr);
    c.TypeSearch(QStringLiteral("cod liver"));
    c.Click(c.globalButton);
    ASSERT_EQ(Strings(c.foodList), Items({COD_LIVER_OIL}));
    Run(c.sortUpButton, QStringLiteral("Total fat"));
    // A sort that ran would have dropped the selection to -1, so row 0 shows that the list was not
    // rebuilt.
    EXPECT_EQ(c.foodList->GetCurSel(), 0);
    EXPECT_FALSE(g_bListSorted);
    ExpectFaces(false, false);
}

TEST_F(Sort, ASortedFoodShowsItsValuePer100GramsBesideTheList) {
    Run(c.sortDownButton, QStringLiteral("Total fat"));
    const int row = ViewControls::FindItem(c.foodList, "Cod liver oil");
    // Armed by hand so that the later check for false proves the click cleared it.
    g_bClickArmed = true;
    ui.AnswerPopup(QString());
    c.ClickItem(c.foodList, row);
    const FakeModalUi::Call& call = LastPopup();
    // 1000 dg is 100 g, so the oil is fat throughout.
    EXPECT_EQ(call.menuItems, (QStringList{"Total fat:", "1000 dg"}));
    EXPECT_EQ(call.pos, FoodListLeftMiddle());
    EXPECT_EQ(call.align, PopupAlign::Right);
    EXPECT_FALSE(g_bClickArmed);
    EXPECT_EQ(c.foodList->GetCurSel(), row);

    Run(c.sortUpButton, QStringLiteral("Cholesterol"));
    // Choosing the value line, rather than dismissing the pop-up, must leave the list sorted too.
    ui.AnswerPopup(QStringLiteral("570 mg"));
    c.ClickItem(c.foodList, ViewControls::FindItem(c.foodList, "Cod liver oil"));
    EXPECT_EQ(LastPopup().menuItems, (QStringList{"Cholesterol:", "570 mg"}));
    EXPECT_TRUE(g_bListSorted);
}

TEST_F(Sort, AnUnsortedListShowsNoValue) {
    // The fake fails the test on any popup that no answer awaits.
    g_bClickArmed = true;
    c.ClickItem(c.foodList, 2);
    EXPECT_TRUE(ui.Calls().empty());
    EXPECT_TRUE(g_bClickArmed);
}

TEST_F(Sort, RefillingTheListFromAGroupOrASearchClearsTheSortedFace) {
    struct Case {
        const char* name;
        std::function<void()> refill;
        bool stillSorted;
    };
    // The local search is the one refill here that keeps the sort; the others clear both the flag
    // and the face.
    const Case cases[] = {
        {"group chosen", [&] { c.Choose(c.groupCombo, CRUSTACEANS); }, false},
        {"reverse order", [&] { c.Click(c.reverseButton); }, false},
        {"global search",
         [&] {
             view.OnCmdMsg(ID_OPTIONS_SEARCH_MODE, nullptr);
             c.TypeSearch(QStringLiteral("oil"));
             c.Click(c.globalButton);
         },
         false},
        {"local search",
         [&] {
             view.OnCmdMsg(ID_OPTIONS_SEARCH_MODE, nullptr);
             c.TypeSearch(QStringLiteral("!herring"));
             c.Click(c.localButton);
         },
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // All cases share one window, and the search cases leave it in search mode. Going back to
        // groups and choosing the fish oils again gives each case the same full list to sort.
        view.OnCmdMsg(ID_OPTIONS_GROUPS_MODE, nullptr);
        c.Choose(c.groupCombo, c.groupCombo->findText(GroupName(FISH_OILS)));
        Run(c.sortUpButton, QStringLiteral("Total fat"));
        ASSERT_TRUE(g_bListSorted);
        k.refill();
        EXPECT_EQ(g_bListSorted, k.stillSorted);
        ExpectFaces(k.stillSorted, false);
    }
}

TEST_F(Sort, DismissingTheOtherButtonsMenuKeepsTheSort) {
    Run(c.sortDownButton, QStringLiteral("Saturated fat"));
    // Taken from the list itself, so the later comparison also catches foods of equal value
    // changing places.
    const std::vector<std::string> sorted = Strings(c.foodList);
    Run(c.sortUpButton, QString());
    EXPECT_FALSE(g_bSortAscending);
    EXPECT_TRUE(g_bListSorted);
    EXPECT_EQ(Strings(c.foodList), sorted);
    ExpectFaces(false, true);
}

TEST_F(Sort, WithoutMemoryForTheRecordsTheListStaysAsItWas) {
    const std::vector<std::string> before = Strings(c.foodList);
    // Two answers are queued because the click opens two dialogs in turn: the menu, then the
    // message that the sort failed.
    ui.AnswerPopup(QStringLiteral("Total fat")).AnswerMessageBox(MsgResult::Ok);
    {
        // The scope ends right after the click, so the checks below run with the normal memory
        // resource restored.
        const NoMemory noMemory;
        c.Click(c.sortUpButton);
    }
    EXPECT_EQ(ui.MessageTexts(), (std::vector<QString>{"Not enough memory to sort 5 items."}));
    EXPECT_EQ(Strings(c.foodList), before);
    EXPECT_EQ(c.foodList->GetCurSel(), 0);
    EXPECT_FALSE(g_bListSorted);
    ExpectFaces(false, false);
}

} // namespace
