// Each item of the find and sort menus, chosen by the name it shows, acts on the nutrient
// of that name: its command maps back to its channel.

#include "tests/support/FakeModalUi.h"
#include "tests/view/DayWindows.h"

#include "res/ResourceIds.h"
#include "view/BitmapButton.h"
#include "view/ValuePopup.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

constexpr int BREAKFAST = 0;
constexpr int FISH_OILS = 3;

TEST(NutrientMenu, EachFindItemFindsTheEntryHighestInItsNutrient) {
    // Per 100 g: cod liver oil 1000, 176, 192 dg, 570 mg; butter 811, 505, 12 dg, 219 mg;
    // linseed oil 1000, 94, 533 dg, 0 mg; egg yolk 329, 99, 1 dg, 1281 mg. So each entry
    // is the highest in one nutrient.
    std::array<CMeal, NUM_MEALS> meals;
    meals[BREAKFAST] = {{126, 100}, {149, 100}, {154, 50}, {148, 100}};
    FakeModalUi ui;
    DayWindows windows;
    CTavView& view = windows.Open(meals);
    const ViewControls c(view);
    struct Case {
        const char* item;
        int entry;
    };
    const Case cases[] = {
        {"Total fat", 0}, {"Saturated fat", 1}, {"Omega-3", 2}, {"Cholesterol", 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        c.entryList->SetCurSel(-1);
        ui.AnswerPopup(QString::fromLatin1(k.item));
        view.OnCmdMsg(ID_FIND_HIGHEST, nullptr);
        EXPECT_EQ(c.mealCombo->currentIndex(), BREAKFAST);
        EXPECT_EQ(c.entryList->GetCurSel(), k.entry);
    }
}

TEST(NutrientMenu, EachSortItemShowsItsNutrientsValueAndUnit) {
    FakeModalUi ui;
    DayWindows windows;
    CTavView& view = windows.Open();
    ViewControls c(view);
    c.Choose(c.groupCombo, FISH_OILS);
    struct Case {
        const char* item;
        QStringList value; // of cod liver oil
    };
    const Case cases[] = {
        {"Total fat", {"Total fat:", "1000 dg"}},
        {"Saturated fat", {"Saturated fat:", "176 dg"}},
        {"Omega-3", {"Omega-3:", "192 dg"}},
        {"Cholesterol", {"Cholesterol:", "570 mg"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        ui.AnswerPopup(QString::fromLatin1(k.item));
        c.Click(c.sortDownButton);
        c.ClickItem(c.foodList, ViewControls::FindItem(c.foodList, "Cod liver oil"));
        const auto* popup = view.findChild<CValuePopup*>();
        ASSERT_TRUE(popup && popup->isVisible());
        EXPECT_EQ(popup->Lines(), k.value);
    }
}

} // namespace
