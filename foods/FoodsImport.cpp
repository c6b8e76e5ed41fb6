/*
 * Runs one import from the choice of the target file to the report. Import picks the path, reads
 * the data set and then the old file, builds the whole new contents in memory and writes them only
 * when at least one food is added. Each step hands back an ImportError or nothing, and the first
 * error ends the run; RunImport turns it into a line on `err` and the exit status. Refusals that
 * need no writing come before the first folder is made, so keep new checks above that point.
 */
#include "foods/FoodsImport.h"

#include "foods/ImportError.h"
#include "foods/ImportedName.h"
#include "foods/UserFoodAppend.h"
#include "framework/core/FileBytes.h"
#include "model/FoodDatabase.h"
#include "model/UserFoodFile.h"
#include "report/TerminalText.h"
#include "res/ResourceIds.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <ostream>
#include <span>
#include <vector>

#include <sys/stat.h>

namespace {

constexpr int EXIT_FAILED = 1;

// Makes the folders of `folder` that are missing, for the user alone as the base
// directories want a data folder made; 0 or the errno of the failure.
int MakeFolders(const std::filesystem::path& folder) {
    // Grows the path one part at a time, since mkdir makes only the last folder of a path: "/a/b"
    // tries "/", "/a", then "/a/b". EEXIST counts as success, also for a plain file of that name;
    // whatever is then made below it fails instead.
    std::filesystem::path made;
    for (const auto& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

struct Target {
    std::string path;
    bool inDataFolder = false; // whose folders are made when missing
};

// A named file wins, then the current folder's, then the data folder's. The path comes back empty
// when the data folder has no place, which Import must check before using it.
Target ChooseTarget(const ImportRequest& request, const UserFoodPlaces& places) {
    if (!request.file.empty())
        return {request.file};
    if (CurrentFolderHoldsUserFoods(places))
        return {CurrentFolderUserFoodPath(places)};
    return {DataFolderUserFoodPath(places), true};
}

// The old file's bytes, none when there is no file yet.
std::optional<ImportError> ReadOld(const std::string& path, std::string& old) {
    std::vector<std::uint8_t> bytes;
    // One byte more than the limit is asked for, so a file of exactly the limit passes while a
    // longer one shows itself by its size.
    const FileResult result = ReadFileBytes(path, MAX_USERFOOD_FILE_BYTES + 1, bytes);
    // A missing file is no error: `old` stays empty and the import starts a new file.
    if (result.error == FileError::NotFound)
        return std::nullopt;
    if (!result.ok())
        return ImportError{.problem = ImportProblem::FileFailed, .file = path, .result = result};
    if (bytes.size() > MAX_USERFOOD_FILE_BYTES)
        return ImportError{.problem = ImportProblem::FileTooLarge, .file = path};
    old.assign(bytes.begin(), bytes.end());
    return std::nullopt;
}

void Report(const UserFoodAppend& plan, const std::string& path, std::ostream& out) {
    const std::string file = EscapeControls(path);
    // Entries are numbered after the built-in foods. With 3 old entries and 2 added, the new ones
    // are NUM_BUILTIN_FOODS + 3 and NUM_BUILTIN_FOODS + 4.
    const std::size_t first = NUM_BUILTIN_FOODS + plan.oldCount;
    if (plan.added > 1) {
        out << FoodsText(IDS_FOODS_ADDED, {std::to_string(plan.added), file, std::to_string(first),
                                           std::to_string(first + plan.added - 1)});
    } else if (plan.added == 1) {
        out << FoodsText(IDS_FOODS_ADDED_ONE, {file, std::to_string(first)});
    } else {
        out << FoodsText(IDS_FOODS_ADDED_NONE, {file});
    }
    out << '\n';
    if (plan.skipped > 1)
        out << FoodsText(IDS_FOODS_SKIPPED, {std::to_string(plan.skipped), file}) << '\n';
    else if (plan.skipped == 1)
        out << FoodsText(IDS_FOODS_SKIPPED_ONE, {file}) << '\n';
}

std::optional<ImportError> Import(const ImportRequest& request, const UserFoodPlaces& places,
                                  std::ostream& out) {
    const Target target = ChooseTarget(request, places);
    if (target.path.empty())
        return ImportError{.problem = ImportProblem::NoDataFolder};
    const FoodData data = ReadFoodData(request.folder, request.filter);
    if (data.error)
        return data.error;
    // A filter that matches nothing is told on `out` and ends with status 0, not as a failure.
    if (data.foods.empty()) {
        out << FoodsText(IDS_FOODS_NONE_MATCH, {EscapeControls(request.folder)}) << '\n';
        return std::nullopt;
    }
    std::string old;
    if (auto error = ReadOld(target.path, old))
        return error;

    std::vector<UserFoodLine> lines;
    lines.reserve(data.foods.size());
    for (const FoodDataFood& food : data.foods)
        lines.push_back(MakeUserFoodLine(food.name, food.fdcId, food.values));
    const UserFoodAppend plan = AppendUserFoods(old, lines);
    // The min keeps the unsigned subtraction from wrapping: an old file with 5 entries more than
    // MAX_USER_FOODS gives room 0, not a huge number. Skipped foods take no room, so importing
    // only known foods passes even with a full file.
    const std::size_t room = MAX_USER_FOODS - std::min(plan.oldCount, MAX_USER_FOODS);
    if (plan.added > room) {
        return ImportError{.problem = ImportProblem::TooManyFoods,
                           .file = target.path,
                           .count = plan.added,
                           .expected = room};
    }
    if (plan.added > 0) {
        const std::filesystem::path folder = std::filesystem::path(target.path).parent_path();
        // Only the data folder is made on demand; a file the user named in a missing folder fails
        // at the write below.
        if (target.inDataFolder) {
            if (const int err = MakeFolders(folder); err != 0) {
                return ImportError{.problem = ImportProblem::FileFailed,
                                   .file = folder.string(),
                                   .result = {FileErrorFromErrno(err), FileStage::Create}};
            }
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(plan.bytes.data());
        // Written in place, a failure half-way would lose the old entries.
        const FileResult result = WriteFileBytes(target.path, std::span(bytes, plan.bytes.size()),
                                                 InPlaceFallback::Refused);
        if (!result.ok())
            return ImportError{
                .problem = ImportProblem::FileFailed, .file = target.path, .result = result};
    }
    // Reported only after the write has succeeded, and also when every food was skipped and
    // nothing was written.
    Report(plan, target.path, out);
    return std::nullopt;
}

} // namespace

int RunImport(const ImportRequest& request, const UserFoodPlaces& places, std::ostream& out,
              std::ostream& err) {
    if (const auto error = Import(request, places, out)) {
        err << ImportErrorMessage(*error) << '\n';
        return EXIT_FAILED;
    }
    return 0;
}
