#include "tests/view/DayViews.h"

#include "framework/core/CommandIds.h"
#include "model/DayFile.h"
#include "model/FoodDatabase.h"
#include "model/UserFoodFile.h"
#include "res/ResourceIds.h"
#include "tests/support/TestFiles.h"
#include "view/ProgramState.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace {

constexpr int FINFISH = 0;
constexpr int LUNCH = 2;
constexpr unsigned HERRING = 30;
constexpr unsigned COD = 10;
constexpr unsigned SALMON = 53;
constexpr unsigned BUTTER = 149;
constexpr unsigned LINSEED_OIL = 154;

// A day as a user and its file see it: the bytes a save writes and the band's totals.
struct DayState {
    std::vector<std::uint8_t> bytes;
    std::array<CNutrients, NUM_MEALS> meals;
    CNutrients day;
    friend bool operator==(const DayState&, const DayState&) = default;
};

class Undo : public ::testing::Test, public DayViews {
public:
    // The day's file as a save writes it now, and its running totals.
    DayState State(int i = 0) {
        EXPECT_TRUE(SaveDayFile("state.lpk", Doc(i).Meals()).ok());
        return {testfiles::ReadBytes("state.lpk"), Doc(i).Totals().MealTotals(),
                View(i).DayTotal()};
    }
    bool CanUndo(int i = 0) {
        CCmdUI cmdUI(ID_EDIT_UNDO);
        EXPECT_TRUE(View(i).OnCmdMsg(ID_EDIT_UNDO, &cmdUI));
        return cmdUI.m_bEnabled;
    }
    void DoUndo(int i = 0) { View(i).OnCmdMsg(ID_EDIT_UNDO, nullptr); }
};

// Every kind of edit, taken back: the day's file and totals are what they were, and the day
// is no longer modified.
TEST_F(Undo, EachKindOfEditIsTakenBackByteForByte) {
    testfiles::WriteFile("userfood.txt", "\"Pie\",100,40,10,5,20\n");
    theUserFoodFile.Open("userfood.txt");
    constexpr std::uint16_t PIE = 234;
    // Where the totals differ from a fresh sum of the meal, undo keeps those it replaced: a
    // meal whose fat wraps past the 32-bit range, a personal food whose values changed.
    const CMeal wrappingOil(3277, CFood{LINSEED_OIL, 65535});
    const CMeal two{{HERRING, 150}, {COD, 100}};
    struct Case {
        const char* name;
        std::array<CMeal, NUM_MEALS> meals;
        std::function<void(int)> edit;
    };
    const Case cases[] = {
        {"eat", {two}, [this](int i) { C(i).Eat(GroupName(FINFISH), "Salmon, Atlantic"); }},
        {"amount",
         {two},
         [this](int i) {
             C(i).ClickItem(C(i).entryList, 1);
             C(i).TypeAmount(QStringLiteral("20"));
             C(i).Click(C(i).amountOkButton);
         }},
        {"delete",
         {two},
         [this](int i) {
             C(i).ClickItem(C(i).entryList, 0);
             C(i).Click(C(i).deleteButton);
         }},
        {"cut", {two}, [this](int i) { View(i).OnCmdMsg(ID_EDIT_CUT, nullptr); }},
        {"paste",
         {two},
         [this](int i) {
             theProgramState.theMealClipboard = {{SALMON, 30}, {BUTTER, 10}};
             C(i).ClickItem(C(i).entryList, 0);
             View(i).OnCmdMsg(ID_EDIT_PASTE, nullptr);
         }},
        {"clear meal", {two}, [this](int i) { View(i).OnCmdMsg(ID_EDIT_CLEAR, nullptr); }},
        {"quick input",
         {two},
         [this](int i) {
             C(i).ClickItem(C(i).entryList, 0);
             EXPECT_TRUE(View(i).OnCommand(ID_QUICK_SERVING_FIRST + 8)); // 2 servings
         }},
        {"clear of a meal whose fat wrapped",
         {wrappingOil, CMeal{{HERRING, 150}}},
         [this](int i) { View(i).OnCmdMsg(ID_EDIT_CLEAR, nullptr); }},
        {"amount after the personal food changed in its file",
         {CMeal{{PIE, 100}}},
         [this](int i) {
             C(i).ClickItem(C(i).entryList, 0);
             testfiles::WriteFile("userfood.txt", "\"Pie\",100,100,10,5,20\n");
             C(i).TypeAmount(QStringLiteral("50"));
             C(i).Click(C(i).amountOkButton);
         }},
    };
    int i = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Open(k.meals);
        const DayState before = State(i);
        EXPECT_FALSE(CanUndo(i));
        k.edit(i);
        EXPECT_TRUE(Doc(i).IsModified());
        EXPECT_NE(State(i), before);
        EXPECT_TRUE(CanUndo(i));
        DoUndo(i);
        EXPECT_EQ(State(i), before);
        EXPECT_FALSE(Doc(i).IsModified());
        EXPECT_FALSE(CanUndo(i));
        ++i;
    }
    theUserFoodFile.Close();
}

