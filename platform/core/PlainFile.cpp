#include "platform/core/PlainFile.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

PlainFileOpen OpenPlainFile(const std::string& path) {
    PlainFileOpen result;
    // O_NOCTTY: a terminal named by mistake must not become the program's own.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        result.err = errno;
        return result;
    }
    if (::fstat(fd, &result.st) != 0) {
        result.err = errno;
        ::close(fd);
        return result;
    }
    if (!S_ISREG(result.st.st_mode)) {
        ::close(fd);
        return result;
    }
    // A plain file never waits anyway, but a file system with locks may make a read of
    // a file opened without blocking fail where it would otherwise wait its turn.
    if (const int err = ClearNonBlocking(fd); err != 0) {
        result.err = err;
        ::close(fd);
        return result;
    }
    result.fd = fd;
    return result;
}

int ClearNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1)
        return errno;
    return 0;
}
