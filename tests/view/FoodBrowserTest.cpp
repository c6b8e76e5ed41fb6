/*
 * Tests how a day's food list is filled: from the group chooser in either order, by a global
 * search through the built-in foods, and by a local search that narrows the current list. Expected
 * lists are mostly computed from the food tables, so they follow the data. The fixture opens one
 * day and drives it through its controls, while the fake records message boxes, which lets a test
 * check that one appeared or that none did.
 */
#include "tests/support/FakeModalUi.h"
#include "tests/view/DayWindows.h"

#include "model/FoodDatabase.h"
#include "res/ResourceIds.h"
#include "view/BitmapButton.h"
#include "view/ButtonFaces.h"
#include "view/FoodListText.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// These index g_foodGroups and are also the chooser's rows in normal order. In reverse order group
// g stands at row 14 - g, so CRUSTACEANS moves from row 1 to row 13.
constexpr int CRUSTACEANS = 1;
constexpr int VEGETABLES = 14;

// The food list strings of every built-in food whose name passes the test, in index order.
template <class Pred> std::vector<std::string> BuiltinFoods(Pred pred) {
    std::vector<std::string> foods;
    for (unsigned food = 0; food < NUM_BUILTIN_FOODS; ++food) {
        const std::string item = FoodListString(food);
        // The index before the semicolon is cut off and the rest lowered: "10;Cod, Atlantic " is
        // tested as "cod, atlantic ". A predicate must therefore look for lower-case words.
        const QString name = QString::fromStdString(item.substr(item.find(';') + 1)).toLower();
        if (pred(name))
            foods.push_back(item);
    }
    return foods;
}

// Raw item strings keep the food index, so comparing them checks identity and order, not just the
// names shown.
std::vector<std::string> Strings(const CFoodListBox* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->GetCount(); ++i)
        items.push_back(list->GetText(i));
    return items;
}

std::vector<std::string> GroupFoods(int g) {
    std::vector<std::string> foods;
    // A group is a contiguous run of food indexes, from nFirst to nFirst + nCount - 1.
    for (int i = 0; i < g_foodGroups[g].nCount; ++i)
        foods.push_back(FoodListString(g_foodGroups[g].nFirst + i));
    return foods;
}

class FoodBrowser : public ::testing::Test {
protected:
    FoodBrowser() : view(windows.Open()), c(view) {}

    void SearchMode() { view.OnCmdMsg(ID_OPTIONS_SEARCH_MODE, nullptr); }
    // The search field and its buttons are hidden in groups mode, so SearchMode has to come first.
    void Search(CBitmapButton* button, const QString& text) {
        c.TypeSearch(text);
        c.Click(button);
    }

    // Declaration order matters: view and c are initialised from windows, and the fake outlives
    // the windows, which are destroyed before it.
    FakeModalUi ui;
    DayWindows windows;
    CTavView& view;
    ViewControls c;
};

TEST_F(FoodBrowser, ChoosingAGroupListsItsFoodsInIndexOrder) {
    c.Choose(c.groupCombo, CRUSTACEANS);
    EXPECT_EQ(Strings(c.foodList), GroupFoods(CRUSTACEANS));
    EXPECT_EQ(ViewControls::Texts(c.foodList).front(), "- Crab, Alaska king ");
    EXPECT_EQ(c.foodList->GetCurSel(), 0);
}

TEST_F(FoodBrowser, ReverseOrderListsVegetablesFirstAndSelectsThem) {
    c.Click(c.reverseButton);
    EXPECT_EQ(c.groupCombo->itemText(0), GroupName(VEGETABLES));
    EXPECT_EQ(c.groupCombo->itemText(14), GroupName(0));
    EXPECT_EQ(c.groupCombo->currentIndex(), 0);
    EXPECT_EQ(Strings(c.foodList), GroupFoods(VEGETABLES));

    // The first argument tells whether normal order is in use, and the faces also depend on the
    // screen height.
    const OrderFaces faces = GroupOrderFaces(false, view.screen()->geometry().height());
    EXPECT_EQ(c.normalButton->Face(), faces.normal);
    EXPECT_EQ(c.reverseButton->Face(), faces.reverse);

    // Group s of the reversed chooser is group 14 - s.
    c.Choose(c.groupCombo, 13);
    EXPECT_EQ(Strings(c.foodList), GroupFoods(CRUSTACEANS));
}

// Switching the order goes back to row 0, so each half first chooses another row; a button that
// wrongly acted would show up as a changed selection.
TEST_F(FoodBrowser, AnOrderButtonForTheOrderInUseChangesNothing) {
    c.Choose(c.groupCombo, CRUSTACEANS);
    c.Click(c.normalButton);
    EXPECT_EQ(c.groupCombo->currentIndex(), CRUSTACEANS);
    EXPECT_EQ(Strings(c.foodList), GroupFoods(CRUSTACEANS));

    c.Click(c.reverseButton);
    c.Choose(c.groupCombo, 2);
    c.Click(c.reverseButton);
    EXPECT_EQ(c.groupCombo->currentIndex(), 2);
}

