#include "framework/core/FileError.h"

#include "framework/core/LayerStrings.h"
#include "framework/core/StringIds.h"

#include <cerrno>

FileError FileErrorFromErrno(int err) {
    switch (err) {
    case 0:
        return FileError::None;
    case ENOENT:
    case ENOTDIR:
        return FileError::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: // a folder where the file should be cannot be read or written as one
        return FileError::AccessDenied;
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
        break;
    }
    if (reading)
        return IDP_FAILED_TO_OPEN_DOC;
    return result.stage == FileStage::Create ? IDP_INVALID_FILENAME : IDP_FAILED_TO_SAVE_DOC;
}

} // namespace

std::string FileErrorMessage(const FileResult& result, const std::string& path) {
    const unsigned id = MessageId(result);
    return id == 0 ? std::string() : framework::FormatString1(id, path);
}

unsigned FileErrorMessageId(const FileResult& result) {
    return MessageId(result);
}
