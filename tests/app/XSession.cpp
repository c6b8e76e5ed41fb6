/*
 * Starts an X server, and on request a window manager, as child processes and waits until each is
 * ready for use. The server reports its display number through a pipe; the window manager is
 * started with that number in DISPLAY and is ready once a property appears on the root window. A
 * process id of -1 means that there is nothing to stop, which lets the destructor run after a
 * start that failed halfway.
 */
#include "tests/app/XSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Applies to each of the two programs separately, so a full start may take up to twice as long.
constexpr auto kStartDeadline = std::chrono::seconds(20);

// Runs argv in a child that ends with this process and writes to no terminal; keepFd stays
// open in the child.
pid_t Spawn(std::vector<std::string> argv, int keepFd = -1) {
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // The request survives execvp, so the started program gets SIGTERM when its parent dies, even
    // if no destructor runs.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The parent may have died before the line above.
    if (getppid() != parent)
        _exit(1);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    // Descriptors inherited from the test process are closed here, including the read end of the
    // pipe and the extra one for /dev/null.
    for (int fd = 3; fd < 1024; ++fd) {
        if (fd != keepFd)
            close(fd);
    }
    std::vector<char*> args;
    for (std::string& arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    // execvp returns only if it fails. _exit then ends the child without running the exit handlers
    // or flushing the buffers copied from the parent.
    execvp(args[0], args.data());
    _exit(127);
}

void Stop(pid_t& pid) {
    // This guard is vital: kill with -1 would signal every process the user may signal, and with 0
    // the whole process group.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// Doesn't block. A true result has also reaped the child, so its id may be reused and the caller
// must forget it.
bool Exited(pid_t pid) {
    return waitpid(pid, nullptr, WNOHANG) == pid;
}

// Whether a window manager has announced itself on the display's root window.
bool WindowManagerRuns(::Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // A missing property is still a Success, with the type None and no items, so the status alone
    // proves nothing.
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &after, &data);
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return found;
}

} // namespace

XSession::~XSession() {
    // The window manager is a client of the server, so it is stopped while its display still
    // exists.
    Stop(m_windowManager);
    Stop(m_server);
}

bool XSession::Start(int width, int height, bool withWindowManager) {
    return StartServer(width, height) && (!withWindowManager || StartWindowManager());
}

bool XSession::StartServer(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        return false;
    }
    // The server picks a free display and writes its number to the pipe once it accepts
    // clients.
    m_server =
        Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
               std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
              fds[1]);
    // The parent must drop its copy of the write end. Otherwise a server that died early would
    // never produce an end of file, and the loop would wait for the whole deadline.
    close(fds[1]);
    std::string number;
    pollfd pfd{fds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + kStartDeadline;
    char c = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (poll(&pfd, 1, 100) <= 0)
            continue;
        const ssize_t n = read(fds[0], &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        // Bytes are gathered up to the line feed: "99\n" leaves "99" in number and gives the
        // display ":99". End of file or an error stops the loop too, with c not a line feed.
        if (n <= 0 || c == '\n')
            break;
        number += c;
    }
    close(fds[0]);
    if (number.empty() || c != '\n') {
        std::fprintf(stderr, "XSession: Xvfb did not start (is the package xvfb installed?)\n");
        return false;
    }
    m_display = ":" + number;
    return true;
}

bool XSession::StartWindowManager() {
    ::Display* display = XOpenDisplay(m_display.c_str());
    if (!display) {
        std::fprintf(stderr, "XSession: cannot open display %s\n", m_display.c_str());
        return false;
    }
    // Set before the fork in Spawn, so that openbox inherits it.
    setenv("DISPLAY", m_display.c_str(), 1);
    m_windowManager = Spawn({"openbox", "--sm-disable"});
    const auto deadline = std::chrono::steady_clock::now() + kStartDeadline;
    bool runs = false;
    while (!(runs = WindowManagerRuns(display)) && std::chrono::steady_clock::now() < deadline) {
        // A window manager that has ended won't announce itself, so waiting stops at once. It is
        // reaped already, and -1 keeps Stop from signalling its old id.
        if (Exited(m_windowManager)) {
            m_windowManager = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XCloseDisplay(display);
    if (!runs)
        std::fprintf(stderr,
                     "XSession: openbox did not start (is the package openbox installed?)\n");
    return runs;
}
