#pragma once

#include <string>

// Where the personal food file is looked for. A program started from a desktop menu runs
// in the home folder, so besides the current folder the file is looked for in the user's
// data folder, as the XDG base directories name it.
struct UserFoodPlaces {
    std::string currentFolder; // the process's current folder; empty when it cannot be told
    std::string dataHome;      // the value of XDG_DATA_HOME; empty when unset
    std::string home;          // the value of HOME; empty when unset
};

// The places of this process: its current folder, XDG_DATA_HOME and HOME.
UserFoodPlaces ProcessUserFoodPlaces();

// userfood.txt of the current folder (relative when the folder cannot be told).
std::string CurrentFolderUserFoodPath(const UserFoodPlaces& places);

// userfood.txt of the folder "lipomark" in $XDG_DATA_HOME, or in ~/.local/share when
// XDG_DATA_HOME is unset, empty or relative (the base directories take only absolute
// ones); empty when neither names an absolute folder.
std::string DataFolderUserFoodPath(const UserFoodPlaces& places);

// Whether the current folder holds a userfood.txt: its name leads to something.
bool CurrentFolderHoldsUserFoods(const UserFoodPlaces& places);

// The personal food file that the programs read: the current folder's when it holds one,
// else the data folder's, whether that exists or not; the current folder's when there is
// no data folder either.
std::string FindUserFoodFile(const UserFoodPlaces& places);
