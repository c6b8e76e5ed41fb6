#pragma once

#include "framework/WinApp.h"

#include <QPointer>

#include <memory>

class CHelpSystem;
class CInstanceChannel;
class CSplashCloser;
class CSplashDlg;
struct StartupRequest;

// The application: its start-up (InitInstance) and the commands it carries out itself:
// About and the help commands.
class CTavApp : public CWinApp {
public:
    CTavApp();
    ~CTavApp() override;

    // In this order: the day files given while the program runs already are handed to it
    // (and this start ends once it took them all); dialog colours, profile settings, the
    // day's document template, the main frame shown maximised, the channel for later starts.
    // Once the frame has its maximised size, and before its first paint, the command line is
    // carried out (a new day, nothing, or each day file it names, in its order). Right after
    // the frame's first paint, before any input is handled, the start-up notice shows over
    // it when the command line asks for a new day.
    bool InitInstance() override;
    int ExitInstance() override;

    // The start-up notice while it is up, else null.
    CSplashDlg* GetSplash() const;
    // Whether start-up is complete: the frame has been painted and the notice is up when
    // it is to be.
    bool IsStartupFinished() const;

    // Sets the program's font up for the screen (InitInstance does): whole-pixel letters,
    // Latin text without kerning or ligatures.
    static void UsePlainText();

private:
    void OpenFirstDay(const StartupRequest& request);
    void StartNotice(bool bShow);
    void ListenForLaterStarts();
    void OnAppAbout();

    QPointer<CSplashDlg> m_splash;
    std::unique_ptr<CSplashCloser> m_pSplashCloser;
    std::unique_ptr<CHelpSystem> m_pHelp;
    std::unique_ptr<CInstanceChannel> m_pChannel;
};
