/*
 * Checks how imported food data become numbers and lines of the user food list. Amounts are parsed
 * from decimal text into whole nanograms and only then rounded to decigrams or milligrams, so no
 * binary fraction enters. Names are cleaned, then joined with their values into a line of limited
 * length, with long names cut and marked with their id. The line tests feed the result to the
 * program's own reader, so writer and reader must agree on the format.
 */
#include "foods/ImportedName.h"
#include "foods/NutrientAmount.h"
#include "model/UserFoodPiece.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace {

// Nanograms in a gram; the tests derive a milligram (GRAM / 1000) and a microgram (GRAM /
// 1'000'000) from it.
constexpr Nanograms GRAM = 1'000'000'000;

TEST(NutrientAmount, DecimalsAreReadExactly) {
    struct Case {
        const char* text;
        Nanograms perUnit;
        std::optional<Nanograms> amount;
    };
    // The number is scaled by its unit: "40" micrograms at 1'000 nanograms each are 40'000. A
    // number too large stops at AMOUNT_LIMIT and still counts as read, while signs, exponents,
    // blanks, commas and text without a digit give no amount.
    const Case cases[] = {
        {"0", GRAM, 0},
        {"12.35", GRAM, 12'350'000'000},
        {"1.15", GRAM, 1'150'000'000},
        {"0.000000001", GRAM, 1},
        {"0.0000000019", GRAM, 1}, // finer than a nanogram: dropped
        {".5", GRAM, 500'000'000},
        {"5.", GRAM, 5 * GRAM},
        {"215", GRAM / 1000, 215'000'000},
        {"0.5", GRAM / 1000, 500'000},
        {"40", GRAM / 1'000'000, 40'000},
        {"99999999999999999999", GRAM, AMOUNT_LIMIT},
        {"", GRAM, std::nullopt},
        {".", GRAM, std::nullopt},
        {"-1", GRAM, std::nullopt},
        {"+1", GRAM, std::nullopt},
        {"1e-3", GRAM, std::nullopt},
        {" 1", GRAM, std::nullopt},
        {"1.2.3", GRAM, std::nullopt},
        {"1,5", GRAM, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseAmount(c.text, c.perUnit), c.amount);
    }
}

TEST(NutrientAmount, UnitsAreGramsMilligramsAndMicrograms) {
    EXPECT_EQ(NanogramsPerUnit("G"), GRAM);
    // Lower case is taken as well as the upper case of the other units.
    EXPECT_EQ(NanogramsPerUnit("mg"), GRAM / 1000);
    EXPECT_EQ(NanogramsPerUnit("UG"), GRAM / 1'000'000);
    // Energy is no mass, so it has no factor; the empty optional tells the caller so.
    EXPECT_EQ(NanogramsPerUnit("KCAL"), std::nullopt);
    EXPECT_EQ(NanogramsPerUnit(""), std::nullopt);
}

TEST(NutrientAmount, HalvesRoundUp) {
    struct Case {
        const char* grams;
        std::int32_t decigrams;
    };
    // A double takes 12.35 and 0.15 for a little less than they are.
    const Case cases[] = {{"12.35", 124}, {"12.349", 123}, {"0.15", 2},    {"0.05", 1},
                          {"0.049", 0},   {"100", 1000},   {"5000", 32767}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grams);
        EXPECT_EQ(RoundToDecigrams(*ParseAmount(c.grams, GRAM)), c.decigrams);
    }
    EXPECT_EQ(RoundToMilligrams(*ParseAmount("55.5", GRAM / 1000)), 56);
    EXPECT_EQ(RoundToMilligrams(*ParseAmount("55.499", GRAM / 1000)), 55);
    // The same cap holds for milligrams.
    EXPECT_EQ(RoundToMilligrams(*ParseAmount("40000", GRAM / 1000)), 32767);
}

TEST(NutrientAmount, WholeNumbersAreDigitsOnly) {
    EXPECT_EQ(ParseWholeNumber("171705"), 171705);
    EXPECT_EQ(ParseWholeNumber("0"), 0);
    // The last one is all digits and would still fit in 64 bits, so the limit on length is tighter
    // than the type's range.
    for (const char* bad : {"", "1.0", "-3", " 7", "12a", "1234567890123456789"})
        EXPECT_EQ(ParseWholeNumber(bad), std::nullopt) << bad;
}

TEST(ImportedName, CleaningKeepsTheNameOneEntryOfTheFile) {
    struct Case {
        const char* description;
        const char* name;
    };
    // The name later stands between double quotes on a single line, so double quotes become
    // apostrophes, and each run of blanks and control characters becomes one blank, dropped at
    // either end. UTF-8 bytes pass unchanged. Some literals are split because a hex escape would
    // otherwise swallow a following letter such as the "e" of "ends".
    const Case cases[] = {
        {"Cheese, \"blue\" style", "Cheese, 'blue' style"},
        {"\"Quoted\" first", "'Quoted' first"},
        {"Salmon,\nraw", "Salmon, raw"},
        {"Tab\there\r\n", "Tab here"},
        {"  runs   of  blanks  ", "runs of blanks"},
        {"Ctrl-Z\x1a"
         "ends",
         "Ctrl-Z ends"},
        {"Cr\xC3\xA8"
         "me fra\xC3\xAE"
         "che",
         "Cr\xC3\xA8"
         "me fra\xC3\xAE"
         "che"},
        {"\n\t ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(CleanFoodName(c.description), c.name);
    }
}

// The weight is fixed at 100, so each line built from these values has "100" as its first number.
CNutrients Values(std::int32_t fat, std::int32_t sat, std::int32_t omega3, std::int32_t chol) {
    CNutrients values;
    values[NUT_WEIGHT] = 100;
    values[NUT_TOTAL_FAT] = fat;
    values[NUT_SAT_FAT] = sat;
    values[NUT_OMEGA3] = omega3;
    values[NUT_CHOLESTEROL] = chol;
    return values;
}

// What the program's reader makes of the line with its line feed.
UserFoodEntry ReadBack(const std::string& line) {
    const auto pieces = SplitUserFoodText(line + "\n");
    // An EXPECT, since ASSERT cannot be used in a function that returns a value; the next line
    // therefore copes with an empty list itself.
    EXPECT_EQ(pieces.size(), 1u) << line;
    return ParseUserFoodPiece(pieces.empty() ? "" : pieces[0].text);
}

TEST(ImportedName, LineReadsBackAsTheFoodAndItsValues) {
    const CNutrients values = Values(811, 514, 3, 215);
    const UserFoodLine line = MakeUserFoodLine("Butter, salted", 171705, values);
    // The name fits, so the id leaves no trace in the line.
    EXPECT_EQ(line.text, "\"Butter, salted\",100,811,514,3,215");
    EXPECT_EQ(line.name, "Butter, salted");
    const UserFoodEntry entry = ReadBack(line.text);
    EXPECT_EQ(entry.name, line.name);
    EXPECT_EQ(entry.values, values);
}

TEST(ImportedName, LongNameIsCutAtAWordWithinTheLineAndStaysApart) {
    // The prefix alone is 102 characters, and the two foods differ only after it. The cut removes
    // that difference, so only the id in the mark keeps the names apart.
    const std::string prefix = "Beef, chuck, arm pot roast, separable lean and fat, trimmed to "
                               "1/8' fat, all grades, cooked, braised, ";
    struct Case {
        const char* name;
        CNutrients values;
    };
    // The numbers take room from the name: "100,1,0,0,0" is 11 characters,
    // "100,32767,32767,32767,32767" is 27.
    const Case cases[] = {
        {"small numbers", Values(1, 0, 0, 0)},
        {"widest numbers", Values(32767, 32767, 32767, 32767)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::string> names;
        for (const std::int64_t id : {169528, 169529}) {
            const std::string full = prefix + (id == 169528 ? "left side" : "right side");
            const UserFoodLine line = MakeUserFoodLine(full, id, c.values);
            EXPECT_LE(line.text.size(), USERFOOD_LINE_CHARS);
            const std::string mark = "... (FDC " + std::to_string(id) + ")";
            ASSERT_TRUE(line.name.ends_with(mark)) << line.name;
            // Cut after a whole word, without the blank or comma that followed it.
            const std::string kept = line.name.substr(0, line.name.size() - mark.size());
            EXPECT_TRUE(full.starts_with(kept)) << kept;
            EXPECT_EQ(full[kept.size()] == ' ' || full[kept.size()] == ',', true) << kept;
            // Guards against a cut that goes back further than the last word that fits.
            EXPECT_GT(kept.size(), 40u);
            const UserFoodEntry entry = ReadBack(line.text);
            EXPECT_EQ(entry.name, line.name);
            EXPECT_EQ(entry.values, c.values);
            names.insert(line.name);
        }
        // Two foods cut to the same words must still have two names.
        EXPECT_EQ(names.size(), 2u);
    }
}

TEST(ImportedName, NameThatJustFitsIsKeptWhole) {
    const CNutrients values = Values(192, 76, 1, 99); // "100,192,76,1,99": 15 characters
    // Of the line's 117 characters, 15 go to the numbers and 3 to the two quotes and the comma
    // after the name, which leaves 99.
    const std::string name(117 - 15 - 3, 'n');
    EXPECT_EQ(MakeUserFoodLine(name, 1, values).name, name);
    // One character more and the name is cut: the mark "... (FDC 1)" takes 11 of the 99, so it
    // starts at 88.
    EXPECT_EQ(MakeUserFoodLine(name + "n", 1, values).name.find("... (FDC 1)"), 88u);
}

TEST(ImportedName, WordLongerThanTheRoomIsCutBetweenCharacters) {
    // Two-byte characters: a cut between their bytes would leave half of one.
    std::string name;
    // 160 bytes without a blank, so there is no word end to cut at.
    for (int i = 0; i < 80; ++i)
        name += "\xC3\xA8";
    const UserFoodLine line = MakeUserFoodLine(name, 7, Values(0, 0, 0, 0));
    EXPECT_LE(line.text.size(), USERFOOD_LINE_CHARS);
    const std::string kept = line.name.substr(0, line.name.find("... (FDC 7)"));
    EXPECT_EQ(kept.size() % 2, 0u);
    // Finding no blank must not throw most of the name away.
    EXPECT_GT(kept.size(), 80u);
}

} // namespace
