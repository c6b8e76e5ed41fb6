#include "report/DaySummaryFiles.h"

#include "framework/core/FileError.h"
#include "model/DayFile.h"
#include "report/FileFailureLine.h"
#include "res/ResourceIds.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool IsDayName(const std::string& name) {
    return name.size() > 4 && name.front() != '.' && name.ends_with(".lpk");
}

// A folder that refuses to be listed says so; its other failures are those of any file.
std::string FolderFailure(const std::error_code& ec, const std::string& folder) {
    FileError error = FileErrorFromErrno(ec.value());
    if (error == FileError::AccessDenied)
        error = FileError::FolderUnreadable;
    return FileFailureLine(IDP_REPORT_FILE_FAILED, folder, {error, FileStage::Open});
}

// The day files of a folder as paths under it; false when the folder could not be listed.
bool FolderDays(const std::string& folder, std::vector<std::string>& names, std::string& failure) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // Names are the bytes the system gave: native() is never converted.
        const std::string name = it->path().filename().native();
        std::error_code typeError;
        if (IsDayName(name) && !it->is_directory(typeError))
            names.push_back(name);
    }
    if (ec) {
        failure = FolderFailure(ec, folder);
        return false;
    }
    std::sort(names.begin(), names.end());
    for (std::string& name : names)
        name = (fs::path(folder) / name).native();
    return true;
}

} // namespace

SummaryReading ReadSummaryDays(const std::vector<std::string>& operands) {
    SummaryReading reading;
    for (const std::string& operand : operands) {
        std::vector<std::string> paths;
        std::error_code ec;
        if (fs::is_directory(operand, ec)) {
            std::string failure;
            if (!FolderDays(operand, paths, failure)) {
                reading.failures.push_back(failure);
                continue;
            }
        } else {
            paths.push_back(operand);
        }
        for (const std::string& path : paths) {
            ++reading.dayFiles;
            DayMeals meals;
            const FileResult result = LoadDayFile(path, meals);
            if (result.ok())
                reading.rows.push_back(SummariseDay(fs::path(path).filename().native(), meals));
            else
                reading.failures.push_back(FileFailureLine(IDP_REPORT_FILE_FAILED, path, result));
        }
    }
    return reading;
}
