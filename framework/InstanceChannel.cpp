#include "InstanceChannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>

#include <memory>

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr QByteArrayView kPrefix = "[open(\"";
constexpr QByteArrayView kSuffix = "\")]";

// How long a connection may stay open without completing its message. A sender writes
// its few bytes at once; this only frees the socket of one that hangs.
constexpr int kConnectionLifetimeMs = 5000;
// How long Listen() waits for an answer on a name that is taken.
constexpr int kProbeTimeoutMs = 1000;

// Where the socket layer puts the socket of a name: a full path as it is, a bare name in
// the temporary folder.
QString SocketPath(const QString& name) {
    if (QDir::isAbsolutePath(name))
        return name;
    return QDir::cleanPath(QDir::tempPath()) + QLatin1Char('/') + name;
}

enum class SocketFile { Missing, Ours, Foreign };

// Only a socket that this user made is talked to or removed: in a shared temporary folder
// anybody could have made a file of that name.
SocketFile InspectSocketFile(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return SocketFile::Missing;
    return S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid() ? SocketFile::Ours
                                                            : SocketFile::Foreign;
}

bool SomebodyAnswers(const QString& name) {
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool answered = probe.waitForConnected(kProbeTimeoutMs);
    probe.abort();
    return answered;
}

} // namespace

CInstanceChannel::CInstanceChannel(QObject* parent) : QObject(parent) {
    connect(&m_server, &QLocalServer::newConnection, this, &CInstanceChannel::OnNewConnection);
}

// Closing the server removes its socket file.
CInstanceChannel::~CInstanceChannel() = default;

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
        if (QFile::encodeName(path).size() < qsizetype(sizeof(sockaddr_un::sun_path)))
            return path;
    }
    return QStringLiteral("tav-%1-%2").arg(::geteuid()).arg(id);
}

bool CInstanceChannel::Listen() {
    if (m_server.isListening())
        return true;
    const QString name = ServerName();
    switch (InspectSocketFile(SocketPath(name))) {
    case SocketFile::Foreign:
        return false;
    case SocketFile::Ours:
        if (SomebodyAnswers(name))
            return false;
        QLocalServer::removeServer(name);
        break;
    case SocketFile::Missing:
        break;
    }
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    return m_server.listen(name);
}

bool CInstanceChannel::SendOpen(const QString& path, int timeoutMs) {
    const QString name = ServerName();
    if (InspectSocketFile(SocketPath(name)) != SocketFile::Ours)
        return false;
    const QByteArray message = MakeOpenCommand(QFileInfo(path).absoluteFilePath());
    if (message.size() > MAX_MESSAGE)
        return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(timeoutMs))
            return false;
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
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
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        // Shared by the handlers below; freed with them when the socket goes.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > MAX_MESSAGE)
                socket->abort();
        });
        // The message is complete when the sender closes its end.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const std::optional<QString> path = ParseOpenCommand(*buffer);
            socket->deleteLater();
            if (path)
                emit openRequested(*path);
        });
        QTimer::singleShot(kConnectionLifetimeMs, socket, [socket] { socket->abort(); });
    }
}
