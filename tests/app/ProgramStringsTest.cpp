#include "app/ProgramStrings.h"
#include "framework/core/CommandIds.h"
#include "framework/core/LayerStrings.h"
#include "framework/core/StringIds.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <gtest/gtest.h>

namespace {

// Each number has one text, in one table: the layer's, the program's words for a number of
// the layer, or the program's string table.
TEST(ProgramStrings, NoNumberHasATextInBothTheLayerAndTheProgram) {
    for (const auto& entry : framework::LayerStrings()) {
        SCOPED_TRACE(entry.id);
        EXPECT_EQ(ProgramString(entry.id), std::nullopt);
    }
}

TEST(ProgramStrings, TheProgramWordsTheLayersNumbersAndHoldsItsOwn) {
    struct Case {
        unsigned id;
        std::string_view text;
    };
    const Case cases[] = {
        {IDS_APP_TITLE, "Calvorin Lipomark"},
        {ID_EDIT_CLEAR, "Delete all foods from current meal"},
        {ID_EDIT_PASTE, "Insert all foods from clipboard to current meal"},
        {ID_APP_ABOUT, "Show the program's version and the memory and disk space left"},
        {IDS_MENU_WINDOW_TILE, "&Tile"},
        {IDS_FOOD_BASE + 233, "233;Spinach, raw [100g"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ProgramString(c.id), c.text);
    }
    for (const auto& entry : res::AllStrings())
        EXPECT_EQ(ProgramString(entry.id), entry.text) << entry.id;
}

} // namespace
