#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMetaObject>
#include <QObject>

#include <cstdio>
#include <ctime>

// Start-up measurement. When the environment sets the variable the program names, the
// program prints, once its main window has painted for the first time, that moment on the
// system's monotonic clock, and quits:
//     first-paint-monotonic-ms 12345.678
// A benchmark that takes the moment it started the program on the same clock so measures
// everything from exec to the first picture. Header-only, so that a minimal program to
// compare with measures itself with the very same code.
class CFirstPaintProbe : public QObject {
public:
    // Call once after the QApplication exists; does nothing unless the environment sets
    // variable.
    static void InstallIfAsked(const char* variable) {
        if (!qEnvironmentVariableIsSet(variable))
            return;
        qApp->installEventFilter(new CFirstPaintProbe(qApp));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_seen || event->type() != QEvent::Paint || !qobject_cast<QMainWindow*>(watched))
            return false;
        m_seen = true;
        // Queued, so it runs once this paint and the children's painted with it are done.
        QMetaObject::invokeMethod(
            this,
            [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-paint-monotonic-ms %.3f\n",
                            double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    using QObject::QObject;
    bool m_seen = false;
};
