#include "framework/CommandRouter.h"

#include "framework/LayerQStrings.h"
#include "framework/ModalUi.h"
#include "framework/WinApp.h"
#include "framework/core/CmdTarget.h"
#include "framework/core/StringIds.h"

#include <QCoreApplication>
#include <QString>

#include <utility>

namespace {

bool g_bUpdatePending = false;
std::function<void()> g_userActionStart;

// Runs fn; a failure that escapes it, of whatever type, is reported with string idMessage
// and the stop icon and goes no further, as nothing may be thrown through Qt's event
// loop. False when fn failed.
bool RunReportingFailure(unsigned idMessage, QWidget* owner, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        ModalUi().MessageBox(owner, framework::LoadQString(idMessage), MsgIcon::Stop,
                             MsgButtons::Ok);
        return false;
    }
}

} // namespace

void SetUserActionStart(std::function<void()> start) {
    g_userActionStart = std::move(start);
}

void StartUserAction() {
    if (g_userActionStart)
        g_userActionStart();
}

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
    StartUserAction();
    // A command can have become disabled since its button or key was last updated.
    CCmdUI state(nID);
    RouteCommandUI(state);
    if (!state.m_bEnabled)
        return false;
    bool handled = false;
    const bool bCompleted = RunReportingFailure(IDP_COMMAND_FAILURE, nullptr, [&] {
        for (CCmdTarget* target : app->GetRoutingChain()) {
            if (target->OnCmdMsg(nID, nullptr)) {
                handled = true;
                return;
            }
        }
    });
    RequestCommandUIUpdate();
    // A handler that failed has run all the same, and its failure has been reported.
    return handled || !bCompleted;
}

void RunGuarded(QWidget* owner, const std::function<void()>& fn) {
    StartUserAction();
    // A handler stopped half way may have changed what the commands' states depend on.
    if (!RunReportingFailure(IDP_INTERNAL_FAILURE, owner, fn))
        RequestCommandUIUpdate();
}
