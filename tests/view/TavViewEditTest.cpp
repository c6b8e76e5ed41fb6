/*
 * Drives day windows through their controls and command ids and checks what an edit leaves behind.
 * An action goes in through C(), or through View().OnCmdMsg with a null second argument, and its
 * result is read from the document's meals, the view's totals, the entry list and the band.
 * Windows are numbered in the order of the Open calls, and the index given to C, View and Doc must
 * follow that. The meal clipboard and the personal food file belong to the whole process, so
 * windows share them and a test that opens the file closes it again.
 */
#include "tests/view/DayViews.h"

#include "framework/WinApp.h"
#include "framework/core/CommandIds.h"
#include "model/FoodDatabase.h"
#include "model/UserFoodFile.h"
#include "tests/support/TestFiles.h"
#include "view/ProgramState.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int FINFISH = 0;
constexpr int FATS_AND_OILS = 7;
// The row in the meal chooser and the index in Meals() are the same number, and the tests use it
// as both.
constexpr int LUNCH = 2;
// Food numbers as a CFood holds them; the stored text of an entry starts with one, as in
// "53;Salmon, Atlantic".
constexpr unsigned HERRING = 30;
constexpr unsigned COD = 10;
constexpr unsigned SALMON = 53;
constexpr unsigned BUTTER = 149;

// DayViews is a public base so that the action table further down can call C(i) and View(i) on a
// MealEditing reference.
class MealEditing : public ::testing::Test, public DayViews {
public:
    // With a CCmdUI the view tells whether the command is enabled and does not carry it out. The
    // result counts as the view's answer because OnCmdMsg is also expected to return true.
    bool Enabled(unsigned id, int i = 0) {
        CCmdUI cmdUI(id);
        EXPECT_TRUE(View(i).OnCmdMsg(id, &cmdUI));
        return cmdUI.m_bEnabled;
    }
    // The running totals agree with the document's meals.
    void ExpectTotalsMatchTheDay(int i = 0) {
        // The day is summed afresh from the meals, apart from the sums the view carries from edit
        // to edit, so an edit that added without taking away shows up here. This fits ordinary
        // amounts; where a sum wraps or a personal food changes, the two may differ.
        CNutrients day;
        for (int meal = 0; meal < NUM_MEALS; ++meal) {
            const CNutrients total = GetMealTotal(Doc(i).Meals()[meal]);
            EXPECT_EQ(View(i).MealTotal(meal), total) << "meal " << meal;
            day += total;
        }
        EXPECT_EQ(View(i).DayTotal(), day);
    }
};

TEST_F(MealEditing, EatingABuiltInFoodAddsOneHundredGrams) {
    CTavView& view = Open();
    C().Eat(GroupName(FINFISH), "Salmon, Atlantic");

    ASSERT_EQ(Doc().Meals()[0], (CMeal{{SALMON, 100}}));
    EXPECT_EQ(C().amountEdit->text(), QStringLiteral("100g"));
    // The stored text has the food number where the list shows a dash. The [100g] is part of the
    // food's name and not the amount eaten: an entry of 150 g has it too.
    EXPECT_EQ(C().entryList->GetText(0), "53;Salmon, Atlantic  [100g]");
    EXPECT_EQ(ViewControls::Texts(C().entryList).back(), "- Salmon, Atlantic  [100g]");
    EXPECT_EQ(C().entryList->GetCurSel(), 0);
    EXPECT_EQ(view.Current(), GetFoodNutrients(SALMON, 100));
    // A food just eaten reads "1 unit "; 100 g selected in the list later read "1.0 units".
    EXPECT_EQ(view.Band().CellText(0, BAND_FOOD_ITEM), "1 unit ");
    EXPECT_TRUE(Doc().IsModified());
    ExpectTotalsMatchTheDay();
}

TEST_F(MealEditing, DoubleClickingAFoodEatsIt) {
    Open();
    // The window opens on the first group, whose foods start at number 0, so row 30 is food 30,
    // the herring.
    C().DoubleClickItem(C().foodList, 30);
    EXPECT_EQ(Doc().Meals()[0], (CMeal{{HERRING, 100}}));
}

