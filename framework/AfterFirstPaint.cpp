#include "framework/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWindow>

namespace {

// Lives as a child of the window system's window it watches, until the work has run.
class CFirstExposeWatcher : public QObject {
public:
    CFirstExposeWatcher(QWindow* handle, std::function<void()> work)
        : QObject(handle), m_work(std::move(work)) {
        handle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || !static_cast<QWindow*>(watched)->isExposed())
            return false;
        watched->removeEventFilter(this);
        const std::function<void()> work = std::move(m_work);
        deleteLater();
        // At once: the window paints what the work makes when this event goes on to it,
        // laid out and polished as the event loop would have done before a later paint.
        work();
        QCoreApplication::sendPostedEvents();
        return false;
    }

private:
    std::function<void()> m_work;
};

// Lives as a child of the window it watches, until the work has run.
class CFirstPaintWatcher : public QObject {
public:
    CFirstPaintWatcher(QWidget* window, std::function<void()> work)
        : QObject(window), m_work(std::move(work)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        watched->removeEventFilter(this);
        // Queued: this paint, and the rest of the picture painted with it, come first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const std::function<void()> work = std::move(m_work);
                deleteLater();
                work();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

void CallBeforeFirstPaint(QWidget* window, std::function<void()> work) {
    new CFirstExposeWatcher(window->windowHandle(), std::move(work));
}

void CallAfterFirstPaint(QWidget* window, std::function<void()> work) {
    new CFirstPaintWatcher(window, std::move(work));
}
