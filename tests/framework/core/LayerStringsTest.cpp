/*
 * Checks the layer's string table through its three readers: FindString, which reports a missing
 * number as nullopt, LoadString, which turns it into empty text, and FormatString1, which fills in
 * a placeholder. The layer's own table is asked first, then the function registered with
 * SetProgramStrings. That registration is state shared by the whole process, so the fixture clears
 * it after each test.
 */
#include "framework/core/LayerStrings.h"
#include "framework/core/CommandIds.h"
#include "framework/core/StringIds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The layer alone, without a program: the texts it needs for its own messages are its own.
class LayerStrings : public ::testing::Test {
protected:
    // A function left registered would go on answering in the tests that follow.
    void TearDown() override { framework::SetProgramStrings(nullptr); }
};

TEST_F(LayerStrings, EveryStringIsFoundUnderItsNumberInIncreasingOrder) {
    const auto strings = framework::LayerStrings();
    ASSERT_FALSE(strings.empty());
    for (std::size_t i = 0; i < strings.size(); ++i) {
        SCOPED_TRACE(strings[i].id);
        // The comparison is strict, so a number entered twice fails as well as one out of order.
        if (i > 0) {
            EXPECT_LT(strings[i - 1].id, strings[i].id);
        }
        EXPECT_EQ(framework::FindString(strings[i].id), strings[i].text);
    }
}

TEST_F(LayerStrings, TextsStandExactlyAsTheLayerShowsThem) {
    struct Case {
        unsigned id;
        std::string_view text;
    };
    const Case cases[] = {
        {IDP_FILE_GENERIC_READ, "An unexpected error occured while reading %1."},
        {IDP_FILE_FOLDER_READ_ONLY, "Unable to write to %1, its folder is read-only."},
        {IDP_FILE_FOLDER_UNREADABLE, "Unable to read the folder %1."},
        {IDS_RECENT_SECTION, "Recent File List"},
        {IDS_FRAME_TITLE_MAXIMIZED_FORMAT, "%1 - [%2]"},
        {IDS_INDICATOR_SCRL, "SCRL"},
        {ID_FILE_NEW, "Create a new document"},
        {ID_FILE_MRU_FILE1 + 2, "Open this document"},
        {ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(framework::FindString(c.id), c.text);
    }
}

// Answers one number the layer lacks and one it holds itself, so the tests can tell which of the
// two is asked first.
std::optional<std::string_view> FakeProgram(unsigned id) {
    if (id == IDS_APP_TITLE)
        return "Program";
    if (id == IDS_UNTITLED)
        return "the program's own Untitled";
    return std::nullopt;
}

TEST_F(LayerStrings, NumbersTheLayerDoesNotHoldComeFromTheProgram) {
    EXPECT_EQ(framework::FindString(IDS_APP_TITLE), std::nullopt);
    EXPECT_EQ(framework::LoadString(ID_EDIT_CUT), "");

    framework::SetProgramStrings(&FakeProgram);
    EXPECT_EQ(framework::LoadString(IDS_APP_TITLE), "Program");
    EXPECT_EQ(framework::LoadString(IDS_UNTITLED), "Untitled") << "the layer's own text first";
    // Neither side knows this number: the program's nullopt is passed on as it is.
    EXPECT_EQ(framework::FindString(ID_EDIT_CUT), std::nullopt);

    framework::SetProgramStrings(nullptr);
    EXPECT_EQ(framework::FindString(IDS_APP_TITLE), std::nullopt);
}

TEST_F(LayerStrings, FormatString1ReplacesThePlaceholder) {
    struct Case {
        const char* name;
        unsigned id;
        std::string_view arg;
        std::string expected;
    };
    // In the case with the argument "%1%", expanding the result a second time would give "%1%%"
    // instead of "%1%".
    const Case cases[] = {
        {"inside", IDP_ASK_TO_SAVE, "day.lpk", "Save Changes to day.lpk?"},
        {"first, before line breaks", IDP_FILE_NOT_FOUND, "/x/a.lpk",
         "/x/a.lpk\nCannot find this file.\nPlease verify that the correct path and file name are "
         "given."},
        {"argument is not expanded again", IDP_ASK_TO_SAVE, "%1%", "Save Changes to %1%?"},
        {"no placeholder", IDP_FILE_BAD_FORMAT, "x", "Unexpected file format."},
        {"no string", 1, "x", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(framework::FormatString1(c.id, c.arg), c.expected);
    }
}

} // namespace