TEST_F(MealEditing, EatingWithNoFoodSelectedDoesNothing) {
    Open();
    // A new window already has a food selected, which the eat button would take, so the selection
    // is removed first.
    C().foodList->SetCurSel(-1);
    C().Click(C().eatButton);
    EXPECT_TRUE(Doc().Meals()[0].empty());
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(MealEditing, AConfirmedAmountReplacesTheEntrysNutrientsInTheTotals) {
    CTavView& view = Open();
    C().Eat(GroupName(FINFISH), "Herring, Atlantic");
    C().TypeAmount(QStringLiteral("25"));
    C().Click(C().amountOkButton);

    EXPECT_EQ(Doc().Meals()[0], (CMeal{{HERRING, 25}}));
    EXPECT_EQ(C().amountEdit->text(), QStringLiteral("25g"));
    // 25 g of herring, each channel truncated: (25, 22, 5, 4, 15).
    EXPECT_EQ(view.MealTotal(0), (CNutrients{{25, 22, 5, 4, 15}}));
    // Herring has 90 dg of fat per 100 g, so 25 g give 22.5, cut to 22. Had the 100 g first eaten
    // stayed in the totals, the fat would be 90 + 22 = 112.
    EXPECT_EQ(view.DayTotal(), (CNutrients{{25, 22, 5, 4, 15}}));
    EXPECT_EQ(view.Band().CellText(1, BAND_FOOD_ITEM), "22");
    EXPECT_EQ(view.Band().CellText(1, BAND_MEAL_TOTAL), "22");
    EXPECT_EQ(view.Band().CellText(0, BAND_DAY_TOTAL), "25");
}

TEST_F(MealEditing, TheAmountFieldIsReadAsTheConfirmationRulesSay) {
    Open();
    C().Eat(GroupName(FINFISH), "Herring, Atlantic");
    struct Case {
        const char* typed;
        unsigned amount;
    };
    // Four characters are read, so "150g" gives 150 and "10000" becomes 1000. Zero, an empty field
    // and a text without a number give 100.
    const Case cases[] = {{"150g", 150}, {"10000", 1000}, {"0", 100}, {"", 100}, {"abc", 100}};
    // The cases confirm the same entry one after another, so the totals must lose the amount of
    // the case before: first 100, then 150, then 1000.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        C().TypeAmount(QString::fromLatin1(k.typed));
        C().Click(C().amountOkButton);
        EXPECT_EQ(Doc().Meals()[0][0].m_nAmount, k.amount);
        EXPECT_EQ(C().amountEdit->text(), QString::number(k.amount) + QLatin1Char('g'));
        ExpectTotalsMatchTheDay();
    }
}

TEST_F(MealEditing, ConfirmingAnAmountTheUserDidNotTypeKeepsItWhole) {
    // 65535 has five digits; read by the four-character rule it would come back as 6553.
    CTavView& view = Open({CMeal{{HERRING, 65535}, {COD, 150}}});
    C().ClickItem(C().entryList, 0);
    ASSERT_EQ(C().amountEdit->text(), QStringLiteral("65535g"));
    C().Click(C().amountOkButton);
    EXPECT_EQ(Doc().Meals()[0][0].m_nAmount, 65535);
    EXPECT_EQ(C().amountEdit->text(), QStringLiteral("65535g"));
    EXPECT_EQ(view.Current(), GetFoodNutrients(HERRING, 65535));
    ExpectTotalsMatchTheDay();

    // What is typed keeps the four-character rule, also over an entry shown whole.
    C().TypeAmount(QStringLiteral("12345"));
    C().Click(C().amountOkButton);
    EXPECT_EQ(Doc().Meals()[0][0].m_nAmount, 1234);
    ExpectTotalsMatchTheDay();
}

