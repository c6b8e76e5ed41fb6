/*
 * Exercises a local socket that carries requests to open a file, written as [open("/d/a.lpk")], to
 * a listening CInstanceChannel. The parser and the socket name are tested alone; the other tests
 * send through SendOpen or through raw system calls, which can also deliver broken, overlong or
 * partial messages. RequestsAfter joins both sides by collecting what arrives up to a marker
 * request, so that a test can also show that nothing came. Tests in the same environment share one
 * socket path, so each relies on the earlier ones having left no listener or file there.
 */
#include "InstanceChannel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is read before it is overwritten. m_had tells a variable that was unset from
    // one that was set but empty, as qgetenv gives empty bytes for both.
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// A name without a folder lies in the temporary folder: with /tmp there, ab becomes /tmp/ab. An
// absolute name is already the path.
QString SocketPathOf(const QString& name) {
    return QDir::isAbsolutePath(name) ? name : QDir::tempPath() + QLatin1Char('/') + name;
}

// A connection to the channel made with the system's calls alone, as any client of a
// local socket makes it.
int RawConnect() {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_GE(fd, 0);
    // Zeroed, so that the path copied in below without its terminator is followed by a NUL.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(SocketPathOf(CInstanceChannel::ServerName()));
    EXPECT_LT(size_t(path.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0)
        << std::strerror(errno);
    // The descriptor belongs to the caller, who must close it.
    return fd;
}

void RawWrite(int fd, const QByteArray& bytes) {
    // One write may take fewer bytes than offered, so the loop goes on from the first byte not yet
    // written.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0) {
            ADD_FAILURE() << "write: " << std::strerror(errno);
            return;
        }
        done += n;
    }
}

// Sends raw bytes as one connection and closes it, as a sender that does not keep to
// the protocol would.
void SendRaw(const QByteArray& bytes) {
    const int fd = RawConnect();
    RawWrite(fd, bytes);
    ::close(fd);
}

// The paths of the open requests seen, once a good request sent after them has arrived:
// the channel handles connections in order, so everything sent before it was handled.
QStringList RequestsAfter(CInstanceChannel& channel, const std::function<void()>& send) {
    // The spy is attached before anything is sent, so that no request is missed.
    QSignalSpy spy(&channel, &CInstanceChannel::openRequested);
    send();
    const QString marker = QStringLiteral("/marker.lpk");
    EXPECT_TRUE(CInstanceChannel::SendOpen(marker, 5000));
    QStringList paths;
    while (!paths.contains(marker)) {
        // Signals already recorded are taken without waiting, since wait returns true only for a
        // new one. Five seconds without any end the loop, and the check below then reports the
        // missing marker.
        if (spy.isEmpty() && !spy.wait(5000))
            break;
        while (!spy.isEmpty())
            paths << spy.takeFirst().at(0).toString();
    }
    EXPECT_TRUE(paths.contains(marker));
    // Without the marker, an empty list means that the channel accepted nothing sent by the test.
    paths.removeAll(marker);
    return paths;
}

