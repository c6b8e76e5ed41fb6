#include "framework/core/IniFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Blanks around a section's or a key's name are no part of it, in the file as in a call: a
// name given with them finds the line without them, and writing it twice writes one line.
TEST(IniFile, BlanksAroundANameAreNoPartOfIt) {
    const struct {
        const char* name;
        const char* before;
        const char* section;
        const char* key;
        const char* after;
    } cases[] = {
        {"a blank before the key", "[A]\nk=1\n", "A", " k", "[A]\nk=v\n"},
        {"a tab after the key", "[A]\nx=1\n", "A", "k\t", "[A]\nx=1\nk=v\n"},
        {"blanks around the section", "[A]\nx=1\n", " B ", "k", "[A]\nx=1\n\n[B]\nk=v\n"},
        {"blanks on both sides of the file's names", "[ A ]\n  k  = 1\n", "A ", " k ",
         "[ A ]\nk=v\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CIniFile ini(c.before);
        ASSERT_TRUE(ini.Set(c.section, c.key, "v"));
        ASSERT_TRUE(ini.Set(c.section, c.key, "v"));
        EXPECT_EQ(ini.Get(c.section, c.key), "v");
        EXPECT_EQ(CIniFile(ini.Text()).Get(c.section, c.key), "v");
        EXPECT_EQ(ini.Text(), c.after);
        EXPECT_TRUE(ini.Remove(c.section, c.key));
        EXPECT_EQ(ini.Get(c.section, c.key), std::nullopt);
    }
}

// Removing a key takes its line and nothing else, also when it is the file's last line and
// has no line end.
TEST(IniFile, RemovingAKeyKeepsEveryOtherLineAsItStood) {
    const struct {
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"a line in the middle", "[A]\nk=1\nx=2\n", "[A]\nx=2\n"},
        {"the last line", "[A]\nx=2\nk=1\n", "[A]\nx=2\n"},
        {"the last line without a line end", "[A]\nx=2\nk=1", "[A]\nx=2\n"},
        {"after a blank line, without a line end", "[A]\n\nk=1", "[A]\n\n"},
        {"CR LF lines", "[A]\r\nx=2\r\nk=1", "[A]\r\nx=2\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CIniFile ini(c.before);
        EXPECT_TRUE(ini.Remove("A", "k"));
        EXPECT_EQ(ini.Text(), c.after);
    }
}

} // namespace
