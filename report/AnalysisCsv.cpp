/*
 * Builds two CSV tables, one of a day's analysis and one of the food list. Both put their own
 * leading fields first and let AppendValues add the nutrient figures, which follow the same table
 * as the header's keys. A row therefore needs exactly as many leading fields as its header names,
 * or its figures land under the wrong keys.
 */
#include "report/AnalysisCsv.h"

#include "model/FoodDatabase.h"
#include "model/NutrientInfo.h"
#include "model/UserFoodFile.h"
#include "report/Csv.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <vector>

namespace {

// Machine-readable figures: plain integers, and the fields of the header name their units.
void AppendValues(std::vector<std::string>& fields, const CNutrients& values) {
    for (const NutrientInfo& nutrient : g_nutrientInfo)
        fields.push_back(std::to_string(values[nutrient.channel]));
}

// Each group covers a half-open range: first index 10 with count 5 takes foods 10 to 14. A food
// outside every range, such as a personal one, gets an empty group field.
std::string GroupName(unsigned nFood) {
    for (int g = 0; g < NUM_FOOD_GROUPS; ++g) {
        const FoodGroup& group = g_foodGroups[g];
        if (nFood >= static_cast<unsigned>(group.nFirst) &&
            nFood < static_cast<unsigned>(group.nFirst + group.nCount))
            return res::LoadString(IDS_GROUP_BASE + g);
    }
    return {};
}

} // namespace

std::string FormatAnalysisCsv(const NutrientAnalysis& analysis) {
    std::string csv =
        NutrientCsvHeader({"meal", "entry", "food_index", "name", "amount_g", "portion"});
    for (const AnalysisMeal& meal : analysis.meals) {
        int position = 0;
        for (const AnalysisEntry& entry : meal.entries) {
            // Elements of a braced list are evaluated in order, and the increment comes before the
            // conversion, so entries count from 1 and start again with each meal.
            std::vector<std::string> fields = {
                meal.name,  std::to_string(++position),    std::to_string(entry.nFood),
                entry.name, std::to_string(entry.nAmount), entry.portionText};
            AppendValues(fields, entry.nutrients);
            csv += CsvRecord(fields);
        }
        // The label stands in the entry column; the four empty fields keep the totals under their
        // nutrient keys.
        std::vector<std::string> fields = {
            meal.name, res::LoadString(IDS_MEAL_TOTAL_LABEL), "", "", "", ""};
        AppendValues(fields, meal.total);
        csv += CsvRecord(fields);
    }
    std::vector<std::string> fields = {res::LoadString(IDS_DAY_TOTAL_LABEL), "", "", "", "", ""};
    AppendValues(fields, analysis.dayTotal);
    csv += CsvRecord(fields);
    return csv;
}

std::string FormatFoodsCsv() {
    std::string csv = NutrientCsvHeader({"index", "group", "name"});
    // Personal foods are numbered straight after the built-in ones, so one index runs through
    // both.
    const unsigned count = NUM_BUILTIN_FOODS + theUserFoodFile.GetCount();
    for (unsigned nFood = 0; nFood < count; ++nFood) {
        std::vector<std::string> fields = {std::to_string(nFood), GroupName(nFood),
                                           FoodDisplayName(nFood)};
        AppendValues(fields, GetFoodNutrients(nFood, 0));
        csv += CsvRecord(fields);
    }
    return csv;
}
