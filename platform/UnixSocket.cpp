/*
 * Wraps the system calls for local stream sockets, holding new descriptors in a UniqueFd so that
 * early returns close them. One side calls Listen, then AcceptOwn and ReadAvailable; the other
 * calls Connect, then WriteAll, both bounded by a deadline. The sockets do not block, so EAGAIN is
 * an ordinary answer, met with a wait, a retry or a result of its own. Connect and AcceptOwn
 * compare the peer's user id with this process's before they hand out a descriptor.
 */
#include "platform/UnixSocket.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace unixsocket {

namespace {

bool MakeAddress(const QByteArray& path, sockaddr_un& address) {
    if (!FitsAddress(path))
        return false;
    address = {};
    address.sun_family = AF_UNIX;
    // The structure was zeroed and FitsAddress left room for one more byte, so the copied path
    // ends in a NUL.
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

UniqueFd NewSocket() {
    return UniqueFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

int RemainingMs(const QDeadlineTimer& deadline) {
    const qint64 left = deadline.remainingTime();
    // A deadline that never expires reports -1, which poll takes as no timeout; a wait longer than
    // an int holds is cut to INT_MAX.
    return left < 0 ? -1 : int(std::min<qint64>(left, INT_MAX));
}

// Waits until fd is ready for events or the deadline passes.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
    pollfd entry{fd, events, 0};
    for (;;) {
        // The remaining time is worked out anew each round, so that signals cannot stretch the
        // wait.
        const int ready = ::poll(&entry, 1, RemainingMs(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.Release();
    }
    return *this;
}

UniqueFd::~UniqueFd() {
    if (m_fd >= 0)
        ::close(m_fd);
}

int UniqueFd::Release() {
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

bool FitsAddress(const QByteArray& path) {
    // The terminating NUL must fit as well.
    return !path.isEmpty() && size_t(path.size()) < sizeof(sockaddr_un::sun_path);
}

UniqueFd Listen(const QByteArray& path) {
    sockaddr_un address;
    if (!MakeAddress(path, address))
        return {};
    UniqueFd fd = NewSocket();
    if (!fd.IsValid() ||
        ::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return {};
    // Nobody can connect before listen(), so the file is this user's alone before anyone can.
    if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd.Get(), SOMAXCONN) != 0) {
        ::unlink(path.constData());
        // Closing the descriptor alone would leave the file that bind made, and the next bind to
        // this path would fail.
        return {};
    }
    return fd;
}

UniqueFd Connect(const QByteArray& path, QDeadlineTimer deadline) {
    sockaddr_un address;
    if (!MakeAddress(path, address))
        return {};
    UniqueFd fd = NewSocket();
    if (!fd.IsValid())
        return {};
    while (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        if (errno == EINTR)
            continue;
        // A local socket whose queue of waiting connections is full: try again shortly.
        if (errno != EAGAIN || deadline.hasExpired())
            return {};
        ::poll(nullptr, 0, std::clamp(RemainingMs(deadline), 0, 10));
    }
    // An unknown peer gives nullopt, which differs from every user id, so a failed query refuses
    // the connection too.
    if (PeerUid(fd.Get()) != ::geteuid())
        return {};
    return fd;
}

bool SomebodyListens(const QByteArray& path) {
    sockaddr_un address;
    if (!MakeAddress(path, address))
        return false;
    const UniqueFd fd = NewSocket();
    if (!fd.IsValid())
        return false;
    int result;
    do {
        result = ::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    } while (result != 0 && errno == EINTR);
    // EAGAIN means a full queue of waiting connections, so somebody does listen. Answering false
    // would let CInstanceChannel::Listen remove a socket file in use.
    return result == 0 || errno == EAGAIN;
}

Accepted AcceptOwn(int listening) {
    for (;;) {
        UniqueFd fd(::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!fd.IsValid()) {
            const int error = errno;
            if (error == EINTR || error == ECONNABORTED)
                continue;
            return {UniqueFd(), error == EWOULDBLOCK ? EAGAIN : error};
        }
        // A connection of another user is closed as fd leaves its scope, and the loop takes the
        // next one.
        if (PeerUid(fd.Get()) == ::geteuid())
            return {std::move(fd), 0};
    }
}

bool WriteAll(int fd, QByteArrayView data, QDeadlineTimer deadline) {
    while (!data.isEmpty()) {
        const ssize_t written = ::send(fd, data.data(), size_t(data.size()), MSG_NOSIGNAL);
        if (written > 0) {
            data = data.sliced(written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno == EAGAIN && WaitFor(fd, POLLOUT, deadline))
            continue;
        return false;
    }
    return true;
}

ReadState ReadAvailable(int fd, QByteArray& buffer, qsizetype limit) {
    char chunk[4096];
    // A buffer of exactly the limit is read once more, to tell a complete message from a longer
    // one. Past the limit the answer is Open, and the caller has to check the size.
    while (buffer.size() <= limit) {
        const ssize_t got = ::read(fd, chunk, sizeof(chunk));
        if (got > 0) {
            buffer.append(chunk, qsizetype(got));
            continue;
        }
        if (got == 0)
            return ReadState::Closed;
        if (errno == EINTR)
            continue;
        return errno == EAGAIN ? ReadState::Open : ReadState::Failed;
    }
    return ReadState::Open;
}

std::optional<uid_t> PeerUid(int fd) {
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof(credentials))
        return std::nullopt;
    return credentials.uid;
}

} // namespace unixsocket
