#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A file that lives in memory only, with no name in any folder, for a writer that takes
// nothing but a path: what is written through Path() is read back by ReadAll(). A full disk
// cannot cut it short, and it is gone when the object is.
class CMemoryFile {
public:
    CMemoryFile();
    ~CMemoryFile();
    CMemoryFile(const CMemoryFile&) = delete;
    CMemoryFile& operator=(const CMemoryFile&) = delete;

    // False when the system gave no such file (no memory or no descriptor left).
    bool IsOpen() const { return m_fd >= 0; }
    // A path that opens this same file, for as long as the object lives.
    std::string Path() const;
    // Everything written so far; false when it could not be read.
    bool ReadAll(std::vector<std::uint8_t>& bytes) const;

private:
    int m_fd = -1;
};
