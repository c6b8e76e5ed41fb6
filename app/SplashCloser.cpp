/*
 * Watches the whole program while the start-up notice is up. Start installs an application-wide
 * event filter and a one-shot timer, and either can lead to CloseNotice. That clears m_watching,
 * so a second call does nothing.
 */
#include "app/SplashCloser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

CSplashCloser::CSplashCloser(QWidget* notice, QWidget* mainWindow, Clock clock)
    : m_notice(notice), m_mainWindow(mainWindow), m_clock(std::move(clock)) {
    // A timer runs its slot only when the event loop has nothing else to do: the idle moment.
    m_idle.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, &CSplashCloser::OnIdle);
}

CSplashCloser::~CSplashCloser() {
    if (m_watching)
        qApp->removeEventFilter(this);
}

CSplashCloser::Clock CSplashCloser::SteadyClock() {
    return [] {
        // Set at the first reading and shared by all steady clocks; only differences between
        // readings mean anything.
        static QElapsedTimer origin = [] {
            QElapsedTimer timer;
            timer.start();
            return timer;
        }();
        return origin.elapsed();
    };
}

void CSplashCloser::Start() {
    m_start = m_clock();
    if (m_watching || !m_notice)
        return;
    m_watching = true;
    qApp->installEventFilter(this);
    // 2501 ms, the first whole millisecond past the limit.
    m_idle.start(int(NOTICE_MS + 1));
}

void CSplashCloser::OnIdle() {
    if (!m_watching)
        return;
    const qint64 elapsed = m_clock() - m_start;
    if (elapsed > NOTICE_MS) {
        CloseNotice();
        return;
    }
    // Waits for the rest only: after 2400 ms by m_clock, another 101.
    m_idle.start(int(NOTICE_MS + 1 - elapsed));
}

bool CSplashCloser::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        CloseNotice();
        break;
    default:
        break;
    }
    // Never kept: the press still does what it would have done.
    return false;
}

void CSplashCloser::CloseNotice() {
    if (!m_watching)
        return;
    // Cleared before close(), so that events sent during the closing cannot run this a second
    // time.
    m_watching = false;
    m_idle.stop();
    qApp->removeEventFilter(this);
    if (m_notice)
        m_notice->close();
    if (m_mainWindow)
        m_mainWindow->update();
}
