/*
 * Checks the two find commands, which look through the whole day for the entry with the least or
 * the most of a nutrient and select it. A test queues the menu's answer in ui and sends the
 * command, and ExpectFound then compares the choosers, the amount field and the focus with the
 * entry expected. A repeated command goes on to the next meal with an equal value and comes round
 * again, so the order of the calls in a test matters.
 */
#include "tests/support/FakeModalUi.h"
#include "tests/view/DayWindows.h"

#include "model/FoodDatabase.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The meals numbered 1 and 3 stay empty, so a search has gaps to pass over.
constexpr int BREAKFAST = 0;
constexpr int LUNCH = 2;
constexpr int DINNER = 4;
// Cholesterol per 100 g: anchovy and salmon 0 mg, cod 43 mg.
constexpr std::uint16_t ANCHOVY = 0;
constexpr std::uint16_t COD = 10;
constexpr std::uint16_t SALMON = 53;
constexpr std::uint16_t EEL = 17;            // 117 dg of total fat per 100 g
constexpr std::uint16_t COD_LIVER_OIL = 126; // 1000 dg of total fat per 100 g

class Find : public ::testing::Test {
protected:
    // c is replaced with every window opened, so Run and Enabled act on the newest. ExpectFound
    // reads Doc(0) and so fits a test with one window.
    CTavView& Open(const std::array<CMeal, NUM_MEALS>& meals) {
        CTavView& view = windows.Open(meals);
        c = std::make_unique<ViewControls>(view);
        return view;
    }
    // Runs the find command, choosing the nutrient from its menu.
    void Run(unsigned command, const QString& nutrient) {
        // The answer is queued first, because the menu is answered while the command runs.
        ui.AnswerPopup(nutrient);
        c->view.OnCmdMsg(command, nullptr);
    }
    void Lowest(const QString& nutrient = QStringLiteral("Cholesterol")) {
        Run(ID_FIND_LOWEST, nutrient);
    }
    void Highest(const QString& nutrient = QStringLiteral("Cholesterol")) {
        Run(ID_FIND_HIGHEST, nutrient);
    }
    // Both commands are asked and expected to agree, so one result can stand for the pair.
    bool Enabled() {
        CCmdUI cmdUI(ID_FIND_LOWEST);
        EXPECT_TRUE(c->view.OnCmdMsg(ID_FIND_LOWEST, &cmdUI));
        CCmdUI highest(ID_FIND_HIGHEST);
        EXPECT_TRUE(c->view.OnCmdMsg(ID_FIND_HIGHEST, &highest));
        EXPECT_EQ(cmdUI.m_bEnabled, highest.m_bEnabled);
        return cmdUI.m_bEnabled;
    }
    // The meal shown and the entry selected, as the view and its controls have them.
    void ExpectFound(int meal, int entry) {
        EXPECT_EQ(c->mealCombo->currentIndex(), meal);
        EXPECT_EQ(c->view.CurrentMeal(), meal);
        const CMeal& shown = windows.Doc(0).Meals()[meal];
        ASSERT_EQ(c->entryList->GetCount(), static_cast<int>(shown.size()));
        EXPECT_EQ(c->entryList->GetCurSel(), entry);
        // entry must be an index of the meal, not -1, since the food is read from it.
        const CFood& food = shown[entry];
        EXPECT_EQ(c->view.Current(), GetFoodNutrients(food.m_nFood, food.m_nAmount));
        EXPECT_EQ(c->amountEdit->text(), QString::number(food.m_nAmount) + QLatin1Char('g'));
        // The whole amount is selected, so that typing replaces it at once.
        EXPECT_EQ(c->amountEdit->selectedText(), c->amountEdit->text());
        EXPECT_EQ(QApplication::focusWidget(), c->amountEdit);
    }

    // Members are destroyed in reverse order: the controls go before the windows they refer to,
    // and the scripted answers outlive both.
    FakeModalUi ui;
    DayWindows windows;
    std::unique_ptr<ViewControls> c;
};

TEST_F(Find, TheMenuOpensAtTheEntryListsLeftEdgeAndMiddle) {
    std::array<CMeal, NUM_MEALS> meals;
    meals[BREAKFAST] = {{COD, 100}};
    CTavView& view = Open(meals);
    struct Case {
        unsigned command;
        const char* title;
    };
    const Case cases[] = {{ID_FIND_LOWEST, "Find food lowest in:"},
                          {ID_FIND_HIGHEST, "Find food highest in:"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        ui.AnswerPopup(QString());
        view.OnCmdMsg(k.command, nullptr);
        const FakeModalUi::Call& call = ui.Calls().back();
        ASSERT_EQ(call.kind, FakeModalUi::Kind::Popup);
        EXPECT_EQ(call.menuItems, (QStringList{QString::fromLatin1(k.title), "Total fat",
                                               "Saturated fat", "Omega-3", "Cholesterol"}));
        const QRect list = c->entryList->geometry();
        // The list's geometry is in the view's coordinates, so the view maps it to the screen.
        EXPECT_EQ(call.pos, view.mapToGlobal(QPoint(list.left(), list.top() + list.height() / 2)));
        EXPECT_EQ(call.align, PopupAlign::Left);
        EXPECT_EQ(call.button, PopupButton::Left);
    }
    // Dismissed, or its title chosen: nothing was found.
    ui.AnswerPopup(QStringLiteral("Find food lowest in:"));
    view.OnCmdMsg(ID_FIND_LOWEST, nullptr);
    EXPECT_EQ(c->entryList->GetCurSel(), -1);
    EXPECT_NE(QApplication::focusWidget(), c->amountEdit);
}

TEST_F(Find, EqualLowestValuesInTwoMealsAreFoundInTurn) {
    std::array<CMeal, NUM_MEALS> meals;
    meals[BREAKFAST] = {{COD, 100}};
    meals[LUNCH] = {{COD, 100}, {SALMON, 150}};
    meals[DINNER] = {{ANCHOVY, 30}, {COD, 100}};
    Open(meals);
    // Salmon and anchovy tie at 0 mg whatever their amounts. BREAKFAST's cod, with 43 mg, is
    // passed over.
    const int expected[][2] = {{LUNCH, 1}, {DINNER, 0}, {LUNCH, 1}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e[0]);
        Lowest();
        ExpectFound(e[0], e[1]);
    }
}

