/*
 * Fills a recent-file list and loads a second one from the profile to see what was really stored.
 * Add() puts a path at the front and writes the profile itself, with no separate call to save.
 */
#include "framework/core/RecentFileList.h"
#include "framework/core/Profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The recent-file list keeps its paths in the profile: what it writes it must read back.
class RecentFilePathsTest : public testing::Test {
protected:
    void SetUp() override { fs::remove(ProfilePath()); }
    void TearDown() override { fs::remove(ProfilePath()); }
};

TEST_F(RecentFilePathsTest, PathsReadBackWhole) {
    // 3306 bytes in all, which fits in the 4095 a profile value can have.
    const std::string longDay = "/" + std::string(300, 'd') + "/" + std::string(3000, 'e') + ".lpk";
    const std::vector<std::string> days = {longDay, "/days/monday.lpk ", " /days/tuesday.lpk",
                                           "\"/days/quoted.lpk\""};
    CRecentFileList list;
    // Added from last to first, since the path added last comes first in the list.
    for (auto it = days.rbegin(); it != days.rend(); ++it)
        list.Add(*it);
    CRecentFileList read;
    read.ReadList();
    ASSERT_EQ(read.GetSize(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(read[i], days[size_t(i)]);
}

TEST_F(RecentFilePathsTest, APathTheProfileCannotHoldLeavesTheListAsItWas) {
    CRecentFileList list;
    list.Add("/days/a.lpk");
    list.Add("/days/b.lpk");
    // A profile line cannot hold a line break, so this path is dropped before it pushes the others
    // down.
    list.Add("/days/new\nline.lpk");
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[0], "/days/b.lpk");
    CRecentFileList read;
    read.ReadList();
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[0], "/days/b.lpk");
    EXPECT_EQ(read[1], "/days/a.lpk");
}

TEST_F(RecentFilePathsTest, AmpersandsInAPathAreDoubledInItsMenuText) {
    CRecentFileList list;
    list.Add("/days/salt & pepper.lpk");
    // A single & marks the key that picks the entry, here the 1; a doubled one shows as a plain
    // ampersand.
    EXPECT_EQ(list.MenuText(0), "&1 /days/salt && pepper.lpk");
}

} // namespace
