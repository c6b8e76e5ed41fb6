/*
 * Looks up names, nutrients and portions by food index across both sources: the built-in foods 0
 * to 233 and, from 234 on, the lines of the personal food file. Indices past the last personal
 * food get a fixed deleted-food answer. The personal file is one program-wide object, so the
 * fixture closes it around each test and a test opens its own where needed. Nutrients are whole
 * numbers, scaled from a food's basis amount and truncated.
 */
#include "model/FoodDatabase.h"
#include "model/Food.h"
#include "model/UserFoodFile.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"
#include "tests/model/NutrientValues.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The number in front is a fixed 9999, not the index asked for, so all deleted foods share this
// one name.
const std::string DELETED = "9999;Food has been deleted from personal database!";

// The personal food file of each test is written into the test's own folder; without one
// the program-wide file is closed, so every personal index is a deleted food.
class FoodDatabase : public testfiles::FolderTest {
protected:
    void SetUp() override {
        FolderTest::SetUp();
        theUserFoodFile.Close();
    }
    void TearDown() override {
        // Closed before the folder is torn down, in the reverse order of SetUp, so the shared
        // object does not carry this test's file into the next test.
        theUserFoodFile.Close();
        FolderTest::TearDown();
    }

    static void UsePersonalFile(std::string_view text) {
        testfiles::WriteFile("userfood.txt", text);
        theUserFoodFile.Open("userfood.txt");
    }
};

TEST_F(FoodDatabase, BuiltInNutrientsAreTruncatedPerChannel) {
    struct Case {
        const char* name;
        unsigned food;
        unsigned amount;
        CNutrients expected;
    };
    // Values are per 100 g: herring's 17 at 150 g gives 17 * 150 / 100 = 25.5, cut to 25. An
    // amount of 0 stands for the basis amount, so the first channel, the weight, is then 100.
    const Case cases[] = {
        {"herring 150 g, 25.5 cut to 25", 30, 150, Vec(150, 135, 30, 25, 90)},
        {"menhaden oil 33 g", 128, 33, Vec(33, 330, 110, 71, 171)},
        {"amount 0 gives the 100 g values", 30, 0, Vec(100, 90, 20, 17, 60)},
        {"1 g of cod", 10, 1, Vec(1, 0, 0, 0, 0)},
        {"65535 g of cod liver oil without overflow", 126, 65535,
         Vec(65535, 655350, 115341, 125827, 373549)},
        {"egg yolk, the largest cholesterol", 148, 100, Vec(100, 329, 99, 1, 1281)},
        {"last built-in food", 233, 100, Vec(100, 4, 0, 1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetFoodNutrients(c.food, c.amount), c.expected);
    }
}

TEST_F(FoodDatabase, IndicesBeyondThePersonalFileAreDeletedFoods) {
    UsePersonalFile("\"Oat bran\",100,64,12\n");
    struct Case {
        const char* name;
        bool withFile;
        unsigned food;
    };
    // The file holds one food, which takes index 234, so 235 is the first index past it. Without
    // the file 234 itself is deleted.
    const Case cases[] = {
        {"234 without a file", false, 234},
        {"first index after the file", true, 235},
        {"65535 with a file", true, 65535},
        {"65535 without a file", false, 65535},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.withFile)
            theUserFoodFile.Open("userfood.txt");
        else
            theUserFoodFile.Close();
        EXPECT_EQ(GetFoodName(c.food), DELETED);
        // A deleted food counts as 1 g with no nutrients and as one portion, whatever amount is
        // given: 0 and 500 have the same result.
        EXPECT_EQ(GetFoodNutrients(c.food, 0), Vec(1, 0, 0, 0, 0));
        EXPECT_EQ(GetFoodNutrients(c.food, 500), Vec(1, 0, 0, 0, 0));
        EXPECT_EQ(GetPortionCount(CFood{static_cast<std::uint16_t>(c.food), 500}), 1.0);
    }
}

// A day holds 16-bit indices, and 65535 is a deleted food in any case: a longer file adds
// no food that a day could name.
TEST_F(FoodDatabase, PersonalFoodsEndWhereTheIndicesOfADayEnd) {
    std::string text;
    // Line k becomes food 234 + k. The basis k % 1000 + 1 is never zero and differs between
    // neighbouring lines, so a lookup off by one line would show.
    for (unsigned k = 0; k < 65535 + 10; ++k)
        text += "\"F" + std::to_string(k) + "\"," + std::to_string(k % 1000 + 1) + "\n";
    UsePersonalFile(text);
    // Indices 234 to 65534 are 65301 foods, k = 0 to 65300. The last one has the basis 65300 %
    // 1000 + 1 = 301, expected below as its weight.
    EXPECT_EQ(theUserFoodFile.GetCount(), 65535u - 234u);
    EXPECT_EQ(GetFoodName(65534), "65534;F65300");
    EXPECT_EQ(GetFoodNutrients(65534, 0), Vec(301, 0, 0, 0, 0));
    EXPECT_EQ(GetFoodName(65535), DELETED);
    EXPECT_EQ(GetFoodNutrients(65535, 0), Vec(1, 0, 0, 0, 0));
}

