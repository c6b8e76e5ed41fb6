// The built-in food table: the bounds every row keeps, the rows whose values are
// given exactly, and orderings that a food mapped to the wrong data would break.
#include "model/FoodDatabase.h"
#include "model/FoodName.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Row = std::array<std::uint16_t, NUM_NUTRIENTS>;

// Copies a row out of the table, so that two rows can be compared with == and printed whole when
// they differ. The index isn't checked here: the callers keep it below NUM_BUILTIN_FOODS.
Row RowOf(unsigned nFood) {
    Row row{};
    for (int c = 0; c < NUM_NUTRIENTS; ++c)
        row[c] = g_foodTable[nFood][c];
    return row;
}

std::string Trace(unsigned nFood, const char* name) {
    return "food " + std::to_string(nFood) + " " + name;
}

constexpr unsigned EGG_YOLK = 148;
constexpr unsigned LINSEED_OIL = 154;

// The fat columns are in tenths of a gram for the basis weight of 100 g, so 1000 means that the
// whole food is fat. Saturated fat and omega-3 are parts of the total, and each is held against it
// on its own, not their sum.
TEST(FoodTable, EveryRowHasTheBasisWeightAndFatWithinBounds) {
    for (unsigned nFood = 0; nFood < NUM_BUILTIN_FOODS; ++nFood) {
        SCOPED_TRACE("food " + std::to_string(nFood));
        const Row row = RowOf(nFood);
        EXPECT_EQ(row[NUT_WEIGHT], 100);
        EXPECT_LE(row[NUT_TOTAL_FAT], 1000);
        EXPECT_LE(row[NUT_SAT_FAT], row[NUT_TOTAL_FAT]);
        EXPECT_LE(row[NUT_OMEGA3], row[NUT_TOTAL_FAT]);
    }
}

// The fields of each line of a tab-separated text.
std::vector<std::vector<std::string>> TabSeparated(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    // A last line without a line feed still counts, and a final line feed adds no empty line.
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream fieldsIn(line);
        // Two tabs in a row give an empty field, but a tab at the end of a line gives none after
        // it, and an empty line gives no fields. The check of the field count in the test notices
        // both.
        for (std::string field; std::getline(fieldsIn, field, '\t');)
            fields.push_back(field);
        lines.push_back(fields);
    }
    return lines;
}

// The name a built-in food's list shows, without the blank before its basis.
std::string NameOf(unsigned nFood) {
    // The parts are views into the text, so it is kept in a variable until the name has been
    // copied out.
    const std::string text = GetFoodName(nFood);
    std::string name(SplitFoodName(text).name);
    if (name.ends_with(' '))
        name.pop_back();
    return name;
}

// tools/fixed_food_rows.tsv gives the rows the food table's generator writes exactly as they
// stand; read as the generator reads it, so that the file and the table cannot part.
TEST(FoodTable, GivenRowsHoldTheValuesOfTheFileThatGivesThem) {
    const std::vector<std::vector<std::string>> lines =
        TabSeparated(testfiles::ReadFile(TAV_FIXED_FOOD_ROWS));
    // Fatal, because lines[0] is read next and a file with just a header would compare no row at
    // all.
    ASSERT_GT(lines.size(), 1u) << "no rows in " << TAV_FIXED_FOOD_ROWS;
    EXPECT_EQ(lines[0],
              (std::vector<std::string>{"food_index", "food_name", "weight", "total_fat_dg",
                                        "saturated_fat_dg", "omega3_dg", "cholesterol_mg"}));
    std::set<unsigned> given;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string>& fields = lines[i];
        SCOPED_TRACE("line " + std::to_string(i + 1));
        // The index and the name stand before the nutrients, which makes seven fields; the reads
        // up to fields[2 + c] depend on this.
        ASSERT_EQ(fields.size(), 2u + NUM_NUTRIENTS);
        const unsigned nFood = static_cast<unsigned>(std::stoul(fields[0]));
        // Has to come before the lookups by nFood, which would run past the table.
        ASSERT_LT(nFood, NUM_BUILTIN_FOODS);
        // insert gives false for an index already seen, so a repeated row is noticed even if both
        // copies match the table.
        EXPECT_TRUE(given.insert(nFood).second) << "food " << nFood << " given twice";
        EXPECT_EQ(NameOf(nFood), fields[1]);
        Row row{};
        for (int c = 0; c < NUM_NUTRIENTS; ++c)
            row[c] = static_cast<std::uint16_t>(std::stoul(fields[2 + c]));
        EXPECT_EQ(RowOf(nFood), row) << Trace(nFood, fields[1].c_str());
    }
}