TEST_F(Find, WithinOneMealTheEarlierOfEqualValuesWins) {
    std::array<CMeal, NUM_MEALS> meals;
    meals[LUNCH] = {{COD, 100}, {ANCHOVY, 50}, {SALMON, 100}};
    Open(meals);
    // The search moves on by meals, not by entries: the second run finds row 1 again, and the
    // equal salmon in row 2 is not reached.
    for (int i = 0; i < 2; ++i) {
        Lowest();
        ExpectFound(LUNCH, 1);
    }
}

TEST_F(Find, SwitchingBetweenLowestAndHighestStartsAtBreakfast) {
    std::array<CMeal, NUM_MEALS> meals;
    meals[BREAKFAST] = {{ANCHOVY, 100}};
    meals[LUNCH] = {{COD, 100}};
    meals[DINNER] = {{SALMON, 100}, {COD, 100}};
    Open(meals);
    // The cods of LUNCH and DINNER tie at 43 mg, and LUNCH comes first.
    Highest();
    ExpectFound(LUNCH, 0);
    // Going on from LUNCH would find DINNER's salmon first.
    Lowest();
    ExpectFound(BREAKFAST, 0);
    Lowest();
    ExpectFound(DINNER, 0);
    Highest();
    ExpectFound(LUNCH, 0);
    Highest();
    ExpectFound(DINNER, 1);
}

TEST_F(Find, TheAmountEatenCountsNotTheValuePer100Grams) {
    std::array<CMeal, NUM_MEALS> meals;
    // 5 g of the oil have 50 dg of fat and 100 g of eel have 117; per 100 g it would be 1000
    // against 117.
    meals[BREAKFAST] = {{COD_LIVER_OIL, 5}, {EEL, 100}};
    Open(meals);
    Highest(QStringLiteral("Total fat"));
    ExpectFound(BREAKFAST, 1);
    Lowest(QStringLiteral("Total fat"));
    ExpectFound(BREAKFAST, 0);
}

TEST_F(Find, OmegaThreeOfTheMenuIsNotTheReverseOrderCommand) {
    std::array<CMeal, NUM_MEALS> meals;
    meals[LUNCH] = {{SALMON, 100}};
    Open(meals);
    // A reversed order would put another group first, so this item tells whether the wrong command
    // ran.
    const QString firstGroup = c->groupCombo->itemText(0);
    Highest(QStringLiteral("Omega-3"));
    ExpectFound(LUNCH, 0);
    EXPECT_EQ(c->groupCombo->itemText(0), firstGroup);
}

TEST_F(Find, ADayWithoutFoodSaysSoAndChangesNothing) {
    CTavView& view = Open({});
    c->Choose(c->mealCombo, LUNCH);
    // The menu opens even on an empty day, so its answer is queued before the one for the message.
    ui.AnswerPopup(QStringLiteral("Total fat")).AnswerMessageBox(MsgResult::Ok);
    view.OnCmdMsg(ID_FIND_HIGHEST, nullptr);
    EXPECT_EQ(ui.MessageTexts(), (std::vector<QString>{"There is no food in this file!"}));
    EXPECT_EQ(c->mealCombo->currentIndex(), LUNCH);
    EXPECT_EQ(view.CurrentMeal(), LUNCH);
}

TEST_F(Find, TheCommandsAreEnabledWhileTheDayHasWeight) {
    struct Case {
        const char* name;
        CMeal snack;
        bool enabled;
    };
    const Case cases[] = {
        {"no entries", {}, false},
        {"an entry of 1 g", {{COD, 1}}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::array<CMeal, NUM_MEALS> meals;
        // The food goes into a meal that is not shown, so the weight of the whole day has to
        // count.
        meals[5] = k.snack;
        Open(meals);
        EXPECT_EQ(Enabled(), k.enabled);
    }
    // Deleting the day's last entry disables them.
    std::array<CMeal, NUM_MEALS> meals;
    meals[BREAKFAST] = {{COD, 100}};
    Open(meals);
    c->ClickItem(c->entryList, 0);
    c->Click(c->deleteButton);
    EXPECT_FALSE(Enabled());
}

} // namespace
