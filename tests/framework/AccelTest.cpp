/*
 * Sends keys to a focused edit field and checks whether the accelerator table or the field gets
 * them. The fixture gives field and clipboard different texts, so a key handled by the wrong side
 * shows in one of them or in the command log.
 */
#include "framework/core/CommandIds.h"
#include "tests/framework/TestHarness.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr Accelerator kKeys[] = {
    {"Ctrl+C", ID_EDIT_COPY},
    {"Ctrl+V", ID_EDIT_PASTE},
    {"F4", ID_FILE_CLOSE},
};

// A note open, its edit field focused holding "abc", all of it selected, and "zzz" on the
// clipboard.
class AccelTest : public testing::Test {
protected:
    AccelTest() {
        h.frame->LoadAccelTable(kKeys);
        h.app.OpenDocumentFile({});
        edit = h.ActiveView()->m_pEdit;
        edit->setText(QStringLiteral("abc"));
        edit->selectAll();
        edit->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("zzz"));
        QCoreApplication::processEvents();
        // Cleared last, so commands logged during the set-up do not count.
        CommandLog().clear();
    }
    FrameHarness h;
    QLineEdit* edit = nullptr;
};

TEST_F(AccelTest, AnAcceleratorInAFocusedEditFieldCarriesOutItsCommand) {
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(CommandLog(), std::vector<std::string>{"view:57634"});
    // Had the field copied its selection, the clipboard would hold "abc".
    EXPECT_EQ(QApplication::clipboard()->text(), "zzz");
}

TEST_F(AccelTest, TheKeyOfADisabledCommandDoesNotReachTheEditField) {
    // If the key got through, the field would paste "zzz" over its selected text.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(CommandLog().empty());
    EXPECT_EQ(edit->text(), "abc");
}

TEST_F(AccelTest, OtherKeysStillReachTheEditField) {
    QTest::keyClicks(edit, QStringLiteral("x"));
    EXPECT_EQ(edit->text(), "x");
}

TEST_F(AccelTest, F4ClosesTheActiveDocument) {
    h.app.OpenDocumentFile({});
    ASSERT_EQ(h.Titles(), (std::vector<std::string>{"Note1", "Note2"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    // The note opened last is the active one, so Note2 goes.
    EXPECT_EQ(h.Titles(), std::vector<std::string>{"Note1"});
}

} // namespace
