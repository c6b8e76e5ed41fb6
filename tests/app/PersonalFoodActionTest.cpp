#include "tests/app/StartedApp.h"

#include "model/DayFile.h"
#include "model/FoodDatabase.h"
#include "model/UserFoodFile.h"
#include "view/FoodListBox.h"
#include "view/TavView.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr std::uint16_t TROUT = NUM_BUILTIN_FOODS;
constexpr std::uint16_t PERCH = NUM_BUILTIN_FOODS + 1;
constexpr int LUNCH = 1;

CNutrients Vec(std::int32_t w, std::int32_t f, std::int32_t s, std::int32_t o, std::int32_t c) {
    CNutrients v;
    v.m_lValue = {w, f, s, o, c};
    return v;
}

void WritePersonalFile(const std::string& bytes) {
    std::ofstream("userfood.txt", std::ios::binary | std::ios::trunc) << bytes;
}

class PersonalFoodActions : public ::testing::Test {
protected:
    void SetUp() override {
        WritePersonalFile("\"Trout\",150,66\n\"Perch\",100,9\n");
        theUserFoodFile.Open("userfood.txt");
    }
    void TearDown() override {
        theUserFoodFile.Close();
        std::remove("userfood.txt");
    }
};

// The program reads the personal food file again at the start of each action: an edit made
// between two actions shows at the second, and an action reads the file once, however many
// of its foods it looks up.
TEST_F(PersonalFoodActions, AnEditShowsAtTheNextActionWhichReadsTheFileOnce) {
    DayMeals meals;
    meals[0] = {{TROUT, 150}, {PERCH, 100}};
    for (int i = 0; i < 1000; ++i)
        meals[LUNCH].push_back({PERCH, 10});
    const std::string path = DayFile("personal.lpk");
    ASSERT_TRUE(SaveDayFile(path, meals).ok());
    StartedApp s({QString::fromStdString(path)});
    ASSERT_TRUE(s.started);
    CTavView* view = CTavView::ActiveView();
    ASSERT_NE(view, nullptr);
    auto* entries = view->findChild<CFoodListBox*>("entryList");
    auto* mealCombo = view->findChild<QComboBox*>("mealCombo");
    const auto select = [&](int row) {
        entries->SetCurSel(row);
        emit entries->SelChange();
    };
    const auto chooseMeal = [&](int meal) {
        mealCombo->setCurrentIndex(meal);
        emit mealCombo->activated(meal);
    };
    select(0);
    EXPECT_EQ(view->Current(), Vec(150, 66, 0, 0, 0));

    WritePersonalFile("\"Trout, smoked\",150,99,1\n\"Perch\",50,9\n");
    const CUserFoodFile::FileCalls before = theUserFoodFile.Calls();
    chooseMeal(LUNCH); // 1000 entries of perch named anew, in one action
    EXPECT_EQ(theUserFoodFile.Calls().texts, before.texts + 1);
    EXPECT_LE(theUserFoodFile.Calls().stamps, before.stamps + 2);
    ASSERT_EQ(entries->GetCount(), 1000);
    select(999);
    EXPECT_EQ(view->Current(), Vec(10, 1, 0, 0, 0));

    chooseMeal(0);
    EXPECT_EQ(entries->GetText(0), std::to_string(TROUT) + ";Trout, smoked");
    select(0);
    EXPECT_EQ(view->Current(), Vec(150, 99, 1, 0, 0));
    // Nothing changed since: the actions only looked at the file's stamp.
    EXPECT_EQ(theUserFoodFile.Calls().texts, before.texts + 1);
}

} // namespace