// Leaves a socket file that nobody listens on, as a program that was killed does.
void MakeStaleSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    ASSERT_LT(size_t(encoded.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    // bind creates the socket file and closing the descriptor does not remove it. As listen was
    // never called, a connection to it is refused.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

TEST(ParseOpenCommand, AcceptsExactlyOneOpenCommand) {
    struct Case {
        const char* name;
        QByteArray message;
        std::optional<QString> path;
    };
    // The frame takes 10 bytes, 7 before the path and 3 after it. A slash and MAX_MESSAGE - 11
    // letters therefore fill the message to exactly MAX_MESSAGE, and the case with one more x goes
    // past it.
    const QByteArray longPath = "/" + QByteArray(CInstanceChannel::MAX_MESSAGE - 11, 'x');
    // The overlap case is 9 bytes long: it has the 7-byte start and the 3-byte end, but they share
    // the quote, so testing both ends without the length would accept it. The cases with a NUL
    // give their length, 20 and 19, because a plain literal would end at the NUL.
    const Case cases[] = {
        {"plain path", "[open(\"/home/ann/monday.lpk\")]", QStringLiteral("/home/ann/monday.lpk")},
        {"blanks kept", "[open(\"/home/ann/my days/a b.lpk\")]",
         QStringLiteral("/home/ann/my days/a b.lpk")},
        {"quotes inside run to the final quote", "[open(\"/d/say \"hi\").lpk\")]",
         QStringLiteral("/d/say \"hi\").lpk")},
        {"UTF-8",
         "[open(\"/d/Fr\xc3\xbchst\xc3\xbc"
         "ck.lpk\")]",
         QStringLiteral("/d/Frühstück.lpk")},
        {"longest message", "[open(\"" + longPath + "\")]", QString::fromLatin1(longPath)},
        {"one byte too long", "[open(\"" + longPath + "x\")]", std::nullopt},
        {"empty path", "[open(\"\")]", std::nullopt},
        {"prefix and suffix overlap", "[open(\")]", std::nullopt},
        {"prefix only", "[open(\"", std::nullopt},
        {"empty message", "", std::nullopt},
        {"relative path", "[open(\"monday.lpk\")]", std::nullopt},
        {"text after", "[open(\"/d/a.lpk\")]x", std::nullopt},
        {"line feed after", "[open(\"/d/a.lpk\")]\n", std::nullopt},
        {"text before", " [open(\"/d/a.lpk\")]", std::nullopt},
        {"other command", "[close(\"/d/a.lpk\")]", std::nullopt},
        {"upper case", "[OPEN(\"/d/a.lpk\")]", std::nullopt},
        {"unquoted", "[open(/d/a.lpk)]", std::nullopt},
        {"NUL in path", QByteArray("[open(\"/d/a\0b.lpk\")]", 20), std::nullopt},
        {"NUL at end", QByteArray("[open(\"/d/a.lpk\")]\0", 19), std::nullopt},
        {"invalid UTF-8", "[open(\"/d/\xff\xfe.lpk\")]", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CInstanceChannel::ParseOpenCommand(c.message), c.path);
    }
}

TEST(ParseOpenCommand, ReadsWhatMakeOpenCommandWrites) {
    // The path holds quotes and a whole command of its own, so it survives only if the parser
    // reads up to the last quote and not the first.
    const QString path = QStringLiteral("/d/\"quoted\" [open(\"x\")] Frühstück.lpk");
    EXPECT_EQ(CInstanceChannel::ParseOpenCommand(CInstanceChannel::MakeOpenCommand(path)), path);
}

TEST(ServerName, DependsOnTheConfigurationFolder) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString one = base.filePath(QStringLiteral("one"));
    const QString two = base.filePath(QStringLiteral("two"));
    const QString link = base.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QDir().mkpath(one));
    ASSERT_TRUE(QDir().mkpath(two));
    ASSERT_TRUE(QFile::link(one, link));
    // The variable is changed just for the one call, so the name has to be worked out anew each
    // time and not remembered.
    const auto nameFor = [](const QString& config) {
        ScopedEnv env("XDG_CONFIG_HOME", QFile::encodeName(config));
        return CInstanceChannel::ServerName();
    };
    EXPECT_NE(nameFor(one), nameFor(two));
    EXPECT_EQ(nameFor(one), nameFor(one));
    // The same folder reached another way is the same program's.
    EXPECT_EQ(nameFor(one), nameFor(link));
    EXPECT_EQ(nameFor(one), nameFor(one + QStringLiteral("/")));
}

