#pragma once

#include <string>

// Why reading or writing a document's file failed, as the file messages tell it.
enum class FileError {
    None,
    NotFound,         // file or path not found
    AccessDenied,     // refused or read-only
    IsFolder,         // a folder where a file should be
    FolderReadOnly,   // a file to be made in a folder that takes no new file
    FolderUnreadable, // a folder whose files were to be listed refused it
    DiskFull,
    Generic,   // any other input or output error
    BadFormat, // the bytes are not a document of this kind (end of file, bad index, bad class)
    Other,     // anything else (lack of memory, ...)
};

// Where the failure happened; the "anything else" message depends on it.
enum class FileStage { Open, Read, Create, Write };

struct FileResult {
    FileError error = FileError::None;
    FileStage stage = FileStage::Open;
    bool ok() const { return error == FileError::None; }
};

// The cause an errno value stands for.
FileError FileErrorFromErrno(int err);

// The message box text for a failure, %1 replaced by the path; empty for no failure.
std::string FileErrorMessage(const FileResult& result, const std::string& path);
// The number of that message's form in the string table, whatever the path; 0 for no failure.
unsigned FileErrorMessageId(const FileResult& result);

// The failure as a command-line program gives it after the path ("program: path: reason"):
// one line that names no path. Where the message is such a line already (a format error, a
// full disk) it is the message; elsewhere a line of its own that tells the cause as this
// system has it (access denied is the permission bits: no other program holds a file open
// against us). Empty for no failure.
std::string FileErrorReason(const FileResult& result);
