#include "InstanceChannel.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QByteArrayView kPrefix = "[open(\"";
constexpr QByteArrayView kSuffix = "\")]";

// How long a connection may stay open without completing its message. A sender writes
// its few bytes at once; this only frees the channel of one that hangs.
constexpr int kConnectionLifetimeMs = 5000;

// Where the socket of a name lies: a full path as it is, a bare name in the temporary
// folder; in the file system's encoding.
QByteArray SocketPath(const QString& name) {
    if (QDir::isAbsolutePath(name))
        return QFile::encodeName(name);
    return QFile::encodeName(QDir::cleanPath(QDir::tempPath()) + QLatin1Char('/') + name);
}

enum class SocketFile { Missing, Ours, Foreign };

// Only a socket that this user made is talked to or removed: in a shared temporary folder
// anybody could have made a file of that name.
SocketFile InspectSocketFile(const QByteArray& path) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return SocketFile::Missing;
    return S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid() ? SocketFile::Ours
                                                            : SocketFile::Foreign;
}

// One sender's connection: gathers its bytes until it closes its end, then hands them on;
// dropped when it sends too much, fails or takes too long. Deletes itself when done.
class CIncoming : public QObject {
public:
    using Done = std::function<void(const QByteArray& message)>;

    CIncoming(unixsocket::UniqueFd fd, Done done, QObject* parent)
        : QObject(parent), m_fd(std::move(fd)), m_notifier(m_fd.Get(), QSocketNotifier::Read),
          m_done(std::move(done)) {
        connect(&m_notifier, &QSocketNotifier::activated, this, &CIncoming::OnReadable);
        QTimer::singleShot(kConnectionLifetimeMs, this, &CIncoming::Drop);
    }

private:
    void OnReadable() {
        using unixsocket::ReadState;
        const ReadState state =
            unixsocket::ReadAvailable(m_fd.Get(), m_buffer, CInstanceChannel::MAX_MESSAGE);
        if (state == ReadState::Open && m_buffer.size() <= CInstanceChannel::MAX_MESSAGE)
            return;
        Drop();
        if (state == ReadState::Closed)
            m_done(m_buffer);
    }

    void Drop() {
        m_notifier.setEnabled(false);
        deleteLater();
    }

    unixsocket::UniqueFd m_fd;
    // Declared after the descriptor it watches, so that it goes first.
    QSocketNotifier m_notifier;
    Done m_done;
    QByteArray m_buffer;
};

} // namespace

CInstanceChannel::CInstanceChannel(QObject* parent) : QObject(parent) {}

CInstanceChannel::~CInstanceChannel() {
    if (!IsListening())
        return;
    m_notifier.reset();
    // Only the file this channel made: a later program may have taken the name since.
    struct stat st {};
    if (::lstat(m_path.constData(), &st) == 0 && st.st_dev == m_device && st.st_ino == m_inode)
        ::unlink(m_path.constData());
}

QString CInstanceChannel::ServerName() {
    const QString configDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QString canonical = QFileInfo(configDir).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QDir::cleanPath(QDir(configDir).absolutePath());
    const QByteArray hash =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString id = QString::fromLatin1(hash);

    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty() && QDir::isAbsolutePath(runtimeDir)) {
        const QString path = QDir::cleanPath(runtimeDir) + QStringLiteral("/tav-%1.sock").arg(id);
        // A socket path must fit the address structure, terminator included.
        if (unixsocket::FitsAddress(QFile::encodeName(path)))
            return path;
    }
    return QStringLiteral("tav-%1-%2").arg(::geteuid()).arg(id);
}

bool CInstanceChannel::Listen() {
    if (IsListening())
        return true;
    const QByteArray path = SocketPath(ServerName());
    switch (InspectSocketFile(path)) {
    case SocketFile::Foreign:
        return false;
    case SocketFile::Ours:
        if (unixsocket::SomebodyListens(path))
            return false;
        ::unlink(path.constData());
        break;
    case SocketFile::Missing:
        break;
    }
    // Fails also when another program made the file in the meantime.
    unixsocket::UniqueFd listener = unixsocket::Listen(path);
    struct stat st {};
    if (!listener.IsValid() || ::lstat(path.constData(), &st) != 0)
        return false;
    m_listener = std::move(listener);
    m_path = path;
    m_device = st.st_dev;
    m_inode = st.st_ino;
    m_notifier = std::make_unique<QSocketNotifier>(m_listener.Get(), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this,
            &CInstanceChannel::OnNewConnection);
    return true;
}

bool CInstanceChannel::SendOpen(const QString& path, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    const QByteArray socketPath = SocketPath(ServerName());
    if (InspectSocketFile(socketPath) != SocketFile::Ours)
        return false;
    const QByteArray message = MakeOpenCommand(QFileInfo(path).absoluteFilePath());
    if (message.size() > MAX_MESSAGE)
        return false;
    // Closing the connection afterwards tells the program that the message is complete.
    const unixsocket::UniqueFd socket = unixsocket::Connect(socketPath, deadline);
    return socket.IsValid() && unixsocket::WriteAll(socket.Get(), message, deadline);
}

QByteArray CInstanceChannel::MakeOpenCommand(const QString& path) {
    return kPrefix.toByteArray() + path.toUtf8() + kSuffix.toByteArray();
}

std::optional<QString> CInstanceChannel::ParseOpenCommand(const QByteArray& message) {
    if (message.size() > MAX_MESSAGE || message.contains('\0'))
        return std::nullopt;
    // The size test also refuses a prefix and suffix that overlap, as in [open(")].
    if (message.size() <= kPrefix.size() + kSuffix.size() || !message.startsWith(kPrefix) ||
        !message.endsWith(kSuffix))
        return std::nullopt;
    const QByteArray raw =
        message.mid(kPrefix.size(), message.size() - kPrefix.size() - kSuffix.size());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString path = decoder.decode(raw);
    if (decoder.hasError())
        return std::nullopt;
    // The sender's current folder is not ours: only an absolute path names the same file.
    if (!QDir::isAbsolutePath(path))
        return std::nullopt;
    return path;
}

void CInstanceChannel::OnNewConnection() {
    for (;;) {
        unixsocket::UniqueFd socket = unixsocket::AcceptOwn(m_listener.Get());
        if (!socket.IsValid())
            return;
        new CIncoming(
            std::move(socket),
            [this](const QByteArray& message) {
                if (const std::optional<QString> path = ParseOpenCommand(message))
                    emit openRequested(*path);
            },
            this);
    }
}
