#pragma once

#include "WinApp.h"

// The application: its start-up (InitInstance) and the commands it carries out itself.
class CTavApp : public CWinApp {
public:
    CTavApp();
    ~CTavApp() override;

    // In this order: dialog colours, profile settings, the day's document template, the
    // main frame shown maximised, the start-up notice when the command line is empty,
    // then the command line (a new day, nothing, or the day file it names).
    bool InitInstance() override;

private:
    void ShowStartupNotice();
};
