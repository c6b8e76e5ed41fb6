#include "CommandRouter.h"

#include "CmdTarget.h"
#include "ModalUi.h"
#include "ResourceIds.h"
#include "StringTable.h"
#include "WinApp.h"

#include <QCoreApplication>
#include <QString>

namespace {

bool g_bUpdatePending = false;

} // namespace

void RequestCommandUIUpdate() {
    if (g_bUpdatePending || !QCoreApplication::instance())
        return;
    g_bUpdatePending = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            g_bUpdatePending = false;
            if (CWinApp* app = CWinApp::Instance())
                app->UpdateCommandUI();
        },
        Qt::QueuedConnection);
}

void RouteCommandUI(CCmdUI& cmdUI) {
    cmdUI.Enable(false);
    cmdUI.SetCheck(false);
    if (CWinApp* app = CWinApp::Instance()) {
        for (CCmdTarget* target : app->GetRoutingChain()) {
            if (target->OnCmdMsg(cmdUI.m_nID, &cmdUI))
                return;
        }
    }
}

bool RouteCommand(unsigned nID) {
    CWinApp* app = CWinApp::Instance();
    if (!app)
        return false;
    // A command can have become disabled since its button or key was last updated.
    CCmdUI state(nID);
    RouteCommandUI(state);
    if (!state.m_bEnabled)
        return false;
    bool handled = false;
    try {
        for (CCmdTarget* target : app->GetRoutingChain()) {
            if (target->OnCmdMsg(nID, nullptr)) {
                handled = true;
                break;
            }
        }
    } catch (...) {
        ModalUi().MessageBox(nullptr, QString::fromStdString(res::LoadString(IDP_COMMAND_FAILURE)),
                             MsgIcon::Stop, MsgButtons::Ok);
        handled = true;
    }
    RequestCommandUIUpdate();
    return handled;
}
