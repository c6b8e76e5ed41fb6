/*
 * Builds a list of foods with their fat and cholesterol values from the CSV files of a FoodData
 * Central folder. The files are read in a fixed order because each pass needs what earlier ones
 * stored: nutrient ids and units, then the wanted categories, then the chosen foods, then their
 * amounts. The first failure stops the chain and is handed back in the result's error. Amounts are
 * kept in nanograms and rounded only at the end, when the values are made.
 */
#include "foods/FoodData.h"

#include "foods/CsvTable.h"
#include "foods/ImportedName.h"
#include "foods/NutrientAmount.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

// The amounts a food's values are made of.
enum Part { FAT, SATURATED, CHOLESTEROL, ALA, ALA_UNDIFFERENTIATED, EPA, DPA, DHA, NUM_PARTS };

// Ties a nutrient number to its part. The two ALA numbers have parts of their own because
// MakeValues prefers one to the other.
struct PartNumber {
    std::string_view number; // the nutrient number of nutrient.csv
    Part part;
};
constexpr PartNumber PART_NUMBERS[] = {
    {"204", FAT},
    {"606", SATURATED},
    {"601", CHOLESTEROL},
    {"851", ALA},
    {"619", ALA_UNDIFFERENTIATED},
    {"629", EPA},
    {"631", DPA},
    {"621", DHA},
};

// What the data sets' data_type calls the analysed samples and the purchases behind a food:
// rows of food.csv, but no foods to eat.
constexpr std::string_view NOT_FOODS[] = {"sample_food", "sub_sample_food", "market_acquisition",
                                          "agricultural_acquisition"};

// A row of nutrient.csv that is of use here. perUnit scales the amounts of food_nutrient.csv to
// nanograms, so that amounts given in different units can be added up.
struct Nutrient {
    std::int64_t id;
    Part part;
    Nanograms perUnit;
};

// What was read for one food. seen tells an amount of zero from one that was never given; a part
// not seen counts as zero in the sums.
struct Amounts {
    std::array<Nanograms, NUM_PARTS> amount{};
    std::array<bool, NUM_PARTS> seen{};
};

// Changes ASCII letters only, whatever the locale, and so leaves the bytes of UTF-8 characters
// whole. Accented capitals therefore do not match their small forms.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
    return lowered;
}

// The part a nutrient number stands for; numbers are written "204", some files "204.0".
std::optional<Part> PartOf(std::string_view number) {
    if (const std::size_t point = number.find('.'); point != std::string_view::npos) {
        // Only zeros may follow the point: "204.0" is cut to "204" and found, while "204.5" is no
        // known number.
        if (number.find_first_not_of('0', point + 1) != std::string_view::npos)
            return std::nullopt;
        number = number.substr(0, point);
    }
    for (const PartNumber& p : PART_NUMBERS) {
        if (p.number == number)
            return p.part;
    }
    return std::nullopt;
}

// Good for one Read(), which moves the result out. It keeps references to the folder and the
// filter, so both must outlive it.
class FoodDataReader {
public:
    FoodDataReader(const std::string& folder, const FoodDataFilter& filter)
        : m_folder(folder), m_filter(filter) {}

    FoodData Read() {
        if (ReadNutrients() && ReadCategories() && ReadFoods())
            ReadAmounts();
        // After a failure the foods gathered so far stay in the result, but their values are not
        // filled in.
        if (!m_data.error)
            MakeValues();
        // A member is not moved by a plain return; without std::move the whole list would be
        // copied.
        return std::move(m_data);
    }

private:
    std::string PathOf(const char* name) const {
        return (std::filesystem::path(m_folder) / name).string();
    }

    // Ends the reading with the table's failure, if it has one.
    bool Failed(const CsvTable& table) {
        // Copied out because the table ends with the method that reads it.
        if (table.Error())
            m_data.error = table.Error();
        return m_data.error.has_value();
    }

    // The whole number in `column` of the table's row, or a BadNumber failure.
    std::optional<std::int64_t> Number(CsvTable& table, std::size_t column, const char* name) {
        const auto value = ParseWholeNumber(table.Field(column));
        if (!value) {
            table.Fail({.problem = ImportProblem::BadNumber,
                        .column = name,
                        .text = std::string(table.Field(column))});
        }
        return value;
    }

