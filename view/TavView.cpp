#include "TavView.h"

#include "CommandIds.h"
#include "WinApp.h"

CTavView::CTavView(QWidget* parent) : CView(parent) {
    BuildCommandTable();
}

CTavView::~CTavView() = default;

void CTavView::OnInitialUpdate() {}

void CTavView::BuildCommandTable() {
    // The About box belongs to the application; the view lists the command too so that
    // it works the same whichever target the routing reaches first.
    OnCommand(ID_APP_ABOUT, [](unsigned) {
        if (CWinApp* app = CWinApp::Instance())
            app->OnCmdMsg(ID_APP_ABOUT, nullptr);
    });
}
