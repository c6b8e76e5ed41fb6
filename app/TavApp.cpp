#include "app/TavApp.h"

#include "app/AboutDlg.h"
#include "app/CommandLine.h"
#include "app/HelpTopics.h"
#include "app/MainFrame.h"
#include "app/ProgramStrings.h"
#include "app/SplashCloser.h"
#include "app/SplashDlg.h"
#include "framework/AfterFirstPaint.h"
#include "framework/CommandRouter.h"
#include "framework/DocTemplate.h"
#include "framework/HelpSystem.h"
#include "framework/ModalUi.h"
#include "framework/core/CommandIds.h"
#include "framework/core/LayerStrings.h"
#include "model/TavDoc.h"
#include "model/UserFoodFile.h"
#include "platform/InstanceChannel.h"
#include "platform/WindowManager.h"
#include "res/Icons.h"
#include "res/ResourceIds.h"
#include "view/TavView.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QScreen>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// How long a later start waits for the running program to take each day file.
constexpr int kHandOverMs = 2000;

} // namespace

CTavApp::CTavApp() : m_pHelp(std::make_unique<CHelpSystem>(TavHelpManual())) {
    // The layer shows the program's menus, prompts and name from here on.
    framework::SetProgramStrings(&ProgramString);
    OnCommand(ID_APP_ABOUT, [this](unsigned) { OnAppAbout(); });
    OnCommand(ID_HELP_INDEX, [this](unsigned) { m_pHelp->ShowIndex(); });
    OnCommand(ID_DEFAULT_HELP, [this](unsigned) { m_pHelp->ShowIndex(); });
    OnCommand(ID_HELP_USING, [this](unsigned) { m_pHelp->ShowUsingHelp(); });
    OnCommand(ID_HELP, [this](unsigned) { m_pHelp->ShowHelpForFocus(); });
    OnCommand(ID_CONTEXT_HELP, [this](unsigned) { m_pHelp->BeginContextHelp(); });
}

CTavApp::~CTavApp() = default;

bool CTavApp::InitInstance() {
    StartupRequest request = ParseCommandLine(GetCommandLine());
    // The desktop starts the program for every day file opened from it: a running program
    // takes the files, one by one, as it took them through the shell's exchange before. Those
    // it did not take (all of them when no program runs) open in this one.
    if (request.kind == StartupRequest::Kind::OpenFiles) {
        std::vector<std::string>& paths = request.paths;
        const auto notTaken = std::find_if(paths.begin(), paths.end(), [](const std::string& path) {
            return !CInstanceChannel::SendOpen(QByteArray::fromStdString(path), kHandOverMs);
        });
        if (notTaken == paths.end())
            return false;
        paths.erase(paths.begin(), notTaken);
    }

    // The personal food file is read again, when it changed, once per action; its lookups
    // never look at the file.
    SetUserActionStart([] { theUserFoodFile.CheckForChanges(); });
    SetDialogBkColor(QColor(255, 255, 255), QColor(0, 0, 255));
    UsePlainText();
    LoadStdProfileSettings();
    auto docTemplate = std::make_unique<CMultiDocTemplate>(
        IDR_TAVTYPE, [] { return std::make_unique<CTavDoc>(); }, [] { return new CTavView; });
    docTemplate->SetDocIcon(TavDayIcon());
    AddDocTemplate(std::move(docTemplate));

    auto* frame = new CMainFrame;
    m_pMainWnd = frame;
    // The whole screen also where no window manager carries out the maximising.
    frame->setGeometry(frame->screen()->availableGeometry());
    frame->showMaximized();

    // The notice shows over the frame right after the frame's first picture (with its first
    // day), so that the picture does not wait for the notice to be made.
    const bool bNotice = !frame->isMinimized() && request.kind == StartupRequest::Kind::NewDay;
    CallAfterFirstPaint(frame, [this, bNotice] { StartNotice(bNotice); });

    ListenForLaterStarts();

    // The first day is laid out for the client area that the maximised frame really gets.
    // On an X display without a window manager the frame has it at once; elsewhere it gets
    // it only when it is shown, and the day is made then, just before the first picture.
    if (IsUnmanagedXDisplay())
        OpenFirstDay(request);
    else
        CallBeforeFirstPaint(frame, [this, request] { OpenFirstDay(request); });
    return true;
}

void CTavApp::OpenFirstDay(const StartupRequest& request) {
    switch (request.kind) {
    case StartupRequest::Kind::NewDay:
        OnFileNew();
        break;
    case StartupRequest::Kind::OpenFiles:
        // In the order given, so that the last is the active day.
        for (const std::string& path : request.paths)
            OpenDocumentFile(path);
        break;
    case StartupRequest::Kind::Nothing:
        break;
    }
}

int CTavApp::ExitInstance() {
    m_pChannel.reset();
    m_pSplashCloser.reset();
    m_pHelp.reset();
    return CWinApp::ExitInstance();
}

CSplashDlg* CTavApp::GetSplash() const {
    return m_splash;
}

bool CTavApp::IsStartupFinished() const {
    return m_pSplashCloser != nullptr;
}

void CTavApp::UsePlainText() {
    // Letters fitted to whole pixels, and Latin text set letter by letter without kerning
    // or ligatures (scripts that need shaping still get it): crisp at the day window's small
    // sizes, and a tenth of the work before the first picture was rasterising each letter
    // at every fraction of a pixel it fell on and shaping every text.
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}

void CTavApp::StartNotice(bool bShow) {
    if (bShow) {
        m_splash = new CSplashDlg(m_pMainWnd);
        m_splash->ShowOverMainWindow();
    }
    // The notice's time counts from its showing.
    m_pSplashCloser = std::make_unique<CSplashCloser>(m_splash, m_pMainWnd);
    m_pSplashCloser->Start();
}

void CTavApp::ListenForLaterStarts() {
    m_pChannel = std::make_unique<CInstanceChannel>();
    // A program that runs already keeps the channel; this one then just runs beside it.
    if (!m_pChannel->Listen())
        return;
    QObject::connect(m_pChannel.get(), &CInstanceChannel::openRequested, m_pMainWnd,
                     [this](const QByteArray& path) {
                         m_pMainWnd->setWindowState(m_pMainWnd->windowState() &
                                                    ~Qt::WindowMinimized);
                         m_pMainWnd->raise();
                         m_pMainWnd->activateWindow();
                         StartUserAction();
                         OpenDocumentFile(path.toStdString());
                     });
}

void CTavApp::OnAppAbout() {
    CAboutDlg dialog;
    ModalUi().RunDialog(dialog);
}