    bool ReadNutrients() {
        CsvTable table(PathOf("nutrient.csv"));
        const auto id = table.Column("id");
        const auto number = table.Column("nutrient_nbr");
        const auto unit = table.Column("unit_name");
        // One check covers the three lookups above, and the columns may be dereferenced only after
        // it.
        if (Failed(table))
            return false;
        while (table.Next()) {
            const auto part = PartOf(table.Field(*number));
            if (!part)
                continue;
            // Parsed only for the nutrients in PART_NUMBERS, so an odd id or unit in another row
            // does not end the reading.
            const auto nutrientId = Number(table, *id, "id");
            if (!nutrientId)
                break;
            const auto perUnit = NanogramsPerUnit(table.Field(*unit));
            if (!perUnit) {
                // For BadUnit the column member carries the unit's text, and text the nutrient
                // number.
                table.Fail({.problem = ImportProblem::BadUnit,
                            .column = std::string(table.Field(*unit)),
                            .text = std::string(table.Field(*number))});
                break;
            }
            m_nutrients.push_back({*nutrientId, *part, *perUnit});
        }
        // The loop ends the same way at the end of the file and after a failure; the table's error
        // tells the two apart.
        return !Failed(table);
    }

    // Without wanted categories the file is not even opened, so a folder may lack it.
    bool ReadCategories() {
        if (m_filter.categories.empty())
            return true;
        const std::string path = PathOf("food_category.csv");
        CsvTable table(path);
        // Tested ahead of the column lookups, to report a missing file as NoCategoryFile and not
        // as the general MissingFile.
        if (table.Error() && table.Error()->problem == ImportProblem::MissingFile) {
            m_data.error = ImportError{.problem = ImportProblem::NoCategoryFile, .file = path};
            return false;
        }
        const auto id = table.Column("id");
        const auto description = table.Column("description");
        if (Failed(table))
            return false;
        // Stays in step with m_filter.categories, so an index found here also names the category
        // as the caller spelt it.
        std::vector<std::string> wanted;
        for (const std::string& category : m_filter.categories)
            wanted.push_back(Lowered(category));
        std::vector<bool> found(wanted.size());
        while (table.Next()) {
            const auto match =
                std::find(wanted.begin(), wanted.end(), Lowered(table.Field(*description)));
            if (match == wanted.end())
                continue;
            const auto categoryId = Number(table, *id, "id");
            if (!categoryId)
                break;
            // Several rows may bear the same description; the ids of all of them are taken.
            m_categories.insert(*categoryId);
            found[static_cast<std::size_t>(match - wanted.begin())] = true;
        }
        if (Failed(table))
            return false;
        // An entry left unmarked is an error and not just a shorter list of foods, so a misspelt
        // category gets noticed.
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (!found[i]) {
                m_data.error = ImportError{.problem = ImportProblem::UnknownCategory,
                                           .file = path,
                                           .text = m_filter.categories[i]};
                return false;
            }
        }
        return true;
    }

    // A food must pass both filters that are set: its category is a wanted one, and its
    // description contains at least one of the matches. Matches are plain substrings, so "oat"
    // also finds "Goat cheese", which is lowered to "goat cheese" first.
    bool Chosen(std::string_view description, std::string_view category) const {
        if (!m_filter.categories.empty()) {
            // A food without a category, or with one that is no number, is in none.
            const auto id = ParseWholeNumber(category);
            if (!id || !m_categories.contains(*id))
                return false;
        }
        if (m_filter.matches.empty())
            return true;
        const std::string lowered = Lowered(description);
        return std::any_of(m_matches.begin(), m_matches.end(), [&](const std::string& match) {
            return lowered.find(match) != std::string::npos;
        });
    }

    bool ReadFoods() {
        for (const std::string& match : m_filter.matches)
            m_matches.push_back(Lowered(match));
        CsvTable table(PathOf("food.csv"));
        const auto fdcId = table.Column("fdc_id");
        const auto description = table.Column("description");
        // Looked up with FindColumn because the column is optional: without it no row is dropped
        // for its type.
        const auto dataType = table.FindColumn("data_type");
        // The category column is required only when categories are asked for.
        const auto category = m_filter.categories.empty() ? std::optional<std::size_t>()
                                                          : table.Column("food_category_id");
        if (Failed(table))
            return false;
        while (table.Next()) {
            if (dataType && std::find(std::begin(NOT_FOODS), std::end(NOT_FOODS),
                                      table.Field(*dataType)) != std::end(NOT_FOODS))
                continue;
            if (!Chosen(table.Field(*description), category ? table.Field(*category) : ""))
                continue;
            // Comes after the filters, so a bad id in a row that is not wanted does no harm.
            const auto id = Number(table, *fdcId, "fdc_id");
            if (!id)
                break;
            // The filters saw the description as it stands in the file; only the name kept is
            // cleaned. A description with nothing left after that is a failure.
            std::string name = CleanFoodName(table.Field(*description));
            if (name.empty()) {
                table.Fail({.problem = ImportProblem::NoDescription});
                break;
            }
            // The size before the push_back below is the place the food is about to get: 0 for the
            // first one, 1 for the second. emplace refuses an id it already holds, which shows up
            // a repeated food.
            if (!m_index.emplace(*id, m_data.foods.size()).second) {
                table.Fail({.problem = ImportProblem::RepeatedFood, .text = std::to_string(*id)});
                break;
            }
            m_data.foods.push_back({*id, std::move(name), {}});
        }
        return !Failed(table);
    }

    void ReadAmounts() {
        CsvTable table(PathOf("food_nutrient.csv"));
        const auto fdcId = table.Column("fdc_id");
        const auto nutrientId = table.Column("nutrient_id");
        const auto amount = table.Column("amount");
        // With no food chosen the rows are not read. m_amounts then stays empty, and MakeValues
        // has nothing to do.
        if (Failed(table) || m_data.foods.empty())
            return;
        m_amounts.resize(m_data.foods.size());
        while (table.Next()) {
            // The nutrient is checked before the food, so nutrient_id must be a number in each row
            // read, but fdc_id only where the nutrient is of use.
            const auto nutrient = Number(table, *nutrientId, "nutrient_id");
            if (!nutrient)
                break;
            const auto known = std::find_if(m_nutrients.begin(), m_nutrients.end(),
                                            [&](const Nutrient& n) { return n.id == *nutrient; });
            if (known == m_nutrients.end())
                continue;
            const auto food = Number(table, *fdcId, "fdc_id");
            if (!food)
                break;
            const auto chosen = m_index.find(*food);
            // An amount left empty is a nutrient the food lacks.
            if (chosen == m_index.end() || table.Field(*amount).empty())
                continue;
            const auto value = ParseAmount(table.Field(*amount), known->perUnit);
            if (!value) {
                table.Fail({.problem = ImportProblem::BadNumber,
                            .column = "amount",
                            .text = std::string(table.Field(*amount))});
                break;
            }
            // The first amount a food has of a nutrient counts.
            Amounts& amounts = m_amounts[chosen->second];
            // Nutrient ids that share a part share this slot too, so the first row in the file
            // wins among them.
            if (!amounts.seen[known->part]) {
                amounts.seen[known->part] = true;
                amounts.amount[known->part] = *value;
            }
        }
        // The result is not needed here; the call stores the table's error in m_data, where Read()
        // looks next.
        Failed(table);
    }

    void MakeValues() {
        for (std::size_t i = 0; i < m_amounts.size(); ++i) {
            const Amounts& a = m_amounts[i];
            CNutrients& values = m_data.foods[i].values;
            // The number that means ALA alone takes precedence whenever it was given, even as
            // zero: with 0 g under "851" and 2 g under "619", ALA counts as 0 g.
            const Nanograms ala = a.seen[ALA] ? a.amount[ALA] : a.amount[ALA_UNDIFFERENTIATED];
            // FoodData Central states its amounts per 100 g of food.
            values[NUT_WEIGHT] = 100;
            values[NUT_TOTAL_FAT] = RoundToDecigrams(a.amount[FAT]);
            values[NUT_SAT_FAT] = RoundToDecigrams(a.amount[SATURATED]);
            // Added up before rounding, so that small amounts are not lost. 0.04 g each of EPA,
            // DPA and DHA would round to nothing one by one, but their 0.12 g together make 1
            // decigram.
            values[NUT_OMEGA3] =
                RoundToDecigrams(ala + a.amount[EPA] + a.amount[DPA] + a.amount[DHA]);
            values[NUT_CHOLESTEROL] = RoundToMilligrams(a.amount[CHOLESTEROL]);
        }
    }

    const std::string& m_folder;
    const FoodDataFilter& m_filter;
    FoodData m_data;
    std::vector<Nutrient> m_nutrients;
    std::unordered_set<std::int64_t> m_categories;
    std::vector<std::string> m_matches;
    std::unordered_map<std::int64_t, std::size_t> m_index; // fdc_id to the food's place
    // Runs parallel to m_data.foods once it is sized; m_index gives the place in both.
    std::vector<Amounts> m_amounts;
};

} // namespace

// The reader lives until the end of this statement, as do the arguments it refers to.
FoodData ReadFoodData(const std::string& folder, const FoodDataFilter& filter) {
    return FoodDataReader(folder, filter).Read();
}
