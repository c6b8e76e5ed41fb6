/*
 * Turns an errno value into a cause, and a cause with its stage into text for the user. The errno
 * alone decides the cause; the stage comes from the caller's FileResult and mostly picks between a
 * reading and a writing wording. Both texts go through a string number first, where 0 means no
 * failure and ends as an empty string.
 */
#include "framework/core/FileError.h"

#include "framework/core/LayerStrings.h"
#include "framework/core/StringIds.h"

#include <cerrno>

FileError FileErrorFromErrno(int err) {
    switch (err) {
    case 0:
        return FileError::None;
    case ENOENT:
    // A plain file used as a folder, as in "/a/b.txt/c", counts as a path not found.
    case ENOTDIR:
        return FileError::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileError::AccessDenied;
    case EISDIR:
        return FileError::IsFolder;
    case ENOSPC:
    case EDQUOT:
        return FileError::DiskFull;
    case EIO:
    case EMFILE:
    case ENFILE:
    case EBADF:
    case ESPIPE:
    case EFBIG:
    case ENXIO:
    case EMLINK:
        return FileError::Generic;
    default:
        // ELOOP from a chain of too many links ends here, so its message depends on the stage
        // alone.
        return FileError::Other;
    }
}

namespace {

unsigned MessageId(const FileResult& result) {
    const bool reading = result.stage == FileStage::Open || result.stage == FileStage::Read;
    switch (result.error) {
    case FileError::None:
        return 0;
    case FileError::NotFound:
        return IDP_FILE_NOT_FOUND;
    case FileError::AccessDenied:
        return reading ? IDP_FILE_ACCESS_READ : IDP_FILE_ACCESS_WRITE;
    case FileError::IsFolder:
        return reading ? IDP_FILE_IS_FOLDER_READ : IDP_FILE_IS_FOLDER_WRITE;
    case FileError::FolderReadOnly:
        return IDP_FILE_FOLDER_READ_ONLY;
    case FileError::FolderUnreadable:
        return IDP_FILE_FOLDER_UNREADABLE;
    case FileError::DiskFull:
        return IDP_FILE_DISK_FULL;
    case FileError::Generic:
        return reading ? IDP_FILE_GENERIC_READ : IDP_FILE_GENERIC_WRITE;
    case FileError::BadFormat:
        return IDP_FILE_BAD_FORMAT;
    case FileError::Other:
        // Leaves for the stage's general messages below; without a default label a compiler can
        // warn of a new cause that has no case.
        break;
    }
    if (reading)
        return IDP_FAILED_TO_OPEN_DOC;
    // Other at Create blames the file name, at Write the save.
    return result.stage == FileStage::Create ? IDP_INVALID_FILENAME : IDP_FAILED_TO_SAVE_DOC;
}

unsigned ReasonId(const FileResult& result) {
    const bool reading = result.stage == FileStage::Open || result.stage == FileStage::Read;
    switch (result.error) {
    case FileError::NotFound:
        // A file being made is missing by nature: what cannot be found is its folder.
        return reading ? IDS_FILE_REASON_NOT_FOUND : IDS_FILE_REASON_NO_FOLDER;
    case FileError::AccessDenied:
        return reading ? IDS_FILE_REASON_NO_READ : IDS_FILE_REASON_NO_WRITE;
    case FileError::IsFolder:
        return IDS_FILE_REASON_IS_FOLDER;
    case FileError::FolderReadOnly:
        return IDS_FILE_REASON_FOLDER_READ_ONLY;
    case FileError::FolderUnreadable:
        return IDS_FILE_REASON_FOLDER_UNREADABLE;
    case FileError::Generic:
        return reading ? IDS_FILE_REASON_READ_ERROR : IDS_FILE_REASON_WRITE_ERROR;
    // None also comes here and gives 0; DiskFull, BadFormat and Other share the message's string.
    default:
        // One line already, and naming no path.
        return MessageId(result);
    }
}

} // namespace

std::string FileErrorMessage(const FileResult& result, const std::string& path) {
    const unsigned id = MessageId(result);
    return id == 0 ? std::string() : framework::FormatString1(id, path);
}

unsigned FileErrorMessageId(const FileResult& result) {
    return MessageId(result);
}

std::string FileErrorReason(const FileResult& result) {
    const unsigned id = ReasonId(result);
    // No path is passed, so a string shared with the message must read whole without one.
    return id == 0 ? std::string() : framework::LoadString(id);
}