TEST(ServerName, LiesInTheRuntimeFolderWhenThereIsOne) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    {
        ScopedEnv env("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QString name = CInstanceChannel::ServerName();
        EXPECT_TRUE(name.startsWith(runtime.path() + QLatin1Char('/'))) << name.toStdString();
    }
    {
        // An empty variable counts as no runtime folder. The name then has no folder part, and it
        // contains the user id, which keeps users apart in a shared temporary folder.
        ScopedEnv env("XDG_RUNTIME_DIR", "");
        const QString name = CInstanceChannel::ServerName();
        EXPECT_FALSE(name.contains(QLatin1Char('/'))) << name.toStdString();
        EXPECT_TRUE(name.contains(QString::number(::geteuid()))) << name.toStdString();
    }
    {
        // A socket address holds a little over 100 bytes; a longer folder is not used.
        ScopedEnv env("XDG_RUNTIME_DIR", "/" + QByteArray(120, 'r'));
        EXPECT_FALSE(CInstanceChannel::ServerName().contains(QLatin1Char('/')));
    }
}

TEST(InstanceChannel, ServerAndClientExchangeAnOpen) {
    CInstanceChannel channel;
    ASSERT_TRUE(channel.Listen());
    const QString path = QStringLiteral("/tmp/my days/Frühstück \"big\".lpk");
    const QStringList seen =
        RequestsAfter(channel, [&] { EXPECT_TRUE(CInstanceChannel::SendOpen(path, 5000)); });
    EXPECT_EQ(seen, QStringList{path});
}

TEST(InstanceChannel, RelativePathIsMadeAbsoluteBySender) {
    CInstanceChannel channel;
    ASSERT_TRUE(channel.Listen());
    // The parser refuses relative paths, and a receiver could have another current folder, so the
    // sender has to complete the path from its own.
    const QStringList seen = RequestsAfter(channel, [] {
        EXPECT_TRUE(CInstanceChannel::SendOpen(QStringLiteral("sub/tuesday.lpk"), 5000));
    });
    EXPECT_EQ(seen,
              QStringList{QDir::current().absoluteFilePath(QStringLiteral("sub/tuesday.lpk"))});
}

TEST(InstanceChannel, MalformedAndOverlongMessagesAreIgnored) {
    CInstanceChannel channel;
    ASSERT_TRUE(channel.Listen());
    // The marker sent after these four messages also shows that the channel still takes requests
    // once it has refused them.
    const QStringList seen = RequestsAfter(channel, [] {
        SendRaw("[open(\"relative.lpk\")]");
        SendRaw("hello");
        SendRaw("[open(\"/d/a.lpk\")]\n");
        // Well formed except for its size of MAX_MESSAGE + 111 bytes, so only the length can be
        // the reason to refuse it.
        SendRaw("[open(\"/" + QByteArray(CInstanceChannel::MAX_MESSAGE + 100, 'x') + "\")]");
    });
    // Cut to 200 characters, so that an overlong path accepted by mistake does not flood the
    // output.
    EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char(',')).left(200).toStdString();
}

TEST(InstanceChannel, ASenderThatStallsHoldsUpNobodyAndMayFinishLater) {
    CInstanceChannel channel;
    ASSERT_TRUE(channel.Listen());
    const QByteArray message = CInstanceChannel::MakeOpenCommand(QStringLiteral("/d/slow.lpk"));
    const int slow = RawConnect();
    // These 10 bytes are [open("/d/ and the connection stays open, so the channel holds an
    // unfinished message while the next sender arrives.
    RawWrite(slow, message.left(10));
    const QStringList meanwhile = RequestsAfter(
        channel, [] { EXPECT_TRUE(CInstanceChannel::SendOpen(QStringLiteral("/d/b.lpk"), 5000)); });
    EXPECT_EQ(meanwhile, QStringList{QStringLiteral("/d/b.lpk")});
    // The rest follows on the same connection from byte 10 on, so the request can be complete only
    // if the channel kept the first part.
    const QStringList later = RequestsAfter(channel, [&] {
        RawWrite(slow, message.mid(10));
        ::close(slow);
    });
    EXPECT_EQ(later, QStringList{QStringLiteral("/d/slow.lpk")});
}

