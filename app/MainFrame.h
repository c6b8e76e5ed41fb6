#pragma once

#include "framework/MDIFrameWnd.h"

// The program's main frame: the frame of the framework with the resources of frame 2
// (title, icon, both menu bars, accelerators, toolbar, status bar).
class CMainFrame : public CMDIFrameWnd {
    Q_OBJECT
public:
    CMainFrame();
};
