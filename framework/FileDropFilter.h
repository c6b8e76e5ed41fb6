#pragma once

#include <QObject>

#include <optional>
#include <string>

class CMDIFrameWnd;
class QUrl;

// The path of a file URL of this machine, as the bytes of the file's name; nullopt for any
// other URL.
std::optional<std::string> LocalFilePath(const QUrl& url);

// Files dropped anywhere on the frame, on an edit field too, open as documents: a file drop
// belongs to the frame, not to the control under the mouse.
class CFileDropFilter : public QObject {
public:
    explicit CFileDropFilter(CMDIFrameWnd* frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CMDIFrameWnd* m_pFrame;
};