TEST(InstanceChannel, SocketIsOnlyForItsUser) {
    CInstanceChannel channel;
    ASSERT_TRUE(channel.Listen());
    // lstat looks at the path itself, so a symbolic link to a socket would not pass as one.
    struct stat st {};
    ASSERT_EQ(
        ::lstat(QFile::encodeName(SocketPathOf(CInstanceChannel::ServerName())).constData(), &st),
        0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_uid, ::geteuid());
    // The mask 077 picks the rights of group and others: mode 0700 gives 0, while 0755 gives 055
    // and fails.
    EXPECT_EQ(st.st_mode & 077, 0u) << std::oct << st.st_mode;
}

TEST(InstanceChannel, SecondListenerLeavesTheFirstInPlace) {
    CInstanceChannel first;
    ASSERT_TRUE(first.Listen());
    CInstanceChannel second;
    // The refused listener must not remove or take over the socket file either, which the request
    // reaching the first one shows.
    EXPECT_FALSE(second.Listen());
    const QStringList seen = RequestsAfter(
        first, [] { EXPECT_TRUE(CInstanceChannel::SendOpen(QStringLiteral("/d/a.lpk"), 5000)); });
    EXPECT_EQ(seen, QStringList{QStringLiteral("/d/a.lpk")});
}

TEST(InstanceChannel, NobodyListeningMeansSendFails) {
    EXPECT_FALSE(CInstanceChannel::SendOpen(QStringLiteral("/d/a.lpk"), 1000));
}

TEST(InstanceChannel, StaleSocketIsReplaced) {
    const QString path = SocketPathOf(CInstanceChannel::ServerName());
    MakeStaleSocket(path);
    // An ASSERT that fails inside MakeStaleSocket returns only from that function, so the file is
    // checked here again.
    ASSERT_TRUE(QFileInfo::exists(path));
    // The file alone must not pass for a listener.
    EXPECT_FALSE(CInstanceChannel::SendOpen(QStringLiteral("/d/a.lpk"), 1000));

    CInstanceChannel channel;
    ASSERT_TRUE(channel.Listen());
    const QStringList seen = RequestsAfter(
        channel, [] { EXPECT_TRUE(CInstanceChannel::SendOpen(QStringLiteral("/d/a.lpk"), 5000)); });
    EXPECT_EQ(seen, QStringList{QStringLiteral("/d/a.lpk")});
}

TEST(InstanceChannel, FileThatIsNoSocketIsLeftAlone) {
    const QString path = SocketPathOf(CInstanceChannel::ServerName());
    QFile file(path);
    // Puts an ordinary file where the socket would go. Listen must fail and not delete it, unlike
    // a stale socket.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a socket");
    file.close();

    CInstanceChannel channel;
    EXPECT_FALSE(channel.Listen());
    EXPECT_FALSE(CInstanceChannel::SendOpen(QStringLiteral("/d/a.lpk"), 1000));
    EXPECT_TRUE(QFileInfo::exists(path));
    // The channel leaves this file in place, so the test removes it; otherwise later tests could
    // not listen on the path.
    QFile::remove(path);
}

TEST(InstanceChannel, ClosingRemovesTheSocket) {
    const QString path = SocketPathOf(CInstanceChannel::ServerName());
    {
        // The inner block ends the channel's life before the path is checked again.
        CInstanceChannel channel;
        ASSERT_TRUE(channel.Listen());
        EXPECT_TRUE(QFileInfo::exists(path));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(InstanceChannel, ClosingLeavesASocketThatAnotherProgramMadeSince) {
    const QString path = SocketPathOf(CInstanceChannel::ServerName());
    {
        CInstanceChannel channel;
        ASSERT_TRUE(channel.Listen());
        // Another socket takes over the path while the channel still lives, so on closing the
        // channel cannot go by the name alone to decide that the file is its own.
        ASSERT_TRUE(QFile::remove(path));
        MakeStaleSocket(path);
    }
    EXPECT_TRUE(QFileInfo::exists(path));
    QFile::remove(path);
}

} // namespace
