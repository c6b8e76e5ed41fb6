#include "model/NutrientInfo.h"
#include "res/StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

TEST(NutrientInfo, EveryChannelsStringsStandInTheStringTable) {
    for (const NutrientInfo& nutrient : g_nutrientInfo) {
        SCOPED_TRACE(nutrient.channel);
        for (const unsigned id :
             {nutrient.nameId, nutrient.abbrId, nutrient.unitNameId, nutrient.unitAbbrId}) {
            const auto text = res::FindString(id);
            ASSERT_TRUE(text.has_value()) << id;
            EXPECT_FALSE(text->empty()) << id;
        }
    }
}

// The band, the menus and the chart tell the channels apart by name, the narrow headings by
// their short names, a spreadsheet by the key.
TEST(NutrientInfo, NamesShortNamesAndKeysTellTheChannelsApart) {
    std::set<std::string> names;
    std::set<std::string> abbreviations;
    std::set<std::string_view> keys;
    for (const NutrientInfo& nutrient : g_nutrientInfo) {
        names.insert(res::LoadString(nutrient.nameId));
        abbreviations.insert(res::LoadString(nutrient.abbrId));
        keys.insert(nutrient.csvKey);
    }
    EXPECT_EQ(names.size(), std::size(g_nutrientInfo));
    EXPECT_EQ(abbreviations.size(), std::size(g_nutrientInfo));
    EXPECT_EQ(keys.size(), std::size(g_nutrientInfo));
}

// A key needs no quoting in a header and ends with the unit its figures are in, as the
// string table writes the unit ("total_fat_dg" for decigrams).
TEST(NutrientInfo, EachCsvKeyIsAPlainWordEndingInItsChannelsUnit) {
    for (const NutrientInfo& nutrient : g_nutrientInfo) {
        SCOPED_TRACE(nutrient.csvKey);
        EXPECT_TRUE(std::all_of(nutrient.csvKey.begin(), nutrient.csvKey.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        }));
        EXPECT_TRUE(nutrient.csvKey.ends_with('_' + res::LoadString(nutrient.unitAbbrId)));
    }
}

} // namespace
