/*
 * Exercises the channel through which a later start of the program passes a path to the one
 * already running, over a local socket. Most exchanges go through RequestsAfter, which sends
 * something, then a known good request, and collects the openRequested signals that came before
 * it. Raw socket helpers stand in for clients that stall, send nonsense or stay silent, and for
 * socket files left behind. The channel runs in the test's own thread, so it makes progress only
 * while an event loop runs. Tests that use the default name share one socket path, which has to be
 * free again when each of them ends.
 */
#include "platform/InstanceChannel.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The members are set before the body runs, so the old state is read before qputenv replaces
    // it.
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qputenv(name, value);
    }
    // A variable that was not set is removed again, because an empty value is not the same as none
    // to code that asks whether it is set.
    ~ScopedEnv() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name has to outlive the object. The tests pass string
    // literals.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// A name without a folder stands for a file in the temporary folder. Tests need the full path to
// look at the socket file or to put something in its place.
QString SocketPathOf(const QString& name) {
    return QDir::isAbsolutePath(name) ? name : QDir::tempPath() + QLatin1Char('/') + name;
}

// A connection to the channel made with the system's calls alone, as any client of a
// local socket makes it.
int RawConnect(const QString& name = CInstanceChannel::ServerName()) {
    // The caller owns the descriptor returned and has to close it. The checks are EXPECT and not
    // ASSERT, because ASSERT returns without a value and cannot be used in a function that returns
    // one.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_GE(fd, 0);
    // Zeroing the address also ends the path: the copy below brings no NUL, and the strict length
    // check leaves at least one zero byte after it.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(SocketPathOf(name));
    EXPECT_LT(size_t(path.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0)
        << std::strerror(errno);
    return fd;
}

void RawWrite(int fd, const QByteArray& bytes) {
    // A write may take only part of the bytes, so the loop goes on from where the last one
    // stopped. An error is reported once and ends the loop, which would otherwise never advance.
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
QByteArrayList RequestsAfter(CInstanceChannel& channel, const std::function<void()>& send,
                             const QString& name = CInstanceChannel::ServerName()) {
    // The spy has to exist before send runs, since send may itself run the event loop and let
    // requests arrive.
    QSignalSpy spy(&channel, &CInstanceChannel::openRequested);
    send();
    // The marker is removed from the result, so no test may send this path as a request of its
    // own.
    const QByteArray marker = "/marker.lpk";
    EXPECT_TRUE(CInstanceChannel::SendOpen(marker, 5000, name));
    QByteArrayList paths;
    while (!paths.contains(marker)) {
        // The list is looked at before waiting, because wait reports only signals that arrive
        // during the call and would miss those already recorded. The 5 seconds apply to each wait,
        // not to the whole loop. When they run out, the check after the loop fails.
        if (spy.isEmpty() && !spy.wait(5000))
            break;
        while (!spy.isEmpty())
            paths << spy.takeFirst().at(0).toByteArray();
    }
    EXPECT_TRUE(paths.contains(marker));
    paths.removeAll(marker);
    return paths;
}

// The cut at 200 keeps a failure message readable when an overlong path has come through.
std::string Shown(const QByteArrayList& paths) {
    return paths.join(',').left(200).toStdString();
}

// Leaves a socket file that nobody listens on, as a program that was killed does.
void MakeStaleSocket(const QString& path) {
    // bind creates the file and close does not remove it. As listen is never called, a later
    // connect to the path is refused. A failed ASSERT leaves only this helper, not the test that
    // called it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    ASSERT_LT(size_t(encoded.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

// Whether the program has closed its end of a connection that sent nothing.
bool ClosedByProgram(int fd) {
    // The timeout of 0 makes this a look without waiting. recv gives 0 at the end of the stream,
    // and would give 1 if a byte had arrived. MSG_PEEK leaves such a byte in place, so the same
    // connection can be asked again and again.
    pollfd entry{fd, POLLIN, 0};
    char c;
    return ::poll(&entry, 1, 0) == 1 && ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

// Connections that connect and then send nothing, closed when it goes.
struct IdleConnections {
    // The order in fds is the order of connecting, which a test relies on to tell the oldest
    // connections from the newest.
    IdleConnections(int count, const QString& name) {
        for (int i = 0; i < count; ++i)
            fds.push_back(RawConnect(name));
    }
    ~IdleConnections() {
        for (int fd : fds)
            ::close(fd);
    }
    int ClosedByProgram() const {
        // The leading :: picks the free function, as inside the struct the plain name means this
        // member.
        return int(std::count_if(fds.begin(), fds.end(), ::ClosedByProgram));
    }
    std::vector<int> fds;
};

// Lets the process make only a few descriptors more, as it would with its limit reached;
// puts the old limit back when it goes.
class FewDescriptorsLeft {
public:
    explicit FewDescriptorsLeft(int spare) {
        EXPECT_EQ(::getrlimit(RLIMIT_NOFILE, &m_old), 0);
        // The limit bounds descriptor numbers, not their count, so it is derived from the highest
        // number in use. With 210 as the highest and 4 to spare it becomes 215, which leaves 211
        // to 214 and any gaps below. Descriptors already open keep working.
        int highest = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
            highest = std::max(highest, std::stoi(entry.path().filename().string()));
        rlimit lowered = m_old;
        // Only the soft limit is lowered. The hard one stays, so the destructor can raise the soft
        // limit again without special rights.
        lowered.rlim_cur = rlim_t(highest + 1 + spare);
        EXPECT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0) << std::strerror(errno);
    }
    ~FewDescriptorsLeft() { ::setrlimit(RLIMIT_NOFILE, &m_old); }

private:
    rlimit m_old{};
};

// The processor time the calling thread has used, in seconds: the main thread, where the
// channel runs, without Qt's other threads, whose work is no retrying of the channel's.
double CpuSeconds() {
    // User and system time are added, since repeated failing calls spend much of their time in the
    // kernel. Only the difference between two readings on the same thread is of use.
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for ms milliseconds.
void RunEventLoopFor(int ms) {
    QEventLoop loop;
    // The timer is set before exec, which returns only once quit is called.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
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
    const auto nameFor = [](const QString& config) {
        // The changed value holds just while the name is worked out, so each call starts from the
        // environment the test was given.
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
        ScopedEnv env("XDG_RUNTIME_DIR", "");
        const QString name = CInstanceChannel::ServerName();
        EXPECT_FALSE(name.contains(QLatin1Char('/'))) << name.toStdString();
        // Without a runtime folder the socket lies in the temporary folder, which users share, so
        // the user's number keeps their names apart.
        EXPECT_TRUE(name.contains(QString::number(::geteuid()))) << name.toStdString();
    }
    {
        // A socket address holds a little over 100 bytes; a longer folder is not used.
        ScopedEnv env("XDG_RUNTIME_DIR", "/" + QByteArray(120, 'r'));
        EXPECT_FALSE(CInstanceChannel::ServerName().contains(QLatin1Char('/')));
    }
}

TEST(DisplayName, TellsDisplaysApartButNotTheScreensOfOne) {
    // Each case gives the platform, the X display and the Wayland display for two programs. Only
    // the variable belonging to the platform counts. For X the screen after the dot is left out,
    // so :0.1 equals :0, while the host stays, so host:0 differs from :0. An empty Wayland display
    // means wayland-0.
    const struct Case {
        const char* name;
        const char* platformA;
        const char* x11A;
        const char* waylandA;
        const char* platformB;
        const char* x11B;
        const char* waylandB;
        bool same;
    } cases[] = {
        {"two X displays", "xcb", ":0", "", "xcb", ":1", "", false},
        {"X display on another host", "xcb", "host:0", "", "xcb", ":0", "", false},
        {"two screens of one X display", "xcb", ":0.0", "", "xcb", ":0.1", "", true},
        {"screen number left out", "xcb", ":0", "", "xcb", ":0.0", "", true},
        {"local display named with unix", "xcb", "unix:0", "", "xcb", ":0", "", true},
        {"X ignores the Wayland display", "xcb", ":0", "wayland-0", "xcb", ":0", "wayland-1", true},
        {"two Wayland displays", "wayland", ":0", "wayland-0", "wayland", ":0", "wayland-1", false},
        {"Wayland ignores the X display", "wayland", ":0", "wayland-0", "wayland", ":1",
         "wayland-0", true},
        {"default Wayland display", "wayland", "", "", "wayland", "", "wayland-0", true},
        {"Wayland with EGL is Wayland", "wayland-egl", "", "wayland-0", "wayland", "", "wayland-0",
         true},
        {"X and Wayland are apart", "xcb", ":0", "", "wayland", "", "wayland-0", false},
        {"offscreen has no display", "offscreen", ":0", "", "offscreen", ":1", "", true},
        {"offscreen is apart from X", "offscreen", ":0", "", "xcb", ":0", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString a = CInstanceChannel::DisplayName(QString::fromLatin1(c.platformA),
                                                        QString::fromLatin1(c.x11A),
                                                        QString::fromLatin1(c.waylandA));
        const QString b = CInstanceChannel::DisplayName(QString::fromLatin1(c.platformB),
                                                        QString::fromLatin1(c.x11B),
                                                        QString::fromLatin1(c.waylandB));
        EXPECT_EQ(a == b, c.same) << a.toStdString() << " / " << b.toStdString();
        // The server name has to follow the display name both ways: equal displays must meet at
        // one socket, and different ones must not.
        EXPECT_EQ(CInstanceChannel::ServerName(a) == CInstanceChannel::ServerName(b), c.same);
    }
}

TEST(InstanceChannel, ProgramsOnTwoDisplaysEachKeepTheirOwnDays) {
    const QString nameA = CInstanceChannel::ServerName(
        CInstanceChannel::DisplayName(QStringLiteral("xcb"), QStringLiteral(":0"), {}));
    const QString nameB = CInstanceChannel::ServerName(
        CInstanceChannel::DisplayName(QStringLiteral("xcb"), QStringLiteral(":1"), {}));
    // Two channels in one process stand for two programs, which works because each is given its
    // own socket name.
    CInstanceChannel a(nameA, {});
    CInstanceChannel b(nameB, {});
    ASSERT_TRUE(a.Listen());
    ASSERT_TRUE(b.Listen());
    // This spy watches b from before the first request to a, so it would also record one that went
    // to the wrong channel.
    QSignalSpy onB(&b, &CInstanceChannel::openRequested);
    EXPECT_EQ(
        RequestsAfter(
            a, [&] { EXPECT_TRUE(CInstanceChannel::SendOpen("/d/a.lpk", 5000, nameA)); }, nameA),
        QByteArrayList{"/d/a.lpk"});
    EXPECT_EQ(
        RequestsAfter(
            b, [&] { EXPECT_TRUE(CInstanceChannel::SendOpen("/d/b.lpk", 5000, nameB)); }, nameB),
        QByteArrayList{"/d/b.lpk"});
    // Its own day and the marker, nothing sent to the other display.
    EXPECT_EQ(onB.count(), 2);
}

TEST(InstanceChannel, ServerAndClientExchangeAnOpen) {
    CInstanceChannel channel;
    ASSERT_TRUE(channel.Listen());
    // The path holds blanks, quotes, UTF-8 and the byte e9, which is not valid UTF-8 here, so any
    // conversion to text on the way would change it. The literal is split because a hex escape
    // takes in all hex digits that follow, and the c of "ck" is one.
    const QByteArray path = "/tmp/my days/Fr\xc3\xbchst\xc3\xbc"
                            "ck \"big\" caf\xe9.lpk";
    const QByteArrayList seen =
        RequestsAfter(channel, [&] { EXPECT_TRUE(CInstanceChannel::SendOpen(path, 5000)); });
    EXPECT_EQ(seen, QByteArrayList{path});
}

TEST(InstanceChannel, ARelativePathIsMadeAbsoluteBySender) {
    // The sender has to resolve the path, because the receiving program may run in another folder.
    // Here both share one process and one folder, so the result can be foretold.
    const QByteArray here = QFile::encodeName(QDir::currentPath());
    const struct {
        QByteArray sent;
        QByteArray received;
    } cases[] = {
        {"sub/tuesday.lpk", here + "/sub/tuesday.lpk"},
        {"./sub/../tuesday.lpk", here + "/tuesday.lpk"},
        // A colon begins no special kind of path here.
        {":day.lpk", here + "/:day.lpk"},
        {"caf\xe9.lpk", here + "/caf\xe9.lpk"},
    };
    CInstanceChannel channel;
    ASSERT_TRUE(channel.Listen());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent.toStdString());
        const QByteArrayList seen =
            RequestsAfter(channel, [&] { EXPECT_TRUE(CInstanceChannel::SendOpen(c.sent, 5000)); });
        EXPECT_EQ(seen, QByteArrayList{c.received});
    }
}

TEST(InstanceChannel, MalformedAndOverlongMessagesAreIgnored) {
    CInstanceChannel channel;
    ASSERT_TRUE(channel.Listen());
    // These are a relative path, text that is no command, a line feed after the closing bracket
    // and a message longer than the limit. None may lead to a signal or keep the marker behind
    // them from arriving.
    const QByteArrayList seen = RequestsAfter(channel, [] {
        SendRaw("[open(\"relative.lpk\")]");
        SendRaw("hello");
        SendRaw("[open(\"/d/a.lpk\")]\n");
        SendRaw("[open(\"/" + QByteArray(CInstanceChannel::MAX_MESSAGE + 100, 'x') + "\")]");
    });
    EXPECT_TRUE(seen.isEmpty()) << Shown(seen);
}

TEST(InstanceChannel, ASenderThatStallsHoldsUpNobodyAndMayFinishLater) {
    CInstanceChannel channel;
    ASSERT_TRUE(channel.Listen());
    const QByteArray message = QByteArray::fromStdString(MakeOpenCommand("/d/slow.lpk"));
    const int slow = RawConnect();
    // The first 10 bytes end within the path, after /d/, so the channel has to keep this fragment
    // with its connection while it serves another one.
    RawWrite(slow, message.left(10));
    const QByteArrayList meanwhile =
        RequestsAfter(channel, [] { EXPECT_TRUE(CInstanceChannel::SendOpen("/d/b.lpk", 5000)); });
    EXPECT_EQ(meanwhile, QByteArrayList{"/d/b.lpk"});
    const QByteArrayList later = RequestsAfter(channel, [&] {
        RawWrite(slow, message.mid(10));
        ::close(slow);
    });
    EXPECT_EQ(later, QByteArrayList{"/d/slow.lpk"});
}

TEST(InstanceChannel, SocketIsOnlyForItsUser) {
    CInstanceChannel channel;
    ASSERT_TRUE(channel.Listen());
    struct stat st {};
    // lstat looks at the file itself, where stat would follow a link and describe its target.
    ASSERT_EQ(
        ::lstat(QFile::encodeName(SocketPathOf(CInstanceChannel::ServerName())).constData(), &st),
        0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_uid, ::geteuid());
    // The mask 077 picks the rights of the group and of others, all of which have to be off.
    EXPECT_EQ(st.st_mode & 077, 0u) << std::oct << st.st_mode;
}

TEST(InstanceChannel, SecondListenerLeavesTheFirstInPlace) {
    CInstanceChannel first;
    ASSERT_TRUE(first.Listen());
    CInstanceChannel second;
    // The second object stays alive during the exchange below, so a failed Listen must neither
    // remove the first one's socket nor take over its requests.
    EXPECT_FALSE(second.Listen());
    const QByteArrayList seen =
        RequestsAfter(first, [] { EXPECT_TRUE(CInstanceChannel::SendOpen("/d/a.lpk", 5000)); });
    EXPECT_EQ(seen, QByteArrayList{"/d/a.lpk"});
}

TEST(InstanceChannel, NobodyListeningMeansSendFails) {
    EXPECT_FALSE(CInstanceChannel::SendOpen("/d/a.lpk", 1000));
}

TEST(InstanceChannel, StaleSocketIsReplaced) {
    const QString path = SocketPathOf(CInstanceChannel::ServerName());
    MakeStaleSocket(path);
    ASSERT_TRUE(QFileInfo::exists(path));
    // The file exists but nobody answers, so sending fails just as it does without a file. Listen
    // then has to tell this leftover from a socket in use and take its place.
    EXPECT_FALSE(CInstanceChannel::SendOpen("/d/a.lpk", 1000));

    CInstanceChannel channel;
    ASSERT_TRUE(channel.Listen());
    const QByteArrayList seen =
        RequestsAfter(channel, [] { EXPECT_TRUE(CInstanceChannel::SendOpen("/d/a.lpk", 5000)); });
    EXPECT_EQ(seen, QByteArrayList{"/d/a.lpk"});
}

TEST(InstanceChannel, FileThatIsNoSocketIsLeftAlone) {
    const QString path = SocketPathOf(CInstanceChannel::ServerName());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An ordinary file at the path may be somebody's data, so Listen has to fail and not clear the
    // path as it does for a stale socket.
    file.write("not a socket");
    file.close();

    CInstanceChannel channel;
    EXPECT_FALSE(channel.Listen());
    EXPECT_FALSE(CInstanceChannel::SendOpen("/d/a.lpk", 1000));
    EXPECT_TRUE(QFileInfo::exists(path));
    // The path is shared with other tests, which need it free.
    QFile::remove(path);
}

TEST(InstanceChannel, ClosingRemovesTheSocket) {
    const QString path = SocketPathOf(CInstanceChannel::ServerName());
    {
        // The inner block ends the channel's life, so the check after it sees what the destructor
        // left.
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
        // The channel's own file is replaced while it still listens. On closing, the path alone no
        // longer shows whose socket it is, and the newer one has to stay.
        ASSERT_TRUE(QFile::remove(path));
        MakeStaleSocket(path);
    }
    EXPECT_TRUE(QFileInfo::exists(path));
    QFile::remove(path);
}

} // namespace

namespace {

CInstanceChannel::Limits FloodLimits(int maxConnections) {
    CInstanceChannel::Limits limits;
    limits.maxConnections = maxConnections;
    // Longer than any wait of these tests: only the bound closes a connection.
    limits.connectionLifetimeMs = 600000;
    limits.acceptPauseMs = 100;
    return limits;
}

TEST(InstanceChannelFlood, ConnectionsBeyondTheBoundPushOutTheOldest) {
    const QString name = CInstanceChannel::ServerName(QStringLiteral("bound"));
    CInstanceChannel channel(name, FloodLimits(4));
    ASSERT_TRUE(channel.Listen());
    // With a bound of 4, 40 connections leave 40 - 4 = 36 to be closed. The oldest go first, so
    // indices 0 to 35 are closed and 36 to 39 stay open.
    IdleConnections flood(40, name);
    EXPECT_TRUE(QTest::qWaitFor([&] { return flood.ClosedByProgram() == 36; }, 5000))
        << flood.ClosedByProgram();
    // The wait above ends as soon as 36 are closed. This extra time would show a channel that goes
    // on and closes more.
    RunEventLoopFor(50);
    for (size_t i = 0; i < flood.fds.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ClosedByProgram(flood.fds[i]), i < 36);
    }
    // A later start gets through while the flood holds the channel.
    EXPECT_TRUE(RequestsAfter(
                    channel, [] {}, name)
                    .isEmpty());
}

TEST(InstanceChannelFlood, AnIdleConnectionIsClosedAfterItsDeadline) {
    const QString name = CInstanceChannel::ServerName(QStringLiteral("deadline"));
    CInstanceChannel::Limits limits;
    // Only the lifetime is shortened, and the other limits keep their defaults.
    limits.connectionLifetimeMs = 100;
    CInstanceChannel channel(name, limits);
    ASSERT_TRUE(channel.Listen());
    const QByteArrayList seen = RequestsAfter(
        channel,
        [&] {
            IdleConnections idle(1, name);
            // Half a message is sent and the connection stays open on this side, so its end can
            // come only from the channel. The part received must not be taken for a request.
            RawWrite(idle.fds[0], "[open(\"/d/half");
            EXPECT_TRUE(QTest::qWaitFor([&] { return idle.ClosedByProgram() == 1; }, 5000));
        },
        name);
    EXPECT_TRUE(seen.isEmpty()) << Shown(seen);
}

TEST(InstanceChannelFlood, WithNoDescriptorLeftTheProgramWaitsAndLaterStartsGetThroughAfterwards) {
    const QString name = CInstanceChannel::ServerName(QStringLiteral("descriptors"));
    // The bound of 1000 is well above the 200 connections, so none is closed to make room and
    // descriptors are what runs short.
    CInstanceChannel channel(name, FloodLimits(1000));
    ASSERT_TRUE(channel.Listen());
    {
        IdleConnections flood(200, name);
        // The clients have to be connected before the limit drops, as they need descriptors of
        // this same process. On leaving the block the objects go in reverse order: the limit is
        // restored first and the connections close after it, so the request below finds
        // descriptors again.
        FewDescriptorsLeft few(4);
        const double before = CpuSeconds();
        RunEventLoopFor(1000);
        // A program that tried again at once would have spent the whole second doing so.
        EXPECT_LT(CpuSeconds() - before, 0.5);
    }
    EXPECT_TRUE(RequestsAfter(
                    channel, [] {}, name)
                    .isEmpty());
}

} // namespace
