/*
 * Drives CTavDoc through new, open, save and delete, and checks how its meals, path and modified
 * flag change together. The tests set the state they expect to see cleared or kept beforehand,
 * since a fresh document would satisfy many of the checks by itself. Successful opens and saves
 * clear the flag, while failed ones leave both day and flag alone.
 */
#include "model/DayFile.h"
#include "model/TavDoc.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

using Document = testfiles::FolderTest;

// Must match the stored day-salmon-butter-spinach.lpk, which the open test reads and compares with
// it.
DayMeals ExampleDay() {
    DayMeals day;
    day[0] = {{53, 150}, {149, 10}};
    day[2] = {{233, 100}};
    return day;
}

TEST_F(Document, PathNameGivesTheFileNameAsTitle) {
    struct Case {
        const char* path;
        const char* title;
    };
    // The title is what follows the last slash, or the whole path where there is none; the
    // extension stays.
    const Case cases[] = {
        {"/home/ann/days/monday.lpk", "monday.lpk"},
        {"monday.lpk", "monday.lpk"},
        {"days/week 1/tue.lpk", "tue.lpk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CTavDoc doc;
        doc.SetPathName(c.path);
        EXPECT_EQ(doc.GetPathName(), c.path);
        EXPECT_EQ(doc.GetTitle(), c.title);
    }
}

TEST_F(Document, NewDocumentIsEmptyUnmodifiedAndWithoutPath) {
    CTavDoc doc;
    doc.SetMeals(ExampleDay());
    doc.SetPathName("/days/monday.lpk");
    // Set by hand, because SetMeals does not count as an edit and leaves the flag as it is.
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.Meals(), DayMeals{});
    EXPECT_EQ(doc.GetPathName(), "");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Document, OpenLoadsTheDayAndClearsTheModifiedFlag) {
    CTavDoc doc;
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnOpenDocument(testfiles::TestDataPath("day-salmon-butter-spinach.lpk")).ok());
    EXPECT_EQ(doc.Meals(), ExampleDay());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Document, FailedOpenKeepsTheDayAsItWas) {
    testfiles::WriteFile("cut.lpk", std::vector<std::uint8_t>{1, 0});
    CTavDoc doc;
    doc.SetMeals(ExampleDay());
    doc.SetModifiedFlag();
    EXPECT_EQ(doc.OnOpenDocument("cut.lpk").error, FileError::BadFormat);
    EXPECT_EQ(doc.Meals(), ExampleDay());
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(Document, SaveClearsTheModifiedFlagOnlyWhenItWorks) {
    CTavDoc doc;
    doc.SetMeals(ExampleDay());
    doc.SetModifiedFlag();
    // The failed save comes first, while the flag is still set; after a successful one it could no
    // longer show that a failure keeps it.
    EXPECT_FALSE(doc.OnSaveDocument("no-such-folder/day.lpk").ok());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.OnSaveDocument("day.lpk").ok());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(testfiles::ReadBytes("day.lpk").size(), 39u);
}

TEST_F(Document, DeleteContentsEmptiesEveryMeal) {
    CTavDoc doc;
    DayMeals day;
    // Gives every meal one entry, 2 g of food 1, so the day total is not zero before the contents
    // are deleted.
    day.fill({{1, 2}});
    doc.SetMeals(day);
    doc.DeleteContents();
    EXPECT_EQ(doc.Meals(), DayMeals{});
    EXPECT_EQ(doc.Totals().DayTotal(), CNutrients());
}

} // namespace
