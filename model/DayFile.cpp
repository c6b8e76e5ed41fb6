/*
 * Moves a day between disk and memory by joining the byte conversion to whole-file reads and
 * writes, passing file errors on unchanged.
 */
#include "model/DayFile.h"

#include "framework/core/FileBytes.h"

FileResult LoadDayFile(const std::string& path, DayMeals& meals) {
    std::vector<std::uint8_t> bytes;
    if (const FileResult result = ReadFileBytes(path, MAX_DAY_FILE_BYTES, bytes); !result.ok())
        return result;
    // Every kind of damage becomes BadFormat here; which DayFormatError it was is dropped.
    if (ParseDayBytes(bytes, meals) != DayFormatError::None)
        return {FileError::BadFormat, FileStage::Read};
    return {};
}

FileResult SaveDayFile(const std::string& path, const DayMeals& meals) {
    const auto bytes = WriteDayBytes(meals);
    // Too many entries: the archive fails before anything reaches the file.
    if (!bytes)
        return {FileError::BadFormat, FileStage::Write};
    return WriteFileBytes(path, *bytes);
}
