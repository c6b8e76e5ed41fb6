// The nutrient columns of every CSV form: the header names each channel by its key, in
// channel order, and the figures under a key are that channel's.

#include "model/NutrientInfo.h"
#include "report/AnalysisCsv.h"
#include "report/DaySummaryCsv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kMenhadenOil = 128; // per 100 g: 1000, 336, 217 dg, 521 mg

std::vector<std::string> Lines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The comma-separated fields of a line that quotes none.
std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

TEST(NutrientCsv, EachKeyHeadsItsChannelsFigures) {
    // The keys a spreadsheet reads, in the order the figures of each case are written.
    const char* const keys[] = {"weight_g", "total_fat_dg", "sat_fat_dg", "omega3_dg",
                                "cholesterol_mg"};
    ASSERT_EQ(std::size(keys), std::size(g_nutrientInfo));
    DayMeals day;
    day[2] = {{kMenhadenOil, 33}};
    struct Case {
        const char* form;
        std::string csv;
        std::size_t leading;              // the fields before the nutrients
        std::size_t line;                 // the record checked
        std::vector<std::string> figures; // in the order of keys
    };
    const Case cases[] = {
        // The first two meals' Total lines, then LUNCH's entry.
        {"--csv",
         FormatAnalysisCsv(BuildNutrientAnalysis(day)),
         6,
         3,
         {"33", "330", "110", "71", "171"}},
        {"--foods", FormatFoodsCsv(), 3, 1 + kMenhadenOil, {"100", "1000", "336", "217", "521"}},
        {"--summary --csv",
         FormatSummaryCsv({SummariseDay("monday.lpk", day)}),
         2,
         1,
         {"33", "330", "110", "71", "171"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.form);
        const std::vector<std::string> lines = Lines(k.csv);
        ASSERT_GT(lines.size(), k.line);
        const std::vector<std::string> header = Fields(lines[0]);
        ASSERT_EQ(header.size(), k.leading + std::size(g_nutrientInfo));
        // The table's keys, in the table's order, end the header.
        for (const NutrientInfo& nutrient : g_nutrientInfo)
            EXPECT_EQ(header[k.leading + static_cast<std::size_t>(nutrient.channel)],
                      nutrient.csvKey);
        const std::vector<std::string> record = Fields(lines[k.line]);
        ASSERT_EQ(record.size(), header.size()) << lines[k.line];
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            SCOPED_TRACE(keys[i]);
            const auto at = std::find(header.begin(), header.end(), keys[i]);
            ASSERT_NE(at, header.end());
            EXPECT_EQ(record[static_cast<std::size_t>(at - header.begin())], k.figures[i]);
        }
    }
}

} // namespace