TEST_F(MealEditing, AmountOkWithNoEntrySelectedDoesNothing) {
    Open({CMeal{{HERRING, 100}}});
    // A window opens with no entry selected, so the typed amount has nothing to go to.
    C().TypeAmount(QStringLiteral("25"));
    C().Click(C().amountOkButton);
    EXPECT_EQ(Doc().Meals()[0][0].m_nAmount, 100);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(MealEditing, SelectingAnEntryMakesItCurrentWithoutModifying) {
    CTavView& view = Open({CMeal{{HERRING, 150}, {COD, 100}}});
    C().ClickItem(C().entryList, 0);
    EXPECT_EQ(view.Current(), GetFoodNutrients(HERRING, 150));
    EXPECT_EQ(C().amountEdit->text(), QStringLiteral("150g"));
    // 150 g are 1.5 units of 100 g, and herring's 60 mg of cholesterol per 100 g become 90.
    EXPECT_EQ(view.Band().CellText(0, BAND_FOOD_ITEM), "1.5 units");
    EXPECT_EQ(view.Band().CellText(4, BAND_FOOD_ITEM), "90");

    // The arrow key moves the selection without a click, and the view has to follow it in the same
    // way.
    QTest::keyClick(C().entryList, Qt::Key_Down);
    EXPECT_EQ(C().entryList->GetCurSel(), 1);
    EXPECT_EQ(view.Current(), GetFoodNutrients(COD, 100));
    EXPECT_EQ(view.Band().CellText(0, BAND_FOOD_ITEM), "1.0 units");
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(MealEditing, DeletingTakesTheEntryOutOfTheMealAndTheTotals) {
    CTavView& view = Open({CMeal{{HERRING, 150}, {COD, 100}, {SALMON, 50}}});
    // The middle entry is taken, so that a wrong index or a changed order of its neighbours would
    // show.
    C().ClickItem(C().entryList, 1);
    C().Click(C().deleteButton);

    EXPECT_EQ(Doc().Meals()[0], (CMeal{{HERRING, 150}, {SALMON, 50}}));
    EXPECT_EQ(
        ViewControls::Texts(C().entryList),
        (std::vector<std::string>{"- Herring, Atlantic  [100g]", "- Salmon, Atlantic  [100g]"}));
    // No neighbour is selected in its place, so pressing the button again, which still has the
    // focus, deletes nothing more.
    EXPECT_EQ(C().entryList->GetCurSel(), -1);
    EXPECT_TRUE(C().amountEdit->text().isEmpty());
    for (int r = 0; r < NUM_BAND_ROWS; ++r)
        EXPECT_TRUE(view.Band().CellText(r, BAND_FOOD_ITEM).empty()) << r;
    EXPECT_EQ(QApplication::focusWidget(), C().deleteButton);
    EXPECT_TRUE(Doc().IsModified());
    ExpectTotalsMatchTheDay();
}

TEST_F(MealEditing, CtrlClickOnTheSelectedEntryKeepsItSelectedForDeleteAndAmountOk) {
    Open({CMeal{{HERRING, 150}, {COD, 100}}});
    C().ClickItem(C().entryList, 1);
    const QModelIndex item = C().entryList->model()->index(1, 0);
    // In Qt's single selection mode a Ctrl-click on the selected item takes the selection away.
    // This list has to keep it, since both buttons do nothing without a selected entry.
    QTest::mouseClick(C().entryList->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      C().entryList->visualRect(item).center());
    ASSERT_EQ(C().entryList->GetCurSel(), 1);
    C().TypeAmount(QStringLiteral("25"));
    C().Click(C().amountOkButton);
    EXPECT_EQ(Doc().Meals()[0][1], (CFood{COD, 25}));
    C().Click(C().deleteButton);
    EXPECT_EQ(Doc().Meals()[0], (CMeal{{HERRING, 150}}));
    ExpectTotalsMatchTheDay();
}

TEST_F(MealEditing, DeletingWithNoEntrySelectedDoesNothing) {
    Open({CMeal{{HERRING, 150}}});
    // With no selection the list reports -1, which must not be taken for the first row.
    C().Click(C().deleteButton);
    EXPECT_EQ(Doc().Meals()[0].size(), 1u);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(MealEditing, ChangingTheMealShowsItsEntriesWithoutModifying) {
    std::array<CMeal, NUM_MEALS> meals;
    meals[0] = {{HERRING, 150}};
    meals[LUNCH] = {{COD, 200}, {SALMON, 100}};
    CTavView& view = Open(meals);
    // An entry is selected first, so that the change of meal has a selection, an amount and a food
    // column to clear.
    C().ClickItem(C().entryList, 0);
    C().Choose(C().mealCombo, LUNCH);

    EXPECT_EQ(view.CurrentMeal(), LUNCH);
    EXPECT_EQ(ViewControls::Texts(C().entryList),
              (std::vector<std::string>{"- Cod, Atlantic  [100g]", "- Salmon, Atlantic  [100g]"}));
    EXPECT_EQ(C().entryList->GetCurSel(), -1);
    EXPECT_TRUE(view.Band().CellText(1, BAND_FOOD_ITEM).empty());
    EXPECT_TRUE(C().amountEdit->text().isEmpty());
    // LUNCH weighs 200 + 100 g, and the day adds the 150 g of the meal that was left.
    EXPECT_EQ(view.Band().CellText(0, BAND_MEAL_TOTAL), "300");
    EXPECT_EQ(view.Band().CellText(0, BAND_DAY_TOTAL), "450");
    EXPECT_FALSE(Doc().IsModified());

    // What is eaten now goes into LUNCH.
    C().Eat(GroupName(FATS_AND_OILS), "Butter");
    // Eating appends to the meal, so the butter is found behind the cod and the salmon.
    EXPECT_EQ(Doc().Meals()[LUNCH].back(), (CFood{BUTTER, 100}));
    ExpectTotalsMatchTheDay();
}

TEST_F(MealEditing, CopyCutAndClearOfAnEmptyMealSayItIsEmpty) {
    Open();
    for (unsigned id : {ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_CLEAR}) {
        SCOPED_TRACE(id);
        // Counting from here shows that a command opens exactly one box. Its answer is queued
        // before the command, because the box is answered while the command runs.
        const size_t asked = ui.Calls().size();
        ui.AnswerMessageBox(MsgResult::Ok);
        View().OnCmdMsg(id, nullptr);
        ASSERT_EQ(ui.Calls().size(), asked + 1);
        EXPECT_EQ(ui.MessageTexts().back(), QStringLiteral("Meal is empty!"));
    }
    EXPECT_TRUE(theProgramState.theMealClipboard.empty());
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(MealEditing, PastingAnEmptyClipboardSaysSoAndFocusesIEat) {
    Open({CMeal{{HERRING, 150}}});
    // The focus starts in another control, so finding it on the eat button shows that the command
    // moved it.
    C().amountEdit->setFocus();
    ui.AnswerMessageBox(MsgResult::Ok);
    View().OnCmdMsg(ID_EDIT_PASTE, nullptr);
    EXPECT_EQ(ui.MessageTexts(),
              (std::vector<QString>{QStringLiteral("Clipboard is empty! Nothing to paste.")}));
    EXPECT_EQ(Doc().Meals()[0].size(), 1u);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(QApplication::focusWidget(), C().eatButton);
}

TEST_F(MealEditing, CopyFillsTheClipboardWithoutModifying) {
    Open({CMeal{{HERRING, 150}, {COD, 100}}});
    View().OnCmdMsg(ID_EDIT_COPY, nullptr);
    EXPECT_EQ(theProgramState.theMealClipboard, (CMeal{{HERRING, 150}, {COD, 100}}));
    EXPECT_FALSE(Doc().IsModified());
    // A second copy replaces the first.
    C().Choose(C().mealCombo, LUNCH);
    C().Eat(GroupName(FINFISH), "Salmon, Atlantic");
    View().OnCmdMsg(ID_EDIT_COPY, nullptr);
    // The copy takes the meal shown, now LUNCH, and nothing of the herring and cod is left.
    EXPECT_EQ(theProgramState.theMealClipboard, (CMeal{{SALMON, 100}}));
}

TEST_F(MealEditing, PastingAfterTheThirdEntryInsertsFromTheFourthOn) {
    // The clipboard is filled directly, with amounts other than 100, so that a paste that fell
    // back to 100 g would show.
    theProgramState.theMealClipboard = {{SALMON, 30}, {BUTTER, 10}};
    Open({CMeal{{HERRING, 150}, {COD, 100}, {COD, 200}, {HERRING, 50}}});
    // Row 2 is the third entry: the two foods go to rows 3 and 4, and the old fourth entry moves
    // to row 5.
    C().ClickItem(C().entryList, 2);
    View().OnCmdMsg(ID_EDIT_PASTE, nullptr);

    EXPECT_EQ(
        Doc().Meals()[0],
        (CMeal{{HERRING, 150}, {COD, 100}, {COD, 200}, {SALMON, 30}, {BUTTER, 10}, {HERRING, 50}}));
    EXPECT_EQ(C().entryList->GetCount(), 6);
    EXPECT_EQ(C().entryList->GetText(3), "53;Salmon, Atlantic  [100g]");
    // The pasted entries are not selected, so another paste without a new choice would go to the
    // front of the meal.
    EXPECT_EQ(C().entryList->GetCurSel(), -1);
    EXPECT_TRUE(View().Band().CellText(1, BAND_FOOD_ITEM).empty());
    EXPECT_EQ(QApplication::focusWidget(), C().eatButton);
    EXPECT_TRUE(Doc().IsModified());
    ExpectTotalsMatchTheDay();
}

TEST_F(MealEditing, PastingWithNothingSelectedPutsTheEntriesFirst) {
    theProgramState.theMealClipboard = {{SALMON, 30}};
    Open({CMeal{{HERRING, 150}}});
    // No selection is row -1, and the place after it is 0, the front of the meal.
    View().OnCmdMsg(ID_EDIT_PASTE, nullptr);
    EXPECT_EQ(Doc().Meals()[0], (CMeal{{SALMON, 30}, {HERRING, 150}}));
    ExpectTotalsMatchTheDay();
}

TEST_F(MealEditing, CopyInOneWindowPastesInAnotherAndTheClipboardKeepsItsOwnEntries) {
    Open({CMeal{{HERRING, 150}}});
    Open();
    // The clipboard lies in theProgramState and not in a window, which lets the second window
    // paste what the first copied.
    View(0).OnCmdMsg(ID_EDIT_COPY, nullptr);
    View(1).OnCmdMsg(ID_EDIT_PASTE, nullptr);
    EXPECT_EQ(Doc(1).Meals()[0], (CMeal{{HERRING, 150}}));

    // Changing the pasted entry to 20 g must reach neither the clipboard nor the meal it was
    // copied from, so the three need entries of their own.
    C(1).ClickItem(C(1).entryList, 0);
    C(1).TypeAmount(QStringLiteral("20"));
    C(1).Click(C(1).amountOkButton);
    EXPECT_EQ(Doc(1).Meals()[0], (CMeal{{HERRING, 20}}));
    EXPECT_EQ(theProgramState.theMealClipboard, (CMeal{{HERRING, 150}}));
    EXPECT_EQ(Doc(0).Meals()[0], (CMeal{{HERRING, 150}}));
    ExpectTotalsMatchTheDay(1);
}

TEST_F(MealEditing, CutEmptiesTheMealAndEveryPasteGivesAnotherCopy) {
    CTavView& view = Open({CMeal{{HERRING, 150}, {COD, 100}}});
    view.OnCmdMsg(ID_EDIT_CUT, nullptr);
    EXPECT_TRUE(Doc().Meals()[0].empty());
    EXPECT_EQ(C().entryList->GetCount(), 0);
    EXPECT_EQ(theProgramState.theMealClipboard, (CMeal{{HERRING, 150}, {COD, 100}}));
    EXPECT_EQ(view.MealTotal(0), CNutrients());
    EXPECT_EQ(view.Band().CellText(0, BAND_MEAL_TOTAL), "0");
    EXPECT_TRUE(Doc().IsModified());

    // A paste leaves the clipboard filled, so the second one gives the entries again. The two
    // pairs are equal, so the result does not tell which was put in first.
    view.OnCmdMsg(ID_EDIT_PASTE, nullptr);
    view.OnCmdMsg(ID_EDIT_PASTE, nullptr);
    EXPECT_EQ(Doc().Meals()[0], (CMeal{{HERRING, 150}, {COD, 100}, {HERRING, 150}, {COD, 100}}));
    EXPECT_EQ(C().entryList->GetCount(), 4);
    ExpectTotalsMatchTheDay();
}

TEST_F(MealEditing, ClearEmptiesOnlyTheCurrentMeal) {
    std::array<CMeal, NUM_MEALS> meals;
    meals[0] = {{HERRING, 150}};
    meals[LUNCH] = {{COD, 100}};
    CTavView& view = Open(meals);
    // Another meal than the first is chosen, so that a clear that ignored the chooser would be
    // seen.
    C().Choose(C().mealCombo, LUNCH);
    view.OnCmdMsg(ID_EDIT_CLEAR, nullptr);
    EXPECT_TRUE(Doc().Meals()[LUNCH].empty());
    EXPECT_EQ(Doc().Meals()[0].size(), 1u);
    // This is where clear differs from cut: the entries do not go to the clipboard.
    EXPECT_TRUE(theProgramState.theMealClipboard.empty());
    EXPECT_EQ(view.Band().CellText(0, BAND_DAY_TOTAL), "150");
    EXPECT_TRUE(Doc().IsModified());
    ExpectTotalsMatchTheDay();
}

TEST_F(MealEditing, CopyCutAndClearAreEnabledExactlyWhenTheMealHasAnEntry) {
    Open();
    for (unsigned id : {ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_CLEAR})
        EXPECT_FALSE(Enabled(id)) << id;
    C().Eat(GroupName(FINFISH), "Salmon, Atlantic");
    for (unsigned id : {ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_CLEAR})
        EXPECT_TRUE(Enabled(id)) << id;
    // The day still has its salmon, but the commands look at the meal shown, and LUNCH is empty.
    C().Choose(C().mealCombo, LUNCH);
    EXPECT_FALSE(Enabled(ID_EDIT_COPY));
}

TEST_F(MealEditing, PasteIsEnabledExactlyWhenTheClipboardHasAnEntry) {
    Open({CMeal{{HERRING, 150}}});
    Open();
    EXPECT_FALSE(Enabled(ID_EDIT_PASTE, 0));
    View(0).OnCmdMsg(ID_EDIT_COPY, nullptr);
    EXPECT_TRUE(Enabled(ID_EDIT_PASTE, 0));
    // One copy enables paste in the other window too, though that window's own meal is empty.
    EXPECT_TRUE(Enabled(ID_EDIT_PASTE, 1));
}

TEST_F(MealEditing, OnlyChangesOfTheMealsSetTheModifiedFlag) {
    using Action = std::function<void(MealEditing&, int)>;
    // The window's number is an argument because the table is built before the windows are opened.
    struct Case {
        const char* name;
        Action act;
        bool modifies;
    };
    const Case cases[] = {
        {"meal change", [](MealEditing& t, int i) { t.C(i).Choose(t.C(i).mealCombo, LUNCH); },
         false},
        {"selection", [](MealEditing& t, int i) { t.C(i).ClickItem(t.C(i).entryList, 0); }, false},
        {"copy", [](MealEditing& t, int i) { t.View(i).OnCmdMsg(ID_EDIT_COPY, nullptr); }, false},
        {"group", [](MealEditing& t, int i) { t.C(i).Choose(t.C(i).groupCombo, 3); }, false},
        {"eat", [](MealEditing& t, int i) { t.C(i).Click(t.C(i).eatButton); }, true},
        {"amount",
         [](MealEditing& t, int i) {
             // The amount is confirmed as shown, 150 g. Even an unchanged amount marks the day as
             // modified.
             t.C(i).ClickItem(t.C(i).entryList, 0);
             t.C(i).Click(t.C(i).amountOkButton);
         },
         true},
        {"delete",
         [](MealEditing& t, int i) {
             t.C(i).ClickItem(t.C(i).entryList, 0);
             t.C(i).Click(t.C(i).deleteButton);
         },
         true},
        {"cut", [](MealEditing& t, int i) { t.View(i).OnCmdMsg(ID_EDIT_CUT, nullptr); }, true},
        {"clear", [](MealEditing& t, int i) { t.View(i).OnCmdMsg(ID_EDIT_CLEAR, nullptr); }, true},
        {"paste",
         [](MealEditing& t, int i) {
             // With an empty clipboard the paste would show a message and change nothing. Filling
             // it here also frees the case from what the cut before it left behind.
             theProgramState.theMealClipboard = {{COD, 10}};
             t.View(i).OnCmdMsg(ID_EDIT_PASTE, nullptr);
         },
         true},
    };
    // Earlier windows stay open, so the newest one has the number of its case.
    int i = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Open({CMeal{{HERRING, 150}}}); // a fresh window for each case
        k.act(*this, i);
        EXPECT_EQ(Doc(i).IsModified(), k.modifies);
        ++i;
    }
}

// The totals after an edit are what the day window has always made of it, by what the edit
// adds and takes away; a fresh sum of the day gives other totals where a channel's sum
// wraps past the 32-bit range (the vector passes over it), or would where a personal food
// changed in its file after its entry was shown.
TEST_F(MealEditing, EditsMoveTheTotalsByWhatTheyAddAndTakeAway) {
    constexpr unsigned LINSEED_OIL = 154;
    // The number under which the one food of userfood.txt is found.
    constexpr std::uint16_t PIE = 234;
    // 2147581950 dg of fat in all, which wraps to -2147385346.
    const CMeal wrappingOil(3277, CFood{LINSEED_OIL, 65535});
    testfiles::WriteFile("userfood.txt", "\"Pie\",100,40,10,5,20\n");
    // The first case's window takes the pie's nutrients from this file, so it has to be open
    // before that window is.
    theUserFoodFile.Open("userfood.txt");
    struct Case {
        const char* name;
        std::array<CMeal, NUM_MEALS> meals;
        std::function<void(int)> edit;
        // The totals expected in meal 0 and in the day, in the order weight, total fat, saturated
        // fat, omega-3, cholesterol.
        CNutrients meal;
        CNutrients day;
    };
    const Case cases[] = {
        // The entry was shown with 40 dg of fat: that is what the amount takes away.
        {"an amount confirmed after its personal food changed in its file",
         {CMeal{{PIE, 100}}},
         [this](int i) {
             C(i).ClickItem(C(i).entryList, 0);
             testfiles::WriteFile("userfood.txt", "\"Pie\",100,100,10,5,20\n");
             // The program's next action finds the change (the harness has no CTavApp to
             // check at each action).
             theUserFoodFile.CheckForChanges();
             // The fat goes from 40 to 40 - 40 + 50 = 50. Taking away the pie's new 100 would
             // leave -10.
             C(i).TypeAmount(QStringLiteral("50"));
             C(i).Click(C(i).amountOkButton);
         },
         CNutrients{{50, 50, 5, 2, 10}},
         CNutrients{{50, 50, 5, 2, 10}}},
        {"a meal whose fat wrapped cleared: the day keeps that fat",
         {wrappingOil, CMeal{{HERRING, 150}}},
         [this](int i) { View(i).OnCmdMsg(ID_EDIT_CLEAR, nullptr); },
         CNutrients{},
         CNutrients{{150, -2147385211, 30, 25, 90}}},
        {"a meal whose fat wraps pasted: it adds no fat",
         {CMeal{}, CMeal{{HERRING, 150}}},
         [this, &wrappingOil](int i) {
             theProgramState.theMealClipboard = wrappingOil;
             View(i).OnCmdMsg(ID_EDIT_PASTE, nullptr);
         },
         CNutrients{{214758195, 0, 201869754, 1144659377, 0}},
         CNutrients{{214758345, 135, 201869784, 1144659402, 90}}},
    };
    int i = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Open(k.meals);
        k.edit(i);
        EXPECT_EQ(View(i).MealTotal(0), k.meal);
        // With the oil cleared, the day's fat stays at -2147385346 + 135 = -2147385211 while its
        // weight falls back to 150. With the oil pasted, the fat stays at 135 while the weight
        // grows by 3277 * 65535 = 214758195.
        EXPECT_EQ(View(i).DayTotal(), k.day);
        ++i;
    }
    // The file is shared by the whole process, so it is closed to keep the pie out of later tests.
    theUserFoodFile.Close();
}

// An application that counts the About command, to show that the view passes it on.
class RecordingApp : public CWinApp {
public:
    RecordingApp() {
        OnCommand(ID_APP_ABOUT, [this](unsigned) { ++aboutCount; });
    }
    int aboutCount = 0;
};

TEST_F(MealEditing, AboutGoesToTheApplication) {
    // Nothing hands app to the view; constructing it is enough for the command to reach it, so it
    // must exist before the command is sent.
    RecordingApp app;
    Open();
    EXPECT_TRUE(View().OnCmdMsg(ID_APP_ABOUT, nullptr));
    EXPECT_EQ(app.aboutCount, 1);
}

} // namespace
