/*
 * Takes file drags and drops for a whole frame through an event filter on the application, before
 * the widget under the mouse sees them. An event that carries no local file goes on to its widget;
 * otherwise it is accepted as a copy and stopped here, and a drop also passes its paths to the
 * frame.
 */
#include "framework/FileDropFilter.h"

#include "framework/MDIFrameWnd.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

std::optional<std::string> LocalFilePath(const QUrl& url) {
    if (!url.isLocalFile() || !(url.host().isEmpty() || url.host() == QLatin1String("localhost")))
        return std::nullopt;
    // The path as the URL carries it, every byte that is not plain text percent-encoded:
    // decoded to text (toLocalFile), a byte that is not UTF-8 would be lost.
    const QByteArray path =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    // A null byte would cut the name short wherever it is used as a C string.
    if (path.isEmpty() || path.contains('\0'))
        return std::nullopt;
    return path.toStdString();
}

namespace {

std::vector<std::string> LocalFiles(const QMimeData* data) {
    std::vector<std::string> paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (std::optional<std::string> path = LocalFilePath(url))
            paths.push_back(std::move(*path));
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
    // The application's filter also sees events for other top-level windows, which keep their own
    // drops.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != m_pFrame)
        return false;
    // Drag enter and drag move events derive from QDropEvent, so one cast serves all three types.
    auto* drop = static_cast<QDropEvent*>(event);
    const std::vector<std::string> paths = LocalFiles(drop->mimeData());
    if (paths.empty())
        return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop)
        m_pFrame->OpenDroppedFiles(paths);
    return true;
}
