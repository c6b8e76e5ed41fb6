#include "res/Settings.h"

#include "framework/core/Profile.h"
#include "res/StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The profile finds sections and keys whatever their case: two settings whose names differ
// only in case would be one.
TEST(SettingsTest, EachSettingHasASectionAndKeyOfItsOwn) {
    for (const IntSetting& a : SETTINGS) {
        const std::string section = res::LoadString(a.nSection);
        const std::string key = res::LoadString(a.nKey);
        SCOPED_TRACE(key);
        EXPECT_FALSE(section.empty());
        EXPECT_FALSE(key.empty());
        for (const IntSetting& b : SETTINGS) {
            if (&a != &b) {
                EXPECT_FALSE(Lower(section) == Lower(res::LoadString(b.nSection)) &&
                             Lower(key) == Lower(res::LoadString(b.nKey)));
            }
        }
    }
}

// Every setting reads as its default from an empty profile; a value written to one reads
// back from it and leaves every other setting as it was.
TEST(SettingsTest, AWrittenSettingReadsBackAndChangesNoOther) {
    constexpr int VALUE = 12345;
    for (const IntSetting& written : SETTINGS) {
        SCOPED_TRACE(res::LoadString(written.nKey));
        std::filesystem::remove(ProfilePath());
        for (const IntSetting& row : SETTINGS)
            EXPECT_EQ(GetSetting(row.setting), row.nDefault);
        ASSERT_TRUE(WriteSetting(written.setting, VALUE));
        EXPECT_EQ(
            GetProfileInt(res::LoadString(written.nSection), res::LoadString(written.nKey), 0),
            VALUE);
        for (const IntSetting& row : SETTINGS)
            EXPECT_EQ(GetSetting(row.setting), &row == &written ? VALUE : row.nDefault);
    }
}

} // namespace