TEST_F(FoodBrowser, NormalOrderComesBackWithTheFirstGroup) {
    c.Click(c.reverseButton);
    c.Click(c.normalButton);
    EXPECT_EQ(c.groupCombo->itemText(0), GroupName(0));
    EXPECT_EQ(Strings(c.foodList), GroupFoods(0));
    const OrderFaces faces = GroupOrderFaces(true, view.screen()->geometry().height());
    EXPECT_EQ(c.normalButton->Face(), faces.normal);
}

TEST_F(FoodBrowser, TheReverseCommandTogglesTheOrder) {
    view.OnCmdMsg(ID_OPTIONS_REVERSE_GROUPS, nullptr);
    EXPECT_EQ(c.groupCombo->itemText(0), GroupName(VEGETABLES));
    view.OnCmdMsg(ID_OPTIONS_REVERSE_GROUPS, nullptr);
    EXPECT_EQ(c.groupCombo->itemText(0), GroupName(0));
}

// The second window opens while the first is reversed, which shows that the order belongs to each
// window and is not shared.
TEST_F(FoodBrowser, ANewWindowStartsInNormalOrder) {
    c.Click(c.reverseButton);
    ViewControls second(windows.Open());
    EXPECT_EQ(second.groupCombo->itemText(0), GroupName(0));
    EXPECT_EQ(c.groupCombo->itemText(0), GroupName(VEGETABLES));
}

TEST_F(FoodBrowser, SearchModeShowsThePromptSelectedAndKeepsTheList) {
    c.Choose(c.groupCombo, CRUSTACEANS);
    SearchMode();
    EXPECT_FALSE(c.groupCombo->isVisible());
    EXPECT_FALSE(c.normalButton->isVisible());
    EXPECT_FALSE(c.reverseButton->isVisible());
    EXPECT_TRUE(c.searchEdit->isVisible());
    EXPECT_TRUE(c.globalButton->isVisible());
    EXPECT_TRUE(c.localButton->isVisible());
    EXPECT_EQ(c.searchEdit->text(), QStringLiteral("Enter text to be searched"));
    EXPECT_EQ(c.searchEdit->selectedText(), c.searchEdit->text());
    EXPECT_EQ(QApplication::focusWidget(), c.searchEdit);
    EXPECT_EQ(Strings(c.foodList), GroupFoods(CRUSTACEANS));
}

// The command is not ignored when search mode is already on: it discards the typed text.
TEST_F(FoodBrowser, SearchModeAgainStartsWithThePrompt) {
    SearchMode();
    c.TypeSearch(QStringLiteral("cod"));
    SearchMode();
    EXPECT_EQ(c.searchEdit->text(), QStringLiteral("Enter text to be searched"));
}

TEST_F(FoodBrowser, GroupsModeRefillsFromTheChosenGroup) {
    c.Choose(c.groupCombo, CRUSTACEANS);
    SearchMode();
    // The global search replaces the group's list, so the final comparison can pass only if
    // leaving search mode fills it again from the chooser.
    Search(c.globalButton, QStringLiteral("oil"));
    view.OnCmdMsg(ID_OPTIONS_GROUPS_MODE, nullptr);
    EXPECT_TRUE(c.groupCombo->isVisible());
    EXPECT_TRUE(c.normalButton->isVisible());
    EXPECT_FALSE(c.searchEdit->isVisible());
    EXPECT_FALSE(c.globalButton->isVisible());
    EXPECT_EQ(Strings(c.foodList), GroupFoods(CRUSTACEANS));
}

TEST_F(FoodBrowser, GlobalSearchFindsTheNamesInAnyCase) {
    SearchMode();
    Search(c.globalButton, QStringLiteral("SALMON"));
    EXPECT_EQ(Strings(c.foodList), BuiltinFoods([](const QString& name) {
                  return name.contains(QLatin1String("salmon"));
              }));
    // Without this, two empty lists would also compare equal.
    EXPECT_GT(c.foodList->GetCount(), 1);
    EXPECT_EQ(c.foodList->GetCurSel(), 0);
    EXPECT_EQ(c.searchEdit->selectedText(), QStringLiteral("SALMON"));
    EXPECT_EQ(QApplication::focusWidget(), c.searchEdit);
    EXPECT_TRUE(ui.Calls().empty());
    // A null override cursor means that the search left no temporary cursor set on the
    // application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FoodBrowser, NegatedGlobalSearchListsEveryFoodWithoutTheWord) {
    SearchMode();
    Search(c.globalButton, QStringLiteral("!fish"));
    const auto expected =
        BuiltinFoods([](const QString& name) { return !name.contains(QLatin1String("fish")); });
    EXPECT_EQ(Strings(c.foodList), expected);
    // At least one food must have been left out, or the comparison would also pass with a negation
    // that excludes nothing.
    EXPECT_LT(expected.size(), NUM_BUILTIN_FOODS); // "Crayfish", "fish body oils", ...
}

