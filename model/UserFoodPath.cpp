/*
 * Works out where the personal food file lies from three strings: the current folder,
 * XDG_DATA_HOME and HOME. ProcessUserFoodPlaces takes them from the process, and the other
 * functions get them as an argument. FindUserFoodFile ties these together and asks the disk only
 * about the current folder. Nothing here opens or creates a file.
 */
#include "model/UserFoodPath.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace {

constexpr char FILE_NAME[] = "userfood.txt";
constexpr char DATA_FOLDER[] = "lipomark";

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

} // namespace

UserFoodPlaces ProcessUserFoodPlaces() {
    UserFoodPlaces places;
    std::error_code ec;
    const std::filesystem::path current = std::filesystem::current_path(ec);
    if (!ec)
        places.currentFolder = current.string();
    places.dataHome = Variable("XDG_DATA_HOME");
    places.home = Variable("HOME");
    return places;
}

std::string CurrentFolderUserFoodPath(const UserFoodPlaces& places) {
    if (places.currentFolder.empty())
        return FILE_NAME;
    return (std::filesystem::path(places.currentFolder) / FILE_NAME).string();
}

std::string DataFolderUserFoodPath(const UserFoodPlaces& places) {
    // With dataHome "data" and home "/home/u" the relative value is passed over, which gives
    // /home/u/.local/share/lipomark/userfood.txt.
    std::filesystem::path base;
    if (IsAbsolute(places.dataHome))
        base = places.dataHome;
    else if (IsAbsolute(places.home))
        base = std::filesystem::path(places.home) / ".local" / "share";
    else
        return {};
    return (base / DATA_FOLDER / FILE_NAME).string();
}

bool CurrentFolderHoldsUserFoods(const UserFoodPlaces& places) {
    // stat follows links, so a dangling link counts as no file, while a folder of that name counts
    // as one.
    struct stat st;
    return ::stat(CurrentFolderUserFoodPath(places).c_str(), &st) == 0;
}

std::string FindUserFoodFile(const UserFoodPlaces& places) {
    if (CurrentFolderHoldsUserFoods(places))
        return CurrentFolderUserFoodPath(places);
    const std::string data = DataFolderUserFoodPath(places);
    return data.empty() ? CurrentFolderUserFoodPath(places) : data;
}
