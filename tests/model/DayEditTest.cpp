#include "model/DayEdit.h"
#include "model/FoodDatabase.h"
#include "model/TavDoc.h"
#include "model/UserFoodFile.h"
#include "tests/model/NutrientValues.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using DayEditing = testfiles::FolderTest;

constexpr std::uint16_t COD = 10;
constexpr std::uint16_t HERRING = 30;
constexpr std::uint16_t SALMON = 53;
constexpr std::uint16_t BUTTER = 149;
constexpr std::uint16_t LINSEED_OIL = 154; // 1000 dg of fat per 100 g
constexpr std::uint16_t PIE = 234;         // the personal file's first food
constexpr std::uint16_t GONE = 60000;      // beyond the personal file: a deleted food

// 3277 entries of 65535 g of linseed oil hold 2147581950 dg of fat, past the 32-bit range:
// their sum's fat wraps to -2147385346.
CMeal WrappingOil() {
    return CMeal(3277, CFood{LINSEED_OIL, 65535});
}
const CNutrients WRAPPING_OIL_BUT_FAT = Vec(214758195, 0, 201869754, 1144659377, 0);

// The personal file's one line: "Pie", 100 g holding `fat` dg of fat. Each case starts with
// 40 dg.
std::string PieLine(int fat) {
    return "\"Pie\",100," + std::to_string(fat) + ",10,5,20\n";
}

CRunningTotals Recomputed(const DayMeals& meals) {
    CRunningTotals totals;
    totals.Recalc(meals);
    return totals;
}

void ExpectTotals(const CRunningTotals& totals, const CRunningTotals& expected) {
    EXPECT_EQ(totals.MealTotals(), expected.MealTotals());
    EXPECT_EQ(totals.DayTotal(), expected.DayTotal());
}

bool SameTotals(const CRunningTotals& a, const CRunningTotals& b) {
    return a.MealTotals() == b.MealTotals() && a.DayTotal() == b.DayTotal();
}

// A step of a case: an edit of the day, or new contents of the personal food file.
struct PersonalFile {
    std::string text;
};
using Step = std::variant<DayEdit, PersonalFile>;

// The totals a case ends with where the running rule and a fresh sum differ.
struct RuleTotals {
    std::array<CNutrients, NUM_MEALS> meals;
    CNutrients day;
};

struct Case {
    const char* name;
    DayMeals start;
    std::vector<Step> steps;
    DayMeals meals; // what the day holds after the steps
    // Unset: after every step the totals are those summed afresh from the meals. Set: the
    // totals after the last step, which a fresh sum does not give.
    std::optional<RuleTotals> rule = std::nullopt;
};

DayMeals Day(std::initializer_list<std::pair<int, CMeal>> meals) {
    DayMeals day;
    for (const auto& [meal, entries] : meals)
        day[meal] = entries;
    return day;
}