TEST_F(FoodBrowser, GlobalSearchNeverMatchesTheIndexDigits) {
    SearchMode();
    // No name holds "12"; "60" is in two names and is also food 60's index.
    ui.AnswerMessageBox(MsgResult::Ok);
    // Items begin with their index, so matching whole item strings would find food 12 here. The
    // one queued answer serves this search; the next finds foods and needs none.
    Search(c.globalButton, QStringLiteral("12"));
    EXPECT_EQ(c.foodList->GetCount(), 0);
    EXPECT_EQ(ui.MessageTexts(), (std::vector<QString>{QStringLiteral("No entry found!")}));
    Search(c.globalButton, QStringLiteral("60"));
    EXPECT_EQ(Strings(c.foodList),
              (std::vector<std::string>{FoodListString(185), FoodListString(186)}));
}

TEST_F(FoodBrowser, GlobalSearchWithoutAMatchSaysSoAndLeavesTheListEmpty) {
    SearchMode();
    ui.AnswerMessageBox(MsgResult::Ok);
    Search(c.globalButton, QStringLiteral("zzzz"));
    EXPECT_EQ(c.foodList->GetCount(), 0);
    EXPECT_EQ(ui.MessageTexts(), (std::vector<QString>{QStringLiteral("No entry found!")}));
    EXPECT_EQ(c.searchEdit->selectedText(), QStringLiteral("zzzz"));
}

// The empty text is contained in every name, so taken literally a global search for it would list
// all foods, and "!" would leave none. Both buttons must keep the group's list instead.
TEST_F(FoodBrowser, ASearchForNothingDoesNothing) {
    c.Choose(c.groupCombo, CRUSTACEANS);
    SearchMode();
    for (const QString& text : {QString(), QStringLiteral("!")}) {
        SCOPED_TRACE(text.toStdString());
        for (CBitmapButton* button : {c.globalButton, c.localButton}) {
            Search(button, text);
            EXPECT_EQ(Strings(c.foodList), GroupFoods(CRUSTACEANS));
        }
    }
    EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(FoodBrowser, LocalSearchKeepsTheMatchingItemsInTheirOrder) {
    SearchMode();
    Search(c.globalButton, QStringLiteral("oil"));
    Search(c.localButton, QStringLiteral("!soybean"));
    // The expected list is built in one pass over the table in index order, so this also checks
    // that the second search did not reorder what the first one found.
    EXPECT_EQ(Strings(c.foodList), BuiltinFoods([](const QString& name) {
                  return name.contains(QLatin1String("oil")) &&
                         !name.contains(QLatin1String("soybean"));
              }));
    EXPECT_EQ(c.foodList->GetCurSel(), 0);
    EXPECT_EQ(QApplication::focusWidget(), c.searchEdit);
}

TEST_F(FoodBrowser, LocalSearchWorksOnAGroupsList) {
    SearchMode();
    // No group is chosen first, so the list the window opened with is filtered. Cod liver oil,
    // food 126, is not in it and so is not found, as it would be by a global search.
    Search(c.localButton, QStringLiteral("cod"));
    EXPECT_EQ(Strings(c.foodList),
              (std::vector<std::string>{"10;Cod, Atlantic ", "11;Cod, Pacific "}));
}

TEST_F(FoodBrowser, LocalSearchRemovingEverythingOrOnAnEmptyListSaysNothing) {
    SearchMode();
    Search(c.localButton, QStringLiteral("zzzz"));
    EXPECT_EQ(c.foodList->GetCount(), 0);
    // This search starts from an already empty list. No answer is queued for a message box, since
    // unlike a global search a local one reports nothing when no item is left.
    Search(c.localButton, QStringLiteral("cod"));
    EXPECT_EQ(c.foodList->GetCount(), 0);
    EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(FoodBrowser, AFoundFoodCanBeEaten) {
    SearchMode();
    Search(c.globalButton, QStringLiteral("spinach"));
    // No row is clicked, because the search has already selected its first hit and the button acts
    // on that. The food goes into meal 0, and the size is asserted before its first entry is read.
    c.Click(c.eatButton);
    ASSERT_EQ(windows.Doc(0).Meals()[0].size(), 1u);
    EXPECT_EQ(windows.Doc(0).Meals()[0][0].m_nFood, 233);
}

} // namespace
