/*
 * Checks how new lines are joined to the bytes of a personal food file, all in memory. The plan
 * that AppendUserFoods returns is compared byte by byte and by its counts. In the first test the
 * old and new bytes also go through the program's own splitting and parsing, so old entries must
 * keep their places and the new one must come last.
 */
#include "foods/UserFoodAppend.h"
#include "model/UserFoodPiece.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The line has no line end of its own, since the right one depends on the file it joins. The name
// goes in unescaped.
UserFoodLine Line(const std::string& name, int fat) {
    return {name, "\"" + name + "\",100," + std::to_string(fat) + ",0,0,0"};
}

// The entries the program reads from the bytes, as name and total fat.
std::vector<std::pair<std::string, int>> Entries(std::string_view bytes) {
    std::vector<std::pair<std::string, int>> entries;
    for (const UserFoodPiece& piece : SplitUserFoodText(bytes)) {
        const UserFoodEntry entry = ParseUserFoodPiece(piece.text);
        entries.emplace_back(entry.name, entry.values[NUT_TOTAL_FAT]);
    }
    return entries;
}

TEST(UserFoodAppend, OldEntriesKeepTheirBytesAndNumbers) {
    const std::string full(USERFOOD_PIECE_CHARS, 'x'); // a piece the length limit ended
    struct Case {
        const char* name;
        std::string old;
        std::string expected;
    };
    // A CR LF file gets a CR LF line. A piece ended by its length needs no line end before the new
    // entry. Text after Ctrl-Z is not read, so the entry goes before it.
    const Case cases[] = {
        {"no file yet", "", "\"New\",100,5,0,0,0\n"},
        {"last line ended", "\"Old\",100,1\n", "\"Old\",100,1\n\"New\",100,5,0,0,0\n"},
        {"last line without its line end", "\"Old\",100,1", "\"Old\",100,1\n\"New\",100,5,0,0,0\n"},
        {"CR LF lines", "\"Old\",100,1\r\n", "\"Old\",100,1\r\n\"New\",100,5,0,0,0\r\n"},
        {"blank last line", "\"Old\",100,1\n\n", "\"Old\",100,1\n\n\"New\",100,5,0,0,0\n"},
        {"last piece ended by its length", full, full + "\"New\",100,5,0,0,0\n"},
        {"Ctrl-Z ends the text",
         "\"Old\",100,1\n\x1a"
         "after",
         "\"Old\",100,1\n\"New\",100,5,0,0,0\n\x1a"
         "after"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UserFoodAppend plan = AppendUserFoods(c.old, {Line("New", 5)});
        EXPECT_EQ(plan.bytes, c.expected);
        EXPECT_EQ(plan.added, 1u);
        const auto before = Entries(c.old);
        const auto after = Entries(plan.bytes);
        EXPECT_EQ(plan.oldCount, before.size());
        ASSERT_EQ(after.size(), before.size() + 1);
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(after[i], before[i]) << i;
        EXPECT_EQ(after.back(), (std::pair<std::string, int>{"New", 5}));
    }
}

TEST(UserFoodAppend, NamesTheFileHoldsAreSkipped) {
    const std::string old = "\"Butter, salted\",100,811\n\"Oat bran\",100,64,12\n";
    const UserFoodAppend plan =
        AppendUserFoods(old, {Line("Oat bran", 70), Line("Trout", 66), Line("Butter, salted", 1),
                              Line("Trout", 2), Line("oat bran", 3)});
    // The second trout repeats one added in the same call, so the first, with 66, stays. Case
    // counts: "oat bran" is a new name.
    EXPECT_EQ(plan.added, 2u);
    EXPECT_EQ(plan.skipped, 3u);
    EXPECT_EQ(plan.oldCount, 2u);
    EXPECT_EQ(plan.bytes, old + "\"Trout\",100,66,0,0,0\n\"oat bran\",100,3,0,0,0\n");
}

TEST(UserFoodAppend, NameOfAnOddLineIsTheNameTheProgramReads) {
    // The reader skips the first character whatever it is, and stops at the next quote.
    const UserFoodAppend plan =
        AppendUserFoods("xTrout\"junk\n'Perch',1\n", {Line("Trout", 1), Line("Perch',1\n", 1)});
    EXPECT_EQ(plan.added, 0u);
    // The second line has no double quote, so its name runs on through the line end.
    EXPECT_EQ(plan.skipped, 2u);
}

} // namespace
