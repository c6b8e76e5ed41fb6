#pragma once

#include <string>

#include <sys/stat.h>

// What opening a path for reading found there.
struct PlainFileOpen {
    int fd = -1;       // a plain file, open for reading with reads that wait as usual; else -1
    int err = 0;       // errno of the open or fstat that failed; 0 when something was opened
    struct stat st {}; // what the path names, when something was opened
};

// Opens the file at path for reading, but keeps it open only when it is a plain file. The
// open itself never waits: a pipe that nobody writes to, or a device, would hold the
// program there for good, so the path is opened without blocking and looked at first.
// Anything other than a plain file (a folder, a pipe, a device) is closed unread; `st`
// then tells what it was.
PlainFileOpen OpenPlainFile(const std::string& path);

// Makes the reads and writes of fd, opened without blocking, wait as usual again; 0, or the
// errno of the failure.
int ClearNonBlocking(int fd);