TEST_F(FoodDatabase, BuiltInNamesAreTheirIndexedStrings) {
    EXPECT_EQ(GetFoodName(0), "0;Anchovy, European [100g");
    EXPECT_EQ(GetFoodName(53), "53;Salmon, Atlantic [100g");
    EXPECT_EQ(GetFoodName(233), "233;Spinach, raw [100g");
    for (unsigned i = 0; i < NUM_BUILTIN_FOODS; ++i) {
        SCOPED_TRACE(i);
        const std::string name = GetFoodName(i);
        // rfind with start position 0 can only match at the very beginning, so this tests that the
        // name starts with its own index.
        EXPECT_EQ(name.rfind(std::to_string(i) + ";", 0), 0u) << name;
        EXPECT_TRUE(name.ends_with(" [100g")) << name;
    }
}

TEST_F(FoodDatabase, PersonalFoodsScaleByTheirOwnBasis) {
    // The number after the name is the basis amount. Values left out at the end of a line, as for
    // oat bran, count as zero.
    UsePersonalFile("\"Oat bran\",100,64,12\n"
                    "\"Trout\",150,66,11,10,58\n"
                    "\"Pure\",1,32767,32767,32767,32767\n");
    struct Case {
        const char* name;
        unsigned food;
        unsigned amount;
        CNutrients expected;
        double portion;
    };
    // Each value is value * amount / basis: trout's 58 at 100 g is 58 * 100 / 150 = 38.67, cut to
    // 38. The largest product, 32767 * 65535 = 2147385345, still lies below the signed 32-bit
    // limit of 2147483647. An amount of 0 gives the nutrients of the basis but 0 portions.
    const Case cases[] = {
        {"half the basis", 234, 50, Vec(50, 32, 6, 0, 0), 0.5},
        {"amount 0 gives the basis", 234, 0, Vec(100, 64, 12, 0, 0), 0.0},
        {"basis 150, truncated", 235, 100, Vec(100, 44, 7, 6, 38), 100.0 / 150},
        {"largest values and amount fit 32 bits", 236, 65535,
         Vec(65535, 2147385345, 2147385345, 2147385345, 2147385345), 65535.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetFoodNutrients(c.food, c.amount), c.expected);
        EXPECT_DOUBLE_EQ(GetPortionCount(CFood{static_cast<std::uint16_t>(c.food),
                                               static_cast<std::uint16_t>(c.amount)}),
                         c.portion);
    }
}

TEST_F(FoodDatabase, PersonalNamesCarryTheirIndexAndNoBasisSuffix) {
    UsePersonalFile("\"Oat bran\",100,64,12\n\"Trout\",150\n");
    EXPECT_EQ(GetFoodName(234), "234;Oat bran");
    EXPECT_EQ(GetFoodName(235), "235;Trout");
}

TEST_F(FoodDatabase, BuiltInPortionIsTheAmountInHundredGrams) {
    EXPECT_EQ(GetPortionCount(CFood{30, 150}), 1.5);
    EXPECT_EQ(GetPortionCount(CFood{30, 0}), 0.0);
    // Compared exactly: dividing by 100.0 rounds to the same double as the literal, which
    // multiplying by 0.01 need not do.
    EXPECT_EQ(GetPortionCount(CFood{233, 65535}), 655.35);
}

TEST_F(FoodDatabase, GroupsCoverEveryBuiltInFoodOnceInOrder) {
    int next = 0;
    for (int g = 0; g < NUM_FOOD_GROUPS; ++g) {
        SCOPED_TRACE(g);
        // Each group must start where the one before it ended, so gaps and overlaps both fail
        // here.
        EXPECT_EQ(g_foodGroups[g].nFirst, next);
        EXPECT_GT(g_foodGroups[g].nCount, 0);
        EXPECT_TRUE(res::FindString(IDS_GROUP_BASE + g).has_value());
        next += g_foodGroups[g].nCount;
    }
    EXPECT_EQ(next, static_cast<int>(NUM_BUILTIN_FOODS));
    // The checks above would not notice a food moved across the border of two neighbouring groups,
    // so one group's range, 149 to 189, is pinned.
    EXPECT_EQ(g_foodGroups[7].nFirst, 149);
    EXPECT_EQ(g_foodGroups[7].nCount, 41);
}

} // namespace
