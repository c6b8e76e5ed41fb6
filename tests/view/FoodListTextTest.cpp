/*
 * Checks how food names become list texts and how those become what the window shows.
 * FoodListString and EntryListString build an "index;name" text from a food number,
 * ListItemDisplayText replaces the index with a dash, and FoodTextToQString decodes the bytes.
 * ListItemDisplayQString must equal the last two applied in turn. The personal food file is a
 * shared global, so the test that opens it also closes it.
 */
#include "view/FoodListText.h"

#include "model/UserFoodFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

TEST(FoodListString, IsTheNameCutBeforeTheBracket) {
    EXPECT_EQ(FoodListString(12), "12;Croaker, Atlantic ");
    EXPECT_EQ(FoodListString(233), "233;Spinach, raw ");
}

// A personal name has no basis to cut off: a bracket in it is the name's.
TEST(FoodListString, KeepsAPersonalNameWhole) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Open reads it.
    std::ofstream("userfood.txt") << "\"Trout [smoked]\",150,66\n\"Oat bran\"\n";
    theUserFoodFile.Open("userfood.txt");
    // Personal foods are numbered on from 233, the last built-in one: the file's two lines become
    // 234 and 235, and 236 finds nothing and gets the 9999 text.
    EXPECT_EQ(FoodListString(234), "234;Trout [smoked]");
    EXPECT_EQ(FoodListString(235), "235;Oat bran");
    EXPECT_EQ(FoodListString(236), "9999;Food has been deleted from personal database!");
    // Without this, food 234 would still be a personal one in the EntryListString test, which
    // expects the deleted text for it.
    theUserFoodFile.Close();
    std::remove("userfood.txt");
}

TEST(FoodTextToQString, DecodesUtf8AndElseLatin1) {
    struct Case {
        const char* name;
        std::string bytes;
        QString text;
    };
    // Decoding is all or nothing: one byte that breaks UTF-8 turns the whole text into Latin-1. So
    // \xc3\xa8\xe8 gives three characters, although its first two bytes alone are valid UTF-8.
    // Overlong forms and encoded surrogates also count as invalid.
    const Case cases[] = {
        {"ASCII", "12;Croaker, Atlantic ", QStringLiteral("12;Croaker, Atlantic ")},
        {"UTF-8",
         "Cr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
         "e",
         QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e")},
        {"UTF-8 beyond Latin-1", "\xe2\x82\xac 5, \xf0\x9f\x90\x9f",
         QStringLiteral("\u20ac 5, \U0001f41f")},
        {"Latin-1",
         "Cr\xe8me fra\xee"
         "che",
         QStringLiteral("Cr\u00e8me fra\u00eeche")},
        {"a UTF-8 sequence cut off at the end", "Caf\xc3", QStringLiteral("Caf\u00c3")},
        {"an overlong form",
         "a\xc0\xaf"
         "b",
         QStringLiteral("a\u00c0\u00af"
                        "b")},
        {"an encoded surrogate", "\xed\xa0\x80", QStringLiteral("\u00ed\u00a0\u0080")},
        {"UTF-8 and Latin-1 mixed", "\xc3\xa8\xe8", QStringLiteral("\u00c3\u00a8\u00e8")},
        {"empty", "", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FoodTextToQString(c.bytes), c.text);
    }
}

TEST(EntryListString, PutsABlankBeforeTheBracketAndClosesIt) {
    struct Case {
        unsigned food;
        const char* expected;
    };
    // The name keeps its own trailing blank, as in "12;Croaker, Atlantic ", and one more comes
    // before the bracket, which makes two.
    const Case cases[] = {
        {0, "0;Anchovy, European  [100g]"},
        {12, "12;Croaker, Atlantic  [100g]"},
        {53, "53;Salmon, Atlantic  [100g]"},
        // Not a built-in food: the name as the database gives it (no personal file here).
        {234, "9999;Food has been deleted from personal database!"},
        {65535, "9999;Food has been deleted from personal database!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        EXPECT_EQ(EntryListString(c.food), c.expected);
    }
}

TEST(ListItemDisplayText, ShowsADashInPlaceOfTheIndex) {
    struct Case {
        const char* item;
        const char* shown;
    };
    // An empty index still gets the dash; a text without any semicolon is left as it is.
    const Case cases[] = {
        {"12;Croaker, Atlantic ", "- Croaker, Atlantic "},
        {"0;Anchovy, European  [100g]", "- Anchovy, European  [100g]"},
        {"233;Spinach; raw", "- Spinach; raw"}, // only the first semicolon counts
        {";text", "- text"},
        {"no semicolon", "no semicolon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(ListItemDisplayText(c.item), c.shown);
    }
}

// The window's text of an item is its display text decoded, whether the bytes after the
// index are ASCII, UTF-8 or Latin-1, with an index or without one.
TEST(ListItemDisplayQString, IsTheDisplayTextDecoded) {
    const std::string names[] = {
        "Croaker, Atlantic ",
        "Anchovy, European  [100g]",
        "Spinach; raw",
        "Cr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
        "e",
        "\xe2\x82\xac 5, \xf0\x9f\x90\x9f",
        "Cr\xe8me fra\xee"
        "che",
        "Caf\xc3",
        "\xc3\xa8\xe8",
        "",
    };
    for (const std::string& name : names) {
        // Without an index, "Spinach; raw" has its own semicolon taken for the separator; both
        // sides must do so alike.
        for (const std::string& item : {"12;" + name, ";" + name, name}) {
            SCOPED_TRACE(item);
            EXPECT_EQ(ListItemDisplayQString(item), FoodTextToQString(ListItemDisplayText(item)));
        }
    }
}

} // namespace
