#pragma once

#include "WinApp.h"

#include <QPointer>

#include <memory>

class CHelpSystem;
class CInstanceChannel;
class CSplashCloser;
class CSplashDlg;

// The application: its start-up (InitInstance) and the commands it carries out itself:
// About and the help commands.
class CTavApp : public CWinApp {
public:
    CTavApp();
    ~CTavApp() override;

    // In this order: a day file given while the program runs already is handed to it (and
    // this start ends); dialog colours, profile settings, the day's document template, the
    // main frame shown maximised, the start-up notice when the command line is empty,
    // the channel for later starts, then the command line (a new day, nothing, or the day
    // file it names).
    bool InitInstance() override;
    int ExitInstance() override;

    // The start-up notice while it is up, else null.
    CSplashDlg* GetSplash() const;

private:
    void ShowStartupNotice();
    void ListenForLaterStarts();
    void OnAppAbout();

    QPointer<CSplashDlg> m_splash;
    std::unique_ptr<CSplashCloser> m_pSplashCloser;
    std::unique_ptr<CHelpSystem> m_pHelp;
    std::unique_ptr<CInstanceChannel> m_pChannel;
};
