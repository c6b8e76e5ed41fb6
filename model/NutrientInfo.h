#pragma once

#include "model/Nutrients.h"
#include "res/ResourceIds.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

// What the program shows and writes of each nutrient channel. Every list of channels
// (the band's rows, the report's columns and headings, the CSV headers, the chart's
// chooser, the find and sort menus) is this table, in channel order; a new channel is a
// row here, its four strings in the string table and its column in the food table.
struct NutrientInfo {
    NutrientChannel channel;
    unsigned nameId;         // "Total fat": the band's row, the menus, the chart, headings
    unsigned abbrId;         // "TFat": a heading where the name is too wide for its column
    unsigned unitNameId;     // "decigram (.1g)": the band's unit column, headings
    unsigned unitAbbrId;     // "dg": the sorted list's value, narrow headings
    std::string_view csvKey; // "total_fat_dg": the channel's column in every CSV form
    bool bRanked;            // offered by the find and sort menus
};

namespace nutrient_info_detail {

// A channel's four strings stand at the same place c in the four runs of the string
// table, one string per channel each.
constexpr NutrientInfo Channel(NutrientChannel c, std::string_view csvKey, bool bRanked) {
    const auto n = static_cast<unsigned>(c);
    return {c,
            IDS_NUTRIENT_NAME_BASE + n,
            IDS_NUTRIENT_ABBR_BASE + n,
            IDS_UNIT_NAME_BASE + n,
            IDS_UNIT_ABBR_BASE + n,
            csvKey,
            bRanked};
}

} // namespace nutrient_info_detail

// The find and sort menus rank foods by what they hold, never by their weight.
inline constexpr NutrientInfo g_nutrientInfo[] = {
    nutrient_info_detail::Channel(NUT_WEIGHT, "weight_g", false),
    nutrient_info_detail::Channel(NUT_TOTAL_FAT, "total_fat_dg", true),
    nutrient_info_detail::Channel(NUT_SAT_FAT, "sat_fat_dg", true),
    nutrient_info_detail::Channel(NUT_OMEGA3, "omega3_dg", true),
    nutrient_info_detail::Channel(NUT_CHOLESTEROL, "cholesterol_mg", true),
};

static_assert(std::size(g_nutrientInfo) == NUM_NUTRIENTS, "one row per nutrient channel");
static_assert(
    [] {
        for (int c = 0; c < NUM_NUTRIENTS; ++c)
            if (g_nutrientInfo[c].channel != c)
                return false;
        return true;
    }(),
    "row c describes channel c, so that a vector's index is the row's");
// Each run of strings has room for a string per channel before the next run starts.
static_assert(IDS_NUTRIENT_NAME_BASE + NUM_NUTRIENTS <= IDS_NUTRIENT_ABBR_BASE);
static_assert(IDS_NUTRIENT_ABBR_BASE + NUM_NUTRIENTS <= IDS_UNIT_NAME_BASE);
static_assert(IDS_UNIT_NAME_BASE + NUM_NUTRIENTS <= IDS_UNIT_ABBR_BASE);
static_assert(IDS_UNIT_ABBR_BASE + NUM_NUTRIENTS <= IDS_FOOD_BASE);

// The number of channels the find and sort menus offer.
inline constexpr int NUM_RANKED_NUTRIENTS = [] {
    int n = 0;
    for (const NutrientInfo& info : g_nutrientInfo)
        n += info.bRanked ? 1 : 0;
    return n;
}();

// The channels the find and sort menus offer, in channel order: item k of such a menu.
inline constexpr std::array<NutrientChannel, NUM_RANKED_NUTRIENTS> g_rankedNutrients = [] {
    std::array<NutrientChannel, NUM_RANKED_NUTRIENTS> ranked{};
    std::size_t k = 0;
    for (const NutrientInfo& info : g_nutrientInfo)
        if (info.bRanked)
            ranked[k++] = info.channel;
    return ranked;
}();
