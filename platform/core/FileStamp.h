#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>

// What identifies one version of a file: when any of it differs, the file was replaced or
// changed, so whatever was read from it may be stale.
struct FileStamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1; // -1: no file
    timespec mtime{};
    timespec ctime{};

    friend bool operator==(const FileStamp& a, const FileStamp& b) {
        return a.dev == b.dev && a.ino == b.ino && a.size == b.size &&
               a.mtime.tv_sec == b.mtime.tv_sec && a.mtime.tv_nsec == b.mtime.tv_nsec &&
               a.ctime.tv_sec == b.ctime.tv_sec && a.ctime.tv_nsec == b.ctime.tv_nsec;
    }
};

inline FileStamp StampOf(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}
