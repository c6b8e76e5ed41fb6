#pragma once

#include "CmdTarget.h"

// The application object's base: the last command target of the routing.
class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    // The one application object, or null before it exists.
    static CWinApp* Instance();
};
