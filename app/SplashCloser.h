#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Closes the start-up notice at the user's first key press or mouse button press anywhere
// in the program (the press then goes on to its target as usual), or at the first idle
// moment once more than NOTICE_MS have passed since Start(). Exactly NOTICE_MS keeps it.
class CSplashCloser : public QObject {
    Q_OBJECT
public:
    // Milliseconds on a steady clock; a test passes a clock it sets.
    using Clock = std::function<qint64()>;
    static constexpr qint64 NOTICE_MS = 2500;

    // The notice and the main window are not owned; the notice is closed, not deleted.
    CSplashCloser(QWidget* notice, QWidget* mainWindow, Clock clock = SteadyClock());
    ~CSplashCloser() override;

    // Takes the time and starts watching. Without a notice (none was shown) nothing else
    // happens, as after the notice has closed.
    void Start();
    // The idle check: closes the notice when more than NOTICE_MS have passed, else waits
    // for the next idle moment after they will have.
    void OnIdle();
    // Whether the notice is still up.
    bool IsWatching() const { return m_watching; }

    static Clock SteadyClock();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CloseNotice();

    QPointer<QWidget> m_notice;
    QPointer<QWidget> m_mainWindow;
    Clock m_clock;
    qint64 m_start = 0;
    bool m_watching = false;
    QTimer m_idle;
};
