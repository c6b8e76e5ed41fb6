/*
 * Checks that one handler registered for the commands 100 to 103 answers for both ends and for 102
 * between them, and not for the neighbours 99 and 104.
 */
#include "framework/core/CmdTarget.h"

#include <gtest/gtest.h>

namespace {

TEST(CmdTargetTest, ARangeEntryListsEveryCommandInIt) {
    struct Target : CCmdTarget {
        Target() {
            OnCommand(
                100, [this](unsigned n) { last = n; },
                [](CCmdUI& ui) { ui.SetCheck(ui.m_nID == 102); }, 103);
        }
        unsigned last = 0;
    } target;
    for (unsigned id : {99u, 100u, 102u, 103u, 104u}) {
        SCOPED_TRACE(id);
        CCmdUI ui(id);
        const bool listed = id >= 100 && id <= 103;
        EXPECT_EQ(target.OnCmdMsg(id, &ui), listed);
        EXPECT_EQ(ui.m_bEnabled, listed);
        EXPECT_EQ(ui.m_bChecked, id == 102);
        EXPECT_EQ(target.OnCmdMsg(id, nullptr), listed);
        if (listed) {
            // The handler must have been given the id itself, not the range's first number.
            EXPECT_EQ(target.last, id);
        }
    }
}

} // namespace
