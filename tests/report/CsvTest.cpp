/*
 * Checks CSV output: commas, double quotes, line feeds and carriage returns force a field into
 * quotes, while spaces and apostrophes do not, and a record joins its fields with commas.
 */
#include "report/Csv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CsvField, QuotesOnlyWhatNeedsIt) {
    struct Case {
        std::string text;
        std::string field;
    };
    // A double quote inside is doubled, so a lone one becomes four.
    const Case cases[] = {
        {"Butter", "Butter"},
        {"", ""},
        {" SNACK - Morning ", " SNACK - Morning "},
        {"Mom's stew", "Mom's stew"},
        {"Salmon, Atlantic", "\"Salmon, Atlantic\""},
        {"say \"cheese\"", "\"say \"\"cheese\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CsvField(c.text), c.field);
    }
}

TEST(CsvRecord, JoinsQuotedFieldsAndEndsWithLineFeed) {
    EXPECT_EQ(CsvRecord({"a", "b,c", "", "d"}), "a,\"b,c\",,d\n");
}

} // namespace
