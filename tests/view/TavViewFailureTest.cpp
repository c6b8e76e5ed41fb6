#include "tests/support/FakeModalUi.h"
#include "tests/view/DayWindows.h"

#include "res/ResourceIds.h"
#include "view/BitmapButton.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// The scripted modal UI, except that the first message box fails after it has been
// recorded: a handler that shows one fails there, as it could anywhere.
class FirstMessageBoxFails : public FakeModalUi {
protected:
    MsgResult DoMessageBox(QWidget* owner, const QString& text, MsgIcon icon, MsgButtons buttons,
                           unsigned kind) override {
        const MsgResult result = FakeModalUi::DoMessageBox(owner, text, icon, buttons, kind);
        if (m_bFail) {
            m_bFail = false;
            throw std::runtime_error("no message box");
        }
        return result;
    }

private:
    bool m_bFail = true;
};

// A global search that finds nothing says so in a box; here that box fails, so its
// handler fails however the button is pressed.
TEST(ControlHandlerFailure, IsAnInternalErrorAndTheDayGoesOn) {
    struct Case {
        const char* name;
        std::function<void(ViewControls&)> press;
    };
    const Case cases[] = {
        {"a click", [](ViewControls& c) { c.Click(c.globalButton); }},
        {"Enter on the button",
         [](ViewControls& c) {
             c.globalButton->setFocus();
             QTest::keyClick(c.globalButton, Qt::Key_Return);
         }},
        {"its mnemonic in the search field",
         [](ViewControls& c) { QTest::keyClick(c.searchEdit, Qt::Key_G, Qt::AltModifier); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FirstMessageBoxFails ui;
        ui.AnswerMessageBox(MsgResult::Ok).AnswerMessageBox(MsgResult::Ok);
        DayWindows windows;
        CTavView& view = windows.Open();
        ViewControls c(view);
        view.OnCmdMsg(ID_OPTIONS_SEARCH_MODE, nullptr);
        c.TypeSearch(QStringLiteral("zzzz"));

        k.press(c);
        ASSERT_EQ(ui.Calls().size(), 2u);
        EXPECT_EQ(ui.Calls()[0].text, "No entry found!");
        EXPECT_EQ(ui.Calls()[1].text, "Internal application error.");
        EXPECT_EQ(ui.Calls()[1].icon, MsgIcon::Stop);
        EXPECT_EQ(ui.Calls()[1].buttons, MsgButtons::Ok);

        // The same window searches again as usual.
        c.TypeSearch(QStringLiteral("salmon"));
        c.Click(c.globalButton);
        EXPECT_GT(c.foodList->GetCount(), 0);
        EXPECT_EQ(ui.Calls().size(), 2u);
    }
}

} // namespace
