#pragma once

#include <string>
#include <sys/types.h>

// A private X display for one test process: an Xvfb server on a display number of its own
// choosing (so that any number of test processes run side by side), with the openbox window
// manager on it when asked. Both end with this object, and with the test process if it dies.
class XSession {
public:
    XSession() = default;
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the server with one screen of the given size, then, with withWindowManager,
    // openbox, and waits until the window manager runs. False with a message on standard
    // error when either could not be started.
    bool Start(int width, int height, bool withWindowManager);
    // The display's name, ":N".
    const std::string& Display() const { return m_display; }

private:
    bool StartServer(int width, int height);
    bool StartWindowManager();

    pid_t m_server = -1;
    pid_t m_windowManager = -1;
    std::string m_display;
};
