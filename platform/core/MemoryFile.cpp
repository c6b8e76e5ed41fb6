/*
 * Wraps an anonymous memory file whose descriptor the object owns from construction to
 * destruction. Writers reach it through a /proc path, while reading uses the descriptor directly.
 */
#include "platform/core/MemoryFile.h"

#include <cerrno>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

CMemoryFile::CMemoryFile() : m_fd(::memfd_create("tav-memory-file", MFD_CLOEXEC)) {}

CMemoryFile::~CMemoryFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

std::string CMemoryFile::Path() const {
    return "/proc/self/fd/" + std::to_string(m_fd);
}

bool CMemoryFile::ReadAll(std::vector<std::uint8_t>& bytes) const {
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        return false;
    bytes.resize(std::size_t(st.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        // pread takes its own offset, so reading starts at byte 0 wherever the descriptor's
        // position stands.
        const ssize_t n = ::pread(m_fd, bytes.data() + done, bytes.size() - done, off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the file shrank after fstat; bytes keeps its full size then.
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}
