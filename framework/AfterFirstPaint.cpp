#include "AfterFirstPaint.h"

#include <QEvent>
#include <QMetaObject>

namespace {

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

void CallAfterFirstPaint(QWidget* window, std::function<void()> work) {
    new CFirstPaintWatcher(window, std::move(work));
}
