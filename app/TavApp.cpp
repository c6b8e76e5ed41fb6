#include "TavApp.h"

#include "CommandLine.h"
#include "DocTemplate.h"
#include "Icons.h"
#include "MainFrame.h"
#include "ResourceIds.h"
#include "TavDoc.h"
#include "TavView.h"

#include <QColor>
#include <QScreen>

CTavApp::CTavApp() = default;

CTavApp::~CTavApp() = default;

bool CTavApp::InitInstance() {
    SetDialogBkColor(QColor(255, 255, 255), QColor(0, 0, 255));
    LoadStdProfileSettings();
    auto docTemplate = std::make_unique<CMultiDocTemplate>(
        IDR_TAVTYPE, [] { return std::make_unique<CTavDoc>(); }, [] { return new CTavView; });
    docTemplate->SetDocIcon(TavDayIcon());
    AddDocTemplate(std::move(docTemplate));

    auto* frame = new CMainFrame;
    m_pMainWnd = frame;
    // The whole screen even where no window manager carries out the maximising.
    frame->setGeometry(frame->screen()->availableGeometry());
    frame->showMaximized();

    const StartupRequest request = ParseCommandLine(GetCommandLine());
    if (!frame->isMinimized() && request.kind == StartupRequest::Kind::NewDay)
        ShowStartupNotice();

    switch (request.kind) {
    case StartupRequest::Kind::NewDay:
        OnFileNew();
        break;
    case StartupRequest::Kind::OpenFile:
        OpenDocumentFile(request.path);
        break;
    case StartupRequest::Kind::Nothing:
        break;
    }
    return true;
}

void CTavApp::ShowStartupNotice() {}
