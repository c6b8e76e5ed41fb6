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

} // namespace
