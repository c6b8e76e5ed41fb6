#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>

#include <optional>

#include <sys/types.h>

// The few POSIX calls the instance channel makes on local (AF_UNIX) stream sockets. Every
// descriptor is made close-on-exec and non-blocking; waits are bounded by a deadline.
namespace unixsocket {

// Owns a file descriptor and closes it.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : m_fd(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : m_fd(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    ~UniqueFd();

    int Get() const { return m_fd; }
    bool IsValid() const { return m_fd >= 0; }
    int Release();

private:
    int m_fd = -1;
};

// Whether a socket address can hold the path (in the file system's encoding).
bool FitsAddress(const QByteArray& path);

// A socket bound to path and listening, the socket file made for this user only; an
// invalid descriptor when the path is taken or anything fails.
UniqueFd Listen(const QByteArray& path);

// A socket connected to the one listening at path, once that was reached within the
// deadline and is this user's. An invalid descriptor otherwise.
UniqueFd Connect(const QByteArray& path, QDeadlineTimer deadline);

// Whether a program listens at path (also when it is too busy to take the connection).
bool SomebodyListens(const QByteArray& path);

// A connection taken from a listening socket, or (fd invalid) why none was: error is
// EAGAIN when none waits, else what accept() failed with (EMFILE: no descriptor left).
struct Accepted {
    UniqueFd fd;
    int error = 0;
};
// Accepts a waiting connection of this user on a listening socket. Connections of other
// users are refused.
Accepted AcceptOwn(int listening);

// Writes all of data within the deadline.
bool WriteAll(int fd, QByteArrayView data, QDeadlineTimer deadline);

enum class ReadState { Open, Closed, Failed };
// Appends to buffer what can be read now, stopping once it holds more than limit bytes.
// Closed once the peer has closed its end and everything it sent has been read.
ReadState ReadAvailable(int fd, QByteArray& buffer, qsizetype limit);

// The user id of the process at the other end of a connected socket.
std::optional<uid_t> PeerUid(int fd);

} // namespace unixsocket
