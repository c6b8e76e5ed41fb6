/*
 * Searches the table in the order of the OnCommand calls, so where ranges overlap the entry listed
 * first takes the command.
 */
#include "framework/core/CmdTarget.h"

bool CCmdTarget::OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) {
    for (const Entry& e : m_entries) {
        if (nID < e.first || nID > e.last)
            continue;
        if (pCmdUI) {
            // Set before the state handler runs, so a handler that only sets the check leaves the
            // command enabled.
            pCmdUI->Enable(true);
            if (e.state)
                e.state(*pCmdUI);
        } else {
            e.handler(nID);
        }
        return true;
    }
    return false;
}

void CCmdTarget::OnCommand(unsigned first, Handler handler, StateHandler state, unsigned last) {
    m_entries.push_back({first, last ? last : first, std::move(handler), std::move(state)});
}
