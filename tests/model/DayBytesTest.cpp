/*
 * Checks the bytes of a day file in both directions, against a stored file and against byte
 * strings put together by hand. A day is six meals, each a 16-bit count followed by its entries;
 * an entry is a class tag, a food index and an amount. WriteDayBytes and ReadDayBytes give nullopt
 * on failure, while ParseDayBytes names the error and fills the caller's day only on success.
 * Words, Concat and FOOD_CLASS build the expected or damaged bytes piece by piece.
 */
#include "model/DayFile.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The day of the format's worked example: BREAKFAST Salmon, Atlantic 150 g and Butter
// 10 g, LUNCH Spinach, raw 100 g.
DayMeals ExampleDay() {
    DayMeals day;
    day[0] = {{53, 150}, {149, 10}};
    day[2] = {{233, 100}};
    return day;
}

Bytes Golden() {
    return testfiles::ReadBytes(testfiles::TestDataPath("day-salmon-butter-spinach.lpk"));
}

// Bytes from a list of 16-bit words and single bytes written as they stand.
Bytes Words(std::initializer_list<std::uint16_t> words) {
    // The low byte comes first, whatever the machine's own order: 0x8001 becomes 01 80.
    Bytes out;
    for (const std::uint16_t w : words) {
        out.push_back(static_cast<std::uint8_t>(w & 0xFF));
        out.push_back(static_cast<std::uint8_t>(w >> 8));
    }
    return out;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The tag for a new class, schema 0, the name's length and the name without a closing zero: 11
// bytes in all.
const Bytes FOOD_CLASS = Concat({Words({0xFFFF, 0, 5}), Bytes{'C', 'F', 'o', 'o', 'd'}});

TEST(DayBytes, ExampleDayIsTheGoldenFile) {
    // The first meal takes 2 + 11 + 4 + 6 = 23 bytes, the empty second 2, the third 2 + 6 and the
    // last three 6, together 39.
    ASSERT_EQ(Golden().size(), 39u);
    EXPECT_EQ(WriteDayBytes(ExampleDay()), Golden());
    EXPECT_EQ(ReadDayBytes(Golden()), ExampleDay());
}

// Six counts of two bytes each, and no class record when there is no entry to carry it.
TEST(DayBytes, EmptyDayIsTwelveZeroBytes) {
    EXPECT_EQ(WriteDayBytes(DayMeals{}), Bytes(12, 0));
    EXPECT_EQ(ReadDayBytes(Bytes(12, 0)), DayMeals{});
}

// The class record appears once, with the first entry of the whole day. Later entries, in other
// meals too, refer back to class number 1 as 0x8001.
TEST(DayBytes, FirstEntryInALaterMealCarriesTheClassRecord) {
    DayMeals day;
    day[4] = {{10, 100}, {30, 150}};
    day[5] = {{233, 1}};
    const Bytes expected = Concat({Words({0, 0, 0, 0, 2}), FOOD_CLASS, Words({10, 100}),
                                   Words({0x8001, 30, 150}), Words({1, 0x8001, 233, 1})});
    EXPECT_EQ(WriteDayBytes(day), expected);
    EXPECT_EQ(ReadDayBytes(expected), day);
}

TEST(DayBytes, DaysSurviveARoundTrip) {
    struct Case {
        const char* name;
        DayMeals day;
    };
    // Meal m gets m + 1 entries with indices from m * 10 on, so an entry in the wrong meal or
    // order would show.
    DayMeals everyMeal;
    for (int m = 0; m < NUM_MEALS; ++m)
        for (int i = 0; i <= m; ++i)
            everyMeal[m].push_back(
                {static_cast<std::uint16_t>(m * 10 + i), static_cast<std::uint16_t>(100 + i)});
    DayMeals extremes;
    extremes[1] = {{65535, 65535}, {0, 0}, {234, 1}, {9999, 100}};
    DayMeals largest;
    largest[3].assign(MAX_DAY_ENTRIES, CFood{126, 65535});
    const Case cases[] = {
        {"entries in every meal, order kept", everyMeal},
        {"indices and amounts stored as they are", extremes},
        {"the largest day that can be saved", largest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = WriteDayBytes(c.day);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(ReadDayBytes(*bytes), c.day);
    }
}

// The two halves add up to MAX_DAY_ENTRIES + 1, so the limit has to be applied to the whole day
// and not to each meal.
TEST(DayBytes, MoreThanTheEntryLimitCannotBeWritten) {
    DayMeals day;
    day[0].assign(MAX_DAY_ENTRIES / 2, CFood{});
    day[5].assign(MAX_DAY_ENTRIES - MAX_DAY_ENTRIES / 2 + 1, CFood{});
    EXPECT_FALSE(WriteDayBytes(day).has_value());
}

// A cut inside the class name or a tag must also count as a short file, not as a wrong class or
// index.
TEST(DayBytes, EveryCutOfTheGoldenFileIsEndOfFile) {
    const Bytes golden = Golden();
    for (std::size_t size = 0; size < golden.size(); ++size) {
        SCOPED_TRACE(size);
        DayMeals meals;
        EXPECT_EQ(ParseDayBytes(std::span(golden).first(size), meals), DayFormatError::EndOfFile);
    }
}

TEST(DayBytes, DamageIsFoundAndNamed) {
    // Completes the file after the damaged first meal, so that the damage is the only thing wrong
    // with it.
    const Bytes fiveEmptyMeals = Words({0, 0, 0, 0, 0});
    std::string longName(64, 'C');
    struct Case {
        const char* name;
        Bytes bytes;
        DayFormatError error;
    };
    // Classes and objects share one numbering: the class is 1 and the first entry 2. So 0x8002
    // refers to an entry instead of a class, and 0x8003 to a number not given out yet. The name
    // length 65535 with only 100 bytes behind it is BadClass, so the length is judged before the
    // name is read.
    const Case cases[] = {
        {"no bytes", {}, DayFormatError::EndOfFile},
        {"count 65535 with one entry", Concat({Words({65535}), FOOD_CLASS, Words({1, 2})}),
         DayFormatError::EndOfFile},
        {"count promises more entries than follow", Concat({Words({2}), FOOD_CLASS, Words({1, 2})}),
         DayFormatError::EndOfFile},
        {"class name in lower case",
         Concat({Words({1, 0xFFFF, 0, 5}), Bytes{'c', 'f', 'o', 'o', 'd'}, Words({1, 2}),
                 fiveEmptyMeals}),
         DayFormatError::BadClass},
        {"another class",
         Concat({Words({1, 0xFFFF, 0, 5}), Bytes{'C', 'M', 'e', 'a', 'l'}, Words({1, 2}),
                 fiveEmptyMeals}),
         DayFormatError::BadClass},
        {"class name cut short",
         Concat(
             {Words({1, 0xFFFF, 0, 4}), Bytes{'C', 'F', 'o', 'o'}, Words({1, 2}), fiveEmptyMeals}),
         DayFormatError::BadClass},
        {"name of 64 bytes",
         Concat({Words({1, 0xFFFF, 0, 64}), Bytes(longName.begin(), longName.end()), Words({1, 2}),
                 fiveEmptyMeals}),
         DayFormatError::BadClass},
        {"name length 65535", Concat({Words({1, 0xFFFF, 0, 65535}), Bytes(100, 'C')}),
         DayFormatError::BadClass},
        {"schema 1",
         Concat({Words({1, 0xFFFF, 1, 5}), Bytes{'C', 'F', 'o', 'o', 'd'}, Words({1, 2}),
                 fiveEmptyMeals}),
         DayFormatError::BadSchema},
        {"null tag", Concat({Words({1, 0, 1, 2}), fiveEmptyMeals}), DayFormatError::BadIndex},
        {"class reference before any class", Concat({Words({1, 0x8001, 1, 2}), fiveEmptyMeals}),
         DayFormatError::BadIndex},
        {"reference to an earlier object",
         Concat({Words({2}), FOOD_CLASS, Words({1, 2, 0x0002, 1, 2}), fiveEmptyMeals}),
         DayFormatError::BadIndex},
        {"class reference to an object's index",
         Concat({Words({2}), FOOD_CLASS, Words({1, 2, 0x8002, 1, 2}), fiveEmptyMeals}),
         DayFormatError::BadIndex},
        {"class reference past the counter",
         Concat({Words({2}), FOOD_CLASS, Words({1, 2, 0x8003, 1, 2}), fiveEmptyMeals}),
         DayFormatError::BadIndex},
        {"largest class reference",
         Concat({Words({2}), FOOD_CLASS, Words({1, 2, 0xFFFE, 1, 2}), fiveEmptyMeals}),
         DayFormatError::BadIndex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a filled day, as a change to an empty one could go unnoticed.
        DayMeals meals = ExampleDay();
        EXPECT_EQ(ParseDayBytes(c.bytes, meals), c.error);
        EXPECT_EQ(meals, ExampleDay()) << "a damaged file must not change the day";
        EXPECT_FALSE(ReadDayBytes(c.bytes).has_value());
    }
}

// The archive accepts a class record wherever a new class may come, and every record
// numbers the class anew; a file of other writers may hold more than one.
TEST(DayBytes, ASecondClassRecordIsAnotherNameForTheClass) {
    // The first record is number 1 and its entry 2, the second record 3 and its entry 4. The third
    // entry names the class by its second number, 0x8003.
    const Bytes bytes = Concat({Words({3}), FOOD_CLASS, Words({1, 2}), FOOD_CLASS, Words({3, 4}),
                                Words({0x8003, 5, 6}), Words({0, 0, 0, 0, 0})});
    DayMeals expected;
    expected[0] = {{1, 2}, {3, 4}, {5, 6}};
    EXPECT_EQ(ReadDayBytes(bytes), expected);
}

TEST(DayBytes, BytesAfterTheSixthMealAreIgnored) {
    Bytes bytes = Golden();
    // Starts with a valid class record, so the reader has to stop by counting meals and not by
    // meeting something unreadable.
    const Bytes junk = Concat({FOOD_CLASS, Bytes(1000, 0xAB)});
    bytes.insert(bytes.end(), junk.begin(), junk.end());
    EXPECT_EQ(ReadDayBytes(bytes), ExampleDay());
}

} // namespace
