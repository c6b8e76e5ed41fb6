#pragma once

#include "UnixSocket.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include <sys/types.h>

class QSocketNotifier;

// The channel through which a later start of the program hands a day file to the copy
// that already runs for the same user and configuration folder, so that the file opens
// there instead of in a second program. The running copy listens on a local socket that
// only its user can reach (and talks only to processes of its user); a later start sends
// one message, [open("PATH")], closes its end and exits.
class CInstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit CInstanceChannel(QObject* parent = nullptr);
    ~CInstanceChannel() override;

    // The longest message that is read; the connection of a longer one is dropped.
    static constexpr qsizetype MAX_MESSAGE = 64 * 1024;

    // The socket's name for this user and configuration folder ($XDG_CONFIG_HOME, else
    // ~/.config): a full path under $XDG_RUNTIME_DIR when that is set, else a name holding
    // the user id, whose socket lies in the temporary folder.
    static QString ServerName();

    // Starts listening on ServerName(). False when another program answers there (it runs
    // already), when the name is held by a file that is not this user's socket, or when
    // the socket cannot be made. A socket file left by a program that ended without closing
    // it (nobody answers) is removed first.
    bool Listen();
    bool IsListening() const { return m_listener.IsValid(); }

    // Hands path, made absolute against the current folder, to the program listening on
    // ServerName(). True once the whole message was written within timeoutMs; false when
    // nobody of this user listens there.
    static bool SendOpen(const QString& path, int timeoutMs);

    // [open("PATH")] in UTF-8.
    static QByteArray MakeOpenCommand(const QString& path);
    // The path of a message that is exactly one open command: "[open(\"", an absolute path
    // of valid UTF-8 without NUL (it may hold quotes: it runs to the final "\")]"), then
    // "\")]" with nothing after it, and no longer than MAX_MESSAGE. nullopt for anything else.
    static std::optional<QString> ParseOpenCommand(const QByteArray& message);

signals:
    // A well-formed open command arrived; malformed ones are dropped without a word.
    void openRequested(const QString& path);

private:
    void OnNewConnection();

    unixsocket::UniqueFd m_listener;
    // Declared after the descriptor it watches, so that it goes first.
    std::unique_ptr<QSocketNotifier> m_notifier;
    // The socket file made by Listen(), by path and identity: only that file is removed.
    QByteArray m_path;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};
