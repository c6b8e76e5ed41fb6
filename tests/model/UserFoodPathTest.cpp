/*
 * Checks where the personal food file is looked for: in the current folder first, then in the data
 * folder given by XDG_DATA_HOME or, failing that, by HOME. The rule is tried on made-up places
 * first, then through a default-constructed CUserFoodFile.
 */
#include "model/UserFoodPath.h"
#include "model/UserFoodFile.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using testfiles::WriteFile;

using UserFoodPath = testfiles::FolderTest;

TEST_F(UserFoodPath, CurrentFolderFirstThenTheDataFolder) {
    const std::string here = fs::current_path().string();
    fs::create_directories("cwd-with");
    fs::create_directories("cwd-without");
    // A folder that bears the file's name, to show that whatever exists there holds the place.
    fs::create_directories("cwd-folder/userfood.txt");
    fs::create_directories("cwd-link");
    WriteFile("cwd-with/userfood.txt", "\"A\"\n");
    // The link's target doesn't exist, so the search must go on to the data folder.
    fs::create_symlink("nowhere.txt", "cwd-link/userfood.txt");
    struct Case {
        const char* name;
        UserFoodPlaces places;
        std::string expected;
    };
    // The places are the current folder, XDG_DATA_HOME and HOME, in this order. With no usable
    // data folder, the answer is the current folder's path although no file is there.
    const Case cases[] = {
        {"the current folder's file",
         {here + "/cwd-with", "/data", "/home/u"},
         here + "/cwd-with/userfood.txt"},
        {"XDG_DATA_HOME without one here",
         {here + "/cwd-without", "/data", "/home/u"},
         "/data/lipomark/userfood.txt"},
        {"HOME without XDG_DATA_HOME",
         {here + "/cwd-without", "", "/home/u"},
         "/home/u/.local/share/lipomark/userfood.txt"},
        {"a relative XDG_DATA_HOME counts as none",
         {here + "/cwd-without", "data", "/home/u"},
         "/home/u/.local/share/lipomark/userfood.txt"},
        {"no data folder at all",
         {here + "/cwd-without", "data", ""},
         here + "/cwd-without/userfood.txt"},
        {"something of that name is held",
         {here + "/cwd-folder", "/data", "/home/u"},
         here + "/cwd-folder/userfood.txt"},
        {"a link to nothing is no file",
         {here + "/cwd-link", "/data", "/home/u"},
         "/data/lipomark/userfood.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindUserFoodFile(c.places), c.expected);
    }
    // A relative HOME is ignored just like a relative XDG_DATA_HOME, which leaves no path.
    EXPECT_EQ(DataFolderUserFoodPath({"", "", "relative"}), "");
    EXPECT_EQ(CurrentFolderUserFoodPath({"", "/data", ""}), "userfood.txt");
}

TEST_F(UserFoodPath, TheProgramsFileIsOpenedWhereTheRuleSays) {
    const std::string data = std::getenv("XDG_DATA_HOME");
    fs::create_directories(data + "/lipomark");
    WriteFile(data + "/lipomark/userfood.txt", "\"Data folder\",100,1\n\"Second\"\n");
    {
        CUserFoodFile file;
        EXPECT_EQ(file.GetCount(), 2u);
        EXPECT_EQ(file.GetName(0), "Data folder");
    }
    WriteFile("userfood.txt", "\"Current folder\",100,2\n");
    {
        // A new object, since the place is chosen at construction. The data folder still has its
        // file, so a count of 1 shows that the current folder wins.
        CUserFoodFile file;
        EXPECT_EQ(file.GetCount(), 1u);
        EXPECT_EQ(file.GetName(0), "Current folder");
    }
    // Otherwise a later test without a file in its current folder could find this one.
    fs::remove_all(data + "/lipomark");
}

} // namespace
