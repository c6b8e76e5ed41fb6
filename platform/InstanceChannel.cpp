#include "platform/InstanceChannel.h"

#include "platform/core/PathName.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

// Last: its macros (None, Bool, ...) clash with names in Qt's headers.
#include <X11/Xlib.h>

namespace {

// Where the socket of a name lies: a full path as it is, a bare name in the temporary
// folder; in the file system's encoding.
QByteArray SocketPath(const QString& name) {
    if (name.startsWith(QLatin1Char('/')))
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

} // namespace

// One sender's connection: gathers its bytes until the sender closes its end.
class CInstanceChannel::Connection : public QObject {
public:
    Connection(unixsocket::UniqueFd fd, int lifetimeMs, CInstanceChannel& channel)
        : QObject(&channel), m_fd(std::move(fd)), m_notifier(m_fd.Get(), QSocketNotifier::Read),
          m_deadline(lifetimeMs) {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this, &channel] {
            const unixsocket::ReadState state = Read();
            if (state != unixsocket::ReadState::Open)
                channel.Finish(this, state == unixsocket::ReadState::Closed);
        });
    }

    // Reads what has arrived: Closed once the whole message is in, Failed when the
    // connection failed or sent too much, Open while more may come.
    unixsocket::ReadState Read() {
        const unixsocket::ReadState state =
            unixsocket::ReadAvailable(m_fd.Get(), m_buffer, MAX_MESSAGE);
        return m_buffer.size() > MAX_MESSAGE ? unixsocket::ReadState::Failed : state;
    }
    // Gives the descriptor back at once; the object itself goes later.
    void Close() {
        m_notifier.setEnabled(false);
        m_fd = unixsocket::UniqueFd();
    }
    const QByteArray& Message() const { return m_buffer; }
    const QDeadlineTimer& Deadline() const { return m_deadline; }

private:
    unixsocket::UniqueFd m_fd;
    // Declared after the descriptor it watches, so that it goes first.
    QSocketNotifier m_notifier;
    QDeadlineTimer m_deadline;
    QByteArray m_buffer;
};

CInstanceChannel::CInstanceChannel(QObject* parent)
    : CInstanceChannel(ServerName(), Limits(), parent) {}

CInstanceChannel::CInstanceChannel(QString serverName, Limits limits, QObject* parent)
    : QObject(parent), m_serverName(std::move(serverName)), m_limits(limits) {
    m_resumeTimer.setSingleShot(true);
    connect(&m_resumeTimer, &QTimer::timeout, this, [this] {
        if (m_notifier)
            m_notifier->setEnabled(true);
    });
    m_deadlineTimer.setSingleShot(true);
    connect(&m_deadlineTimer, &QTimer::timeout, this, &CInstanceChannel::RetireExpired);
}

CInstanceChannel::~CInstanceChannel() {
    if (!IsListening())
        return;
    m_notifier.reset();
    // Only the file this channel made: a later program may have taken the name since.
    struct stat st {};
    if (::lstat(m_path.constData(), &st) == 0 && st.st_dev == m_device && st.st_ino == m_inode)
        ::unlink(m_path.constData());
}

QString CInstanceChannel::DisplayName(const QString& platform, const QString& x11Display,
                                      const QString& waylandDisplay) {
    if (platform == QLatin1String("xcb")) {
        // "host:display.screen": the screens of one display are one desktop.
        QString name = x11Display;
        const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0) {
            const qsizetype dot = name.indexOf(QLatin1Char('.'), colon);
            if (dot >= 0)
                name.truncate(dot);
            if (name.left(colon) == QLatin1String("unix"))
                name.remove(0, colon);
        }
        return QStringLiteral("x11 ") + name;
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        // The name the Wayland client library connects to when none is given.
        return QStringLiteral("wayland ") +
               (waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : waylandDisplay);
    }
    return platform;
}

QString CInstanceChannel::CurrentDisplay() {
    QString x11Display = qEnvironmentVariable("DISPLAY");
    // The display Qt opened, which a -display option may have named.
    if (auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (Display* display = x11->display())
            x11Display = QString::fromLocal8Bit(XDisplayString(display));
    }
    return DisplayName(QGuiApplication::platformName(), x11Display,
                       qEnvironmentVariable("WAYLAND_DISPLAY"));
}

QString CInstanceChannel::ServerName(const QString& display) {
    const QString configDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QString canonical = QFileInfo(configDir).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QDir::cleanPath(QDir(configDir).absolutePath());
    const QByteArray key = canonical.toUtf8() + '\0' + display.toUtf8();
    const QByteArray hash =
        QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16);
    const QString id = QString::fromLatin1(hash);

    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtimeDir.startsWith(QLatin1Char('/'))) {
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
    const QByteArray path = SocketPath(m_serverName);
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

bool CInstanceChannel::SendOpen(const QByteArray& path, int timeoutMs, const QString& serverName) {
    const QDeadlineTimer deadline(timeoutMs);
    const QByteArray socketPath = SocketPath(serverName);
    if (InspectSocketFile(socketPath) != SocketFile::Ours)
        return false;
    const QByteArray message =
        QByteArray::fromStdString(MakeOpenCommand(FullPath(path.toStdString())));
    if (message.size() > MAX_MESSAGE)
        return false;
    // Closing the connection afterwards tells the program that the message is complete.
    const unixsocket::UniqueFd socket = unixsocket::Connect(socketPath, deadline);
    return socket.IsValid() && unixsocket::WriteAll(socket.Get(), message, deadline);
}

void CInstanceChannel::OnNewConnection() {
    // A few at a time, so that a sender that connects without end cannot hold the program
    // here: the notifier comes back for the rest.
    for (int i = 0; i < m_limits.maxConnections; ++i) {
        unixsocket::Accepted accepted = unixsocket::AcceptOwn(m_listener.Get());
        if (!accepted.fd.IsValid()) {
            if (accepted.error != EAGAIN)
                PauseAccepting();
            break;
        }
        if (int(m_connections.size()) >= m_limits.maxConnections)
            Retire(m_connections.front());
        m_connections.push_back(
            new Connection(std::move(accepted.fd), m_limits.connectionLifetimeMs, *this));
    }
    if (!m_deadlineTimer.isActive())
        RetireExpired();
}

void CInstanceChannel::PauseAccepting() {
    m_notifier->setEnabled(false);
    m_resumeTimer.start(m_limits.acceptPauseMs);
}

void CInstanceChannel::Retire(Connection* connection) {
    Finish(connection, connection->Read() == unixsocket::ReadState::Closed);
}

void CInstanceChannel::Finish(Connection* connection, bool complete) {
    const auto it = std::find(m_connections.begin(), m_connections.end(), connection);
    if (it == m_connections.end())
        return;
    m_connections.erase(it);
    connection->Close();
    connection->deleteLater();
    // Handed on last: opening the day may run a message box, and with it more of the
    // channel's work, in a nested event loop.
    if (complete) {
        const QByteArray& message = connection->Message();
        if (const std::optional<std::string> path =
                ParseOpenCommand(std::string_view(message.constData(), size_t(message.size()))))
            emit openRequested(QByteArray::fromStdString(*path));
    }
}

void CInstanceChannel::RetireExpired() {
    while (!m_connections.empty() && m_connections.front()->Deadline().hasExpired())
        Retire(m_connections.front());
    if (!m_connections.empty())
        m_deadlineTimer.start(
            int(std::max<qint64>(0, m_connections.front()->Deadline().remainingTime())));
}
