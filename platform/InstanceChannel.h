#pragma once

#include "platform/UnixSocket.h"
#include "platform/core/OpenCommand.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <memory>

#include <sys/types.h>

class QSocketNotifier;

// The channel through which a later start of the program hands a day file to the copy
// that already runs for the same user, configuration folder and display, so that the file
// opens there instead of in a second program. The running copy listens on a local socket
// that only its user can reach (and talks only to processes of its user); a later start
// sends one message, [open("PATH")], closes its end and exits. A path travels as the bytes
// of the file's name.
class CInstanceChannel : public QObject {
    Q_OBJECT
public:
    // How much the channel takes on, so that a flood of connections that send nothing, or
    // that cannot be taken for lack of descriptors, keeps the program neither busy nor
    // deaf to a later start.
    struct Limits {
        // Connections held at once: one more pushes out the oldest (a sender writes its
        // few bytes at once, so only a connection that hangs waits that long).
        int maxConnections = 64;
        // How long a connection may stay open without completing its message.
        int connectionLifetimeMs = 5000;
        // How long no connection is taken after one could not be (no descriptor left):
        // the waiting connection would wake the program again at once.
        int acceptPauseMs = 1000;
    };

    // A channel on ServerName() with the usual limits.
    explicit CInstanceChannel(QObject* parent = nullptr);
    CInstanceChannel(QString serverName, Limits limits, QObject* parent = nullptr);
    ~CInstanceChannel() override;

    // The longest message that is read; the connection of a longer one is dropped.
    static constexpr qsizetype MAX_MESSAGE = qsizetype(MAX_OPEN_MESSAGE);

    // The display a program shows on, as the channel tells displays apart: on X the
    // display's name without its screen number (":0.1" is ":0"), on Wayland the Wayland
    // display ("wayland-0" when none is named), on a platform with neither (offscreen)
    // the platform's name, so that its programs share one channel.
    static QString DisplayName(const QString& platform, const QString& x11Display,
                               const QString& waylandDisplay);
    // DisplayName() of the display this program shows on.
    static QString CurrentDisplay();

    // The socket's name for this user, configuration folder ($XDG_CONFIG_HOME, else
    // ~/.config) and display: a full path under $XDG_RUNTIME_DIR when that is set, else a
    // name holding the user id, whose socket lies in the temporary folder.
    static QString ServerName(const QString& display = CurrentDisplay());

    // Starts listening on the channel's name. False when another program answers there (it
    // runs already), when the name is held by a file that is not this user's socket, or
    // when the socket cannot be made. A socket file left by a program that ended without
    // closing it (nobody answers) is removed first.
    bool Listen();
    bool IsListening() const { return m_listener.IsValid(); }

    // Hands path, made absolute against the current folder, to the program listening on
    // serverName. True once the whole message was written within timeoutMs; false when
    // nobody of this user listens there.
    static bool SendOpen(const QByteArray& path, int timeoutMs,
                         const QString& serverName = ServerName());

signals:
    // A well-formed open command (platform/core/OpenCommand.h) arrived; malformed ones are
    // dropped without a word.
    void openRequested(const QByteArray& path);

private:
    class Connection;

    void OnNewConnection();
    // Stops taking connections for a while.
    void PauseAccepting();
    // Reads what the connection has left, hands on its message when it is complete, and
    // closes it.
    void Retire(Connection* connection);
    // Closes the connection; complete says whether its message may be handed on.
    void Finish(Connection* connection, bool complete);
    // Retires the connections past their deadline and sets the timer for the next one.
    void RetireExpired();

    QString m_serverName;
    Limits m_limits;
    unixsocket::UniqueFd m_listener;
    // Declared after the descriptor it watches, so that it goes first.
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_resumeTimer;
    // The open connections, oldest first (so also in the order of their deadlines).
    std::deque<Connection*> m_connections;
    QTimer m_deadlineTimer;
    // The socket file made by Listen(), by path and identity: only that file is removed.
    QByteArray m_path;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};