TEST_F(Undo, StepsAcrossMealsAreTakenBackLatestFirst) {
    Open({CMeal{{HERRING, 150}}});
    std::vector<DayState> states{State()};
    C().Eat(GroupName(FINFISH), "Salmon, Atlantic", QStringLiteral("40")); // eat, amount
    states.push_back(State());
    C().Choose(C().mealCombo, LUNCH);
    C().Eat(GroupName(FINFISH), "Cod, Atlantic");
    states.push_back(State());
    C().Choose(C().mealCombo, 0);
    View().OnCmdMsg(ID_EDIT_COPY, nullptr); // no step: the day is as it was
    View().OnCmdMsg(ID_EDIT_CUT, nullptr);
    states.push_back(State());
    C().Choose(C().mealCombo, LUNCH);
    View().OnCmdMsg(ID_EDIT_PASTE, nullptr);
    EXPECT_NE(State(), states.back());

    // Each undo shows the meal it changed, with no entry selected.
    const int shownAfter[] = {LUNCH, 0, LUNCH};
    int step = 0;
    for (auto it = states.rbegin(); it != std::prev(states.rend()); ++it, ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(CanUndo());
        DoUndo();
        EXPECT_EQ(State(), *it);
        EXPECT_EQ(C().mealCombo->currentIndex(), shownAfter[step]);
        EXPECT_EQ(C().entryList->GetCurSel(), -1);
        EXPECT_EQ(C().entryList->GetCount(),
                  static_cast<int>(Doc().Meals()[shownAfter[step]].size()));
        EXPECT_EQ(View().MealTotal(shownAfter[step]), it->meals[shownAfter[step]]);
    }
    // The eat and its amount were two steps: one undo takes back the amount only.
    DoUndo();
    EXPECT_EQ(Doc().Meals()[0], (CMeal{{HERRING, 150}, {SALMON, 100}}));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(CanUndo());
    DoUndo();
    EXPECT_EQ(State(), states.front());
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(Doc().IsModified());
    // Undo with nothing to take back changes nothing.
    DoUndo();
    EXPECT_EQ(State(), states.front());
}

TEST_F(Undo, EachDayHasItsOwnHistory) {
    Open({CMeal{{HERRING, 150}}});
    Open({CMeal{{COD, 100}}});
    const DayState first = State(0);
    const DayState second = State(1);
    View(0).OnCmdMsg(ID_EDIT_CLEAR, nullptr);
    const DayState firstCleared = State(0);
    EXPECT_FALSE(CanUndo(1));
    View(1).OnCmdMsg(ID_EDIT_CLEAR, nullptr);
    DoUndo(1);
    EXPECT_EQ(State(1), second);
    EXPECT_EQ(State(0), firstCleared);
    EXPECT_FALSE(CanUndo(1));
    EXPECT_TRUE(CanUndo(0));
    DoUndo(0);
    EXPECT_EQ(State(0), first);
}

TEST_F(Undo, ASaveIsTheNewPointWhereTheDayIsUnmodified) {
    Open({CMeal{{HERRING, 150}}});
    const DayState opened = State();
    C().Eat(GroupName(FINFISH), "Salmon, Atlantic");
    ASSERT_TRUE(Doc().OnSaveDocument("day.lpk").ok());
    const std::vector<std::uint8_t> saved = testfiles::ReadBytes("day.lpk");
    View().OnCmdMsg(ID_EDIT_CLEAR, nullptr);
    EXPECT_TRUE(Doc().IsModified());

    DoUndo(); // back to what was saved
    EXPECT_EQ(State().bytes, saved);
    EXPECT_FALSE(Doc().IsModified());
    DoUndo(); // past the save: the day differs from its file again
    EXPECT_EQ(State(), opened);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_FALSE(CanUndo());
}

TEST_F(Undo, UndoingAStepMadeBeforeASaveLeavesTheDayModified) {
    Open({CMeal{{HERRING, 150}}});
    View().OnCmdMsg(ID_EDIT_CLEAR, nullptr);
    ASSERT_TRUE(Doc().OnSaveDocument("day.lpk").ok());
    EXPECT_TRUE(CanUndo());
    DoUndo();
    EXPECT_EQ(Doc().Meals()[0], (CMeal{{HERRING, 150}}));
    EXPECT_TRUE(Doc().IsModified());
}

} // namespace
