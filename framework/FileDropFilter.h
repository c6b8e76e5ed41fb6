#pragma once

#include <QObject>

class CMDIFrameWnd;

// Files dropped anywhere on the frame, on an edit field too, open as days: a file drop
// belongs to the frame, not to the control under the mouse.
class CFileDropFilter : public QObject {
public:
    explicit CFileDropFilter(CMDIFrameWnd* frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CMDIFrameWnd* m_pFrame;
};
