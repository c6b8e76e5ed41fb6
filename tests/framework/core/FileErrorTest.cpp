/*
 * Checks the way from a failed system call to the words a user reads. An errno becomes a
 * FileError; that error and the stage it struck at become either a message with the path or a
 * one-line reason without it. Each test walks a table of rows and touches no file. Texts are
 * compared whole, so a changed word or full stop in them needs the same change here.
 */
#include "framework/core/FileError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// Several errnos share one cause: ENOTDIR counts as NotFound, since a path that runs through a
// plain file names nothing, and a used-up quota (EDQUOT) counts as a full disk. FolderReadOnly is
// not among the results, as EACCES alone does not tell whether the file or its folder refused.
TEST(FileError, ErrnoValuesMapToTheirCause) {
    struct Case {
        int err;
        FileError error;
    };
    const Case cases[] = {
        {ENOENT, FileError::NotFound},     {ENOTDIR, FileError::NotFound},
        {EACCES, FileError::AccessDenied}, {EPERM, FileError::AccessDenied},
        {EROFS, FileError::AccessDenied},  {EISDIR, FileError::IsFolder},
        {ENOSPC, FileError::DiskFull},     {EDQUOT, FileError::DiskFull},
        {EIO, FileError::Generic},         {EMFILE, FileError::Generic},
        {ENFILE, FileError::Generic},      {EBADF, FileError::Generic},
        {ESPIPE, FileError::Generic},      {EFBIG, FileError::Generic},
        {ENOMEM, FileError::Other},        {ENAMETOOLONG, FileError::Other},
        {ETXTBSY, FileError::Other},       {EINVAL, FileError::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        EXPECT_EQ(FileErrorFromErrno(c.err), c.error);
    }
}

TEST(FileError, MessagesDependOnCauseAndStage) {
    const std::string path = "/days/monday.lpk";
    // The same text serves the Open and Create stages, and it is the one message here that spans
    // several lines.
    const std::string notFound =
        "/days/monday.lpk\nCannot find this file.\nPlease verify that the correct path and file "
        "name are given.";
    struct Case {
        FileError error;
        FileStage stage;
        std::string text;
    };
    // The stage picks the wording: for AccessDenied, Open and Read give "read from", while Create
    // and Write give "write to". DiskFull and BadFormat name no path, and None gives an empty
    // text. Other has its own text for Create and for Write, but shares one between Open and Read.
    const Case cases[] = {
        {FileError::None, FileStage::Open, ""},
        {FileError::NotFound, FileStage::Open, notFound},
        {FileError::NotFound, FileStage::Create, notFound},
        {FileError::AccessDenied, FileStage::Open,
         "Unable to read from /days/monday.lpk, it is opened by someone else."},
        {FileError::AccessDenied, FileStage::Read,
         "Unable to read from /days/monday.lpk, it is opened by someone else."},
        {FileError::AccessDenied, FileStage::Create,
         "Unable to write to /days/monday.lpk, it is read-only or opened by someone else."},
        {FileError::AccessDenied, FileStage::Write,
         "Unable to write to /days/monday.lpk, it is read-only or opened by someone else."},
        {FileError::IsFolder, FileStage::Open,
         "Unable to read from /days/monday.lpk, it is a folder."},
        {FileError::IsFolder, FileStage::Read,
         "Unable to read from /days/monday.lpk, it is a folder."},
        {FileError::IsFolder, FileStage::Create,
         "Unable to write to /days/monday.lpk, it is a folder."},
        {FileError::IsFolder, FileStage::Write,
         "Unable to write to /days/monday.lpk, it is a folder."},
        {FileError::FolderReadOnly, FileStage::Create,
         "Unable to write to /days/monday.lpk, its folder is read-only."},
        {FileError::FolderUnreadable, FileStage::Open,
         "Unable to read the folder /days/monday.lpk."},
        {FileError::DiskFull, FileStage::Write, "Destination disk drive is full."},
        {FileError::Generic, FileStage::Read,
         "An unexpected error occured while reading /days/monday.lpk."},
        {FileError::Generic, FileStage::Write,
         "An unexpected error occured while writing /days/monday.lpk."},
        {FileError::BadFormat, FileStage::Read, "Unexpected file format."},
        {FileError::BadFormat, FileStage::Write, "Unexpected file format."},
        {FileError::Other, FileStage::Open, "Failed to open document."},
        {FileError::Other, FileStage::Read, "Failed to open document."},
        {FileError::Other, FileStage::Create, "Invalid filename."},
        {FileError::Other, FileStage::Write, "Failed to save document."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The braces build a FileResult, error first and stage second.
        EXPECT_EQ(FileErrorMessage({c.error, c.stage}, path), c.text);
    }
}

// A command line says "program: path: reason": the reason is one line that names no path
// and tells the real cause, the window's own text wherever that already is such a line.
TEST(FileError, ReasonsAreOneLineWithoutThePath) {
    struct Case {
        FileError error;
        FileStage stage;
        std::string reason;
    };
    // For NotFound the stage changes what is missing: on reading it is the file, but on Create or
    // Write the file need not exist, so it is the folder. AccessDenied speaks of permission alone
    // and leaves out the "opened by someone else" of the longer message. DiskFull, BadFormat and
    // Other keep the message's text, which already is one line without a path.
    const Case cases[] = {
        {FileError::None, FileStage::Open, ""},
        {FileError::NotFound, FileStage::Open, "Cannot find this file."},
        {FileError::NotFound, FileStage::Read, "Cannot find this file."},
        {FileError::NotFound, FileStage::Create, "Cannot find the folder to write it in."},
        {FileError::NotFound, FileStage::Write, "Cannot find the folder to write it in."},
        {FileError::AccessDenied, FileStage::Open, "No permission to read this file."},
        {FileError::AccessDenied, FileStage::Create, "No permission to write this file."},
        {FileError::IsFolder, FileStage::Open, "This is a folder, not a file."},
        {FileError::IsFolder, FileStage::Create, "This is a folder, not a file."},
        {FileError::FolderReadOnly, FileStage::Create, "Its folder is read-only."},
        {FileError::FolderUnreadable, FileStage::Open, "No permission to read this folder."},
        {FileError::DiskFull, FileStage::Write, "Destination disk drive is full."},
        {FileError::Generic, FileStage::Read,
         "An unexpected error occurred while reading this file."},
        {FileError::Generic, FileStage::Write,
         "An unexpected error occurred while writing this file."},
        {FileError::BadFormat, FileStage::Read, "Unexpected file format."},
        {FileError::Other, FileStage::Open, "Failed to open document."},
        {FileError::Other, FileStage::Create, "Invalid filename."},
        {FileError::Other, FileStage::Write, "Failed to save document."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // The function is not given the path at all, so the caller has to put it in front.
        EXPECT_EQ(FileErrorReason({c.error, c.stage}), c.reason);
    }
}

} // namespace