TEST(FoodTable, PureOilsAreAllFat) {
    struct Case {
        unsigned nFood;
        const char* name;
    };
    const Case cases[] = {
        {126, "Cod liver oil"},  {127, "Herring oil"},   {128, "Menhaden oil"},
        {129, "MaxEPA"},         {130, "Salmon oil"},    {154, "Linseed oil"},
        {165, "Rapeseed oil"},   {166, "Rice bran oil"}, {182, "Soybean oil"},
        {187, "Tomatoseed oil"}, {188, "Walnut oil"},    {189, "Wheat germ oil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Trace(c.nFood, c.name));
        EXPECT_EQ(g_foodTable[c.nFood][NUT_TOTAL_FAT], 1000);
    }
}

// Strictly larger than each channel of the other foods, whatever their units. As pure oils hold
// 1000 of fat, the yolk's cholesterol must be above 1000. The yolk's own other channels aren't
// compared.
TEST(FoodTable, EggYolkHoldsTheLargestValueOfTheTable) {
    const std::uint16_t nYolk = g_foodTable[EGG_YOLK][NUT_CHOLESTEROL];
    for (unsigned nFood = 0; nFood < NUM_BUILTIN_FOODS; ++nFood) {
        if (nFood == EGG_YOLK)
            continue;
        SCOPED_TRACE("food " + std::to_string(nFood));
        for (int c = 0; c < NUM_NUTRIENTS; ++c)
            EXPECT_LT(g_foodTable[nFood][c], nYolk) << "channel " << c;
    }
}

// A tie fails too, so another food given this row's data by mistake would show.
TEST(FoodTable, LinseedOilHoldsTheMostOmega3) {
    for (unsigned nFood = 0; nFood < NUM_BUILTIN_FOODS; ++nFood) {
        if (nFood == LINSEED_OIL)
            continue;
        SCOPED_TRACE("food " + std::to_string(nFood));
        EXPECT_LT(g_foodTable[nFood][NUT_OMEGA3], g_foodTable[LINSEED_OIL][NUT_OMEGA3]);
    }
}

// In tenths of a gram, 100 is 10 g in 100 g of oil.
TEST(FoodTable, FishOilsHoldAtLeastATenthOmega3) {
    for (unsigned nFood = 126; nFood <= 130; ++nFood) {
        SCOPED_TRACE("food " + std::to_string(nFood));
        EXPECT_GE(g_foodTable[nFood][NUT_OMEGA3], 100);
    }
}

// The ranges include both ends. Foods between two ranges, such as 164 or 185, are not checked
// here.
TEST(FoodTable, PlantFoodsHoldNoCholesterol) {
    struct Case {
        const char* name;
        unsigned nFirst;
        unsigned nLast;
    };
    const Case cases[] = {
        {"cereal grains", 137, 143},
        {"margarines", 155, 163},
        {"rapeseed and rice bran oils", 165, 166},
        {"soybean oils", 182, 184},
        {"tomatoseed, walnut and wheat germ oils", 187, 189},
        {"fruits", 190, 192},
        {"legumes", 196, 202},
        {"nuts and seeds", 203, 209},
        {"vegetables", 222, 233},
    };
    for (const auto& c : cases) {
        for (unsigned nFood = c.nFirst; nFood <= c.nLast; ++nFood) {
            SCOPED_TRACE(Trace(nFood, c.name));
            EXPECT_EQ(g_foodTable[nFood][NUT_CHOLESTEROL], 0);
        }
    }
}

// The leaner food comes first in a pair, whatever the order of the indices: milk is 147 and heavy
// cream 146. The last two pairs share food 218 and so order light meat, dark meat and skin.
TEST(FoodTable, FatterCutsHoldMoreFat) {
    struct Case {
        const char* name;
        unsigned nLeaner;
        unsigned nFatter;
    };
    const Case cases[] = {
        {"cod, herring", 10, 30},
        {"T-bone lean only, lean and fat", 135, 136},
        {"beef round, separable beef fat", 133, 134},
        {"milk, heavy cream", 147, 146},
        {"pork ham, separable pork fat", 213, 216},
        {"chicken light meat, dark meat", 219, 218},
        {"chicken dark meat, skin", 218, 220},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(g_foodTable[c.nLeaner][NUT_TOTAL_FAT], g_foodTable[c.nFatter][NUT_TOTAL_FAT]);
    }
}

} // namespace