TEST_F(DayEditing, EveryEditKeepsTheMealsTheTotalsAndTheModifiedFlagTogether) {
    using namespace dayedit;
    const CNutrients herring100 = GetFoodNutrients(HERRING, 100);
    const CNutrients none{};
    const Case cases[] = {
        {"eating appends the food at its basis amount",
         {},
         {Eat{0, SALMON}, Eat{2, COD}, Eat{0, HERRING}},
         Day({{0, {{SALMON, 100}, {HERRING, 100}}}, {2, {{COD, 100}}}})},
        {"an amount set, then set again",
         Day({{0, {{HERRING, 100}, {COD, 100}}}}),
         {SetAmount{0, 0, 25, herring100}, SetAmount{0, 0, 150, GetFoodNutrients(HERRING, 25)}},
         Day({{0, {{HERRING, 150}, {COD, 100}}}})},
        {"an entry deleted from the middle",
         Day({{0, {{HERRING, 150}, {COD, 100}, {SALMON, 50}}}}),
         {DeleteEntry{0, 1}},
         Day({{0, {{HERRING, 150}, {SALMON, 50}}}})},
        {"a meal cleared leaves the others",
         Day({{0, {{HERRING, 150}}}, {4, {{COD, 100}, {BUTTER, 10}}}}),
         {ClearMeal{4}},
         Day({{0, {{HERRING, 150}}}})},
        {"blocks inserted at the start, in the middle and at the end",
         Day({{1, {{HERRING, 150}, {COD, 100}}}}),
         {InsertEntries{1, 1, {{SALMON, 30}, {BUTTER, 10}}}, InsertEntries{1, 0, {{COD, 5}}},
          InsertEntries{1, 5, {{HERRING, 1}}}},
         Day({{1,
               {{COD, 5}, {HERRING, 150}, {SALMON, 30}, {BUTTER, 10}, {COD, 100}, {HERRING, 1}}}})},
        {"a meal replaced, and an empty one filled",
         Day({{3, {{HERRING, 150}, {COD, 100}}}}),
         {ReplaceMeal{3, {{BUTTER, 20}}}, ReplaceMeal{5, {{SALMON, 100}, {COD, 40}}}},
         Day({{3, {{BUTTER, 20}}}, {5, {{SALMON, 100}, {COD, 40}}}})},
        {"edits across every meal",
         {},
         {Eat{5, BUTTER}, Eat{0, HERRING}, InsertEntries{2, 0, {{COD, 100}, {SALMON, 150}}},
          SetAmount{5, 0, 10, GetFoodNutrients(BUTTER, 100)}, DeleteEntry{2, 0}, Eat{2, COD},
          ClearMeal{0}, ReplaceMeal{4, {{HERRING, 65535}}}, Eat{1, SALMON}, Eat{3, COD}},
         Day({{1, {{SALMON, 100}}},
              {2, {{SALMON, 150}, {COD, 100}}},
              {3, {{COD, 100}}},
              {4, {{HERRING, 65535}}},
              {5, {{BUTTER, 10}}}})},
        {"a personal food eaten, and one the file does not hold (1 g)",
         {},
         {Eat{0, PIE}, Eat{0, GONE}, DeleteEntry{0, 0}, Eat{0, PIE}},
         Day({{0, {{GONE, 1}, {PIE, 100}}}})},
        // The entry counted for its old values: they are what the amount takes away.
        {"an amount set after the personal food changed in its file",
         {},
         {Eat{0, PIE}, PersonalFile{PieLine(100)}, SetAmount{0, 0, 50, Vec(100, 40, 10, 5, 20)}},
         Day({{0, {{PIE, 50}}}})},
        {"a block whose fat sums to less than the 32-bit range",
         {},
         {InsertEntries{0, 0, CMeal(3276, CFood{LINSEED_OIL, 65535})}, Eat{1, HERRING}},
         Day({{0, CMeal(3276, CFood{LINSEED_OIL, 65535})}, {1, {{HERRING, 100}}}})},

        // Where the running rule and a fresh sum differ. A channel whose sum wrapped
        // negative is passed over when the sum is added or taken away as one vector.
        {"a meal whose fat wrapped is cleared: the day keeps that fat",
         Day({{0, WrappingOil()}, {1, {{HERRING, 150}}}}),
         {ClearMeal{0}},
         Day({{1, {{HERRING, 150}}}}),
         RuleTotals{{none, Vec(150, 135, 30, 25, 90)}, Vec(150, -2147385211, 30, 25, 90)}},
        {"a pasted block whose fat wrapped adds no fat",
         Day({{1, {{HERRING, 150}}}}),
         {InsertEntries{0, 0, WrappingOil()}},
         Day({{0, WrappingOil()}, {1, {{HERRING, 150}}}}),
         RuleTotals{{WRAPPING_OIL_BUT_FAT, Vec(150, 135, 30, 25, 90)},
                    Vec(214758345, 135, 201869784, 1144659402, 90)}},
        {"a meal replaced by a block whose fat wrapped gains no fat",
         Day({{0, {{COD, 100}}}}),
         {ReplaceMeal{0, WrappingOil()}},
         Day({{0, WrappingOil()}}),
         RuleTotals{{WRAPPING_OIL_BUT_FAT}, WRAPPING_OIL_BUT_FAT}},
        // An entry takes away what it holds now: 100 dg of fat, where it added 40. The meal
        // is left at -60, which clearing it takes nothing of from the day.
        {"a personal food changed in its file, deleted, and its meal cleared",
         {},
         {Eat{0, PIE}, PersonalFile{PieLine(100)}, DeleteEntry{0, 0}, ClearMeal{0}},
         {},
         RuleTotals{{}, Vec(0, -60, 0, 0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testfiles::WriteFile("userfood.txt", PieLine(40));
        theUserFoodFile.Open("userfood.txt");
        CTavDoc doc;
        doc.SetMeals(c.start);
        EXPECT_FALSE(doc.IsModified());
        ExpectTotals(doc.Totals(), Recomputed(c.start));
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            if (const auto* file = std::get_if<PersonalFile>(&c.steps[i])) {
                testfiles::WriteFile("userfood.txt", file->text);
                // The next action of the user finds the change.
                theUserFoodFile.CheckForChanges();
                continue;
            }
            doc.Apply(std::get<DayEdit>(c.steps[i]));
            EXPECT_TRUE(doc.IsModified());
            if (!c.rule)
                ExpectTotals(doc.Totals(), Recomputed(doc.Meals()));
        }
        EXPECT_EQ(doc.Meals(), c.meals);
        if (c.rule) {
            EXPECT_EQ(doc.Totals().MealTotals(), c.rule->meals);
            EXPECT_EQ(doc.Totals().DayTotal(), c.rule->day);
            EXPECT_FALSE(SameTotals(doc.Totals(), Recomputed(doc.Meals())));
        }
        theUserFoodFile.Close();
    }
}

TEST_F(DayEditing, AnEditReturnsTheNutrientsItAddedForItsEntry) {
    using namespace dayedit;
    CTavDoc doc;
    doc.SetMeals(Day({{0, {{HERRING, 150}}}}));
    EXPECT_EQ(doc.Apply(Eat{0, SALMON}), GetFoodNutrients(SALMON, 100));
    EXPECT_EQ(doc.Apply(SetAmount{0, 0, 25, GetFoodNutrients(HERRING, 150)}),
              GetFoodNutrients(HERRING, 25));
    const DayEdit others[] = {DeleteEntry{0, 1}, InsertEntries{0, 0, {{COD, 100}}},
                              ReplaceMeal{2, {{COD, 100}}}, ClearMeal{0}};
    for (const DayEdit& edit : others)
        EXPECT_EQ(doc.Apply(edit), CNutrients());
}

// Reading a day, from its file or from meals given whole, computes its totals afresh and is
// no edit; saving and reading clear the modified flag, every edit sets it, also one that
// leaves the meals as they were.
TEST_F(DayEditing, ReadingADayComputesItsTotalsAndOnlyEditsMarkIt) {
    using namespace dayedit;
    testfiles::WriteFile("cut.lpk", std::vector<std::uint8_t>{1, 0});
    CTavDoc doc;
    struct Step {
        const char* name;
        std::function<void()> action;
        bool modified;
        bool summedAfresh; // the totals are then those a fresh sum of the meals gives
    };
    // Clearing the meal of wrapping oil leaves the day's total apart from a fresh sum, so
    // that each reading after it shows whether it summed the day afresh.
    const Step steps[] = {
        {"a new day", [&] { EXPECT_TRUE(doc.OnNewDocument()); }, false, true},
        {"meals given whole",
         [&] {
             doc.SetMeals(Day({{0, WrappingOil()}, {1, {{COD, 100}}}}));
         },
         false, true},
        {"the meal of oil cleared", [&] { doc.Apply(ClearMeal{0}); }, true, false},
        {"saved", [&] { ASSERT_TRUE(doc.OnSaveDocument("day.lpk").ok()); }, false, false},
        {"an amount set to the one it had",
         [&] {
             doc.Apply(SetAmount{1, 0, 100, GetFoodNutrients(COD, 100)});
         },
         true, false},
        {"a damaged file not read",
         [&] {
             const CRunningTotals before = doc.Totals();
             EXPECT_FALSE(doc.OnOpenDocument("cut.lpk").ok());
             ExpectTotals(doc.Totals(), before);
         },
         true, false},
        {"the saved file read", [&] { ASSERT_TRUE(doc.OnOpenDocument("day.lpk").ok()); }, false,
         true},
        {"meals given whole to a modified day",
         [&] {
             doc.Apply(ClearMeal{5});
             doc.SetMeals(Day({{0, WrappingOil()}, {2, {{SALMON, 100}}}}));
         },
         true, true},
        {"a new day again", [&] { EXPECT_TRUE(doc.OnNewDocument()); }, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.action();
        EXPECT_EQ(doc.IsModified(), s.modified);
        EXPECT_EQ(SameTotals(doc.Totals(), Recomputed(doc.Meals())), s.summedAfresh);
    }
    EXPECT_EQ(doc.Meals(), DayMeals{});
}

} // namespace
