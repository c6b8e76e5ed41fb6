#include "FileDropFilter.h"

#include "MDIFrameWnd.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

QStringList LocalFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

CFileDropFilter::CFileDropFilter(CMDIFrameWnd* frame) : QObject(frame), m_pFrame(frame) {
    frame->setAcceptDrops(true);
    qApp->installEventFilter(this);
}

bool CFileDropFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != m_pFrame)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList paths = LocalFiles(drop->mimeData());
    if (paths.isEmpty())
        return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop)
        m_pFrame->OpenDroppedFiles(paths);
    return true;
}
