// Messages that come while a message box of their kind is shown are counted into it, as
// every implementation of the modal seam shows them; here the scripted one.
#include "framework/ModalUi.h"
#include "framework/core/StringIds.h"
#include "tests/support/FakeModalUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One message of a burst: its text, icon, buttons and kind number.
struct Message {
    // Each message carries its whole form, since both its kind and its look decide whether it
    // joins a box already shown.
    const char* text;
    MsgIcon icon = MsgIcon::Exclamation;
    MsgButtons buttons = MsgButtons::Ok;
    // Zero, the default, gives the message no kind of its own; such messages are then compared by
    // their text, as the second test shows.
    unsigned kind = 0;
};

MsgResult Show(const Message& m) {
    return ModalUi().MessageBox(nullptr, QString::fromLatin1(m.text), m.icon, m.buttons, m.kind);
}

TEST(MessageCount, MessagesOfTheShownBoxsKindAreCountedIntoItAndOthersStack) {
    const Message first{"/days/a.lpk\nCannot find this file.", MsgIcon::Exclamation, MsgButtons::Ok,
                        IDP_FILE_NOT_FOUND};
    struct Case {
        const char* name;
        Message later;
        // True when the later message must join the first box instead of opening a second one.
        bool counted;
    };
    const Case cases[] = {
        {"same form, another file",
         {"/days/b.lpk\nCannot find this file.", MsgIcon::Exclamation, MsgButtons::Ok,
          IDP_FILE_NOT_FOUND},
         true},
        {"another form",
         {"Unexpected file format.", MsgIcon::Exclamation, MsgButtons::Ok, IDP_FILE_BAD_FORMAT},
         false},
        {"same form, another icon",
         {"/days/b.lpk\nCannot find this file.", MsgIcon::Stop, MsgButtons::Ok, IDP_FILE_NOT_FOUND},
         false},
        {"same form, a question",
         {"/days/b.lpk\nCannot find this file.", MsgIcon::Exclamation, MsgButtons::YesNoCancel,
          IDP_FILE_NOT_FOUND},
         false},
        {"no kind, the same text", {"/days/a.lpk\nCannot find this file."}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeModalUi ui;
        // Starts as Cancel, which neither scripted box answers, so a later message that never got
        // its result fails in both branches below.
        MsgResult laterResult = MsgResult::Cancel;
        // The callback runs inside Show(first), while that box counts as shown, so the later
        // message comes nested in the first one.
        ui.AnswerMessageBox(MsgResult::Ok, [&] { laterResult = Show(c.later); });
        // Only a message that stacks needs an answer of its own. No differs from the first box's
        // Ok, so the result tells which box was answered.
        if (!c.counted)
            ui.AnswerMessageBox(MsgResult::No);
        EXPECT_EQ(Show(first), MsgResult::Ok);
        ASSERT_EQ(ui.Calls().size(), c.counted ? 1u : 2u);
        if (c.counted) {
            EXPECT_EQ(laterResult, MsgResult::Ok);
            EXPECT_EQ(ui.Calls()[0].shownText.toStdString(),
                      std::string(first.text) +
                          "\n\nOne more message like this one came while it was shown.");
        } else {
            EXPECT_EQ(laterResult, MsgResult::No);
            // The text asked for and the text shown are equal as long as nothing was counted into
            // the box.
            EXPECT_EQ(ui.Calls()[0].shownText, ui.Calls()[0].text);
            EXPECT_EQ(ui.Calls()[1].text, QString::fromLatin1(c.later.text));
        }
    }
}

TEST(MessageCount, MessagesWithoutAKindAreOfOneKindWhenTheirTextsAre) {
    FakeModalUi ui;
    const Message message{"Command failed.", MsgIcon::Stop};
    ui.AnswerMessageBox(MsgResult::Ok, [&] {
        // Each counted call returns Ok at once, before the outer Show has ended, and needs no
        // scripted answer.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Show(message), MsgResult::Ok);
    });
    Show(message);
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls()[0].shownText.toStdString(),
              "Command failed.\n\n3 more messages like this one came while it was shown.");
}

TEST(MessageCount, AMessageIsCountedIntoTheBoxOfItsKindUnderAnother) {
    FakeModalUi ui;
    const Message notFound{"/a.lpk not found.", MsgIcon::Exclamation, MsgButtons::Ok, 1};
    const Message badFormat{"Unexpected file format.", MsgIcon::Exclamation, MsgButtons::Ok, 2};
    // The first callback opens the second box over the first; the second callback then runs with
    // both boxes up.
    ui.AnswerMessageBox(MsgResult::Ok, [&] {
          Show(badFormat);
      }).AnswerMessageBox(MsgResult::Ok, [&] {
        // Kind 1 belongs to the lower box, so the count must go there although a box of kind 2
        // lies on top. The file names differ, so the kind makes the match, not the text.
        Show({"/b.lpk not found.", MsgIcon::Exclamation, MsgButtons::Ok, 1});
        Show(badFormat);
        Show(badFormat);
    });
    Show(notFound);
    ASSERT_EQ(ui.Calls().size(), 2u);
    EXPECT_EQ(ui.Calls()[0].shownText.toStdString(),
              "/a.lpk not found.\n\nOne more message like this one came while it was shown.");
    EXPECT_EQ(ui.Calls()[1].shownText.toStdString(),
              "Unexpected file format.\n\n2 more messages like this one came while it was shown.");
}

TEST(MessageCount, ABoxAnsweredCountsNothingMore) {
    FakeModalUi ui;
    const Message message{"Disk full.", MsgIcon::Exclamation, MsgButtons::Ok, 7};
    // The two calls below follow each other instead of nesting, so each opens its own box and uses
    // up one answer.
    ui.AnswerMessageBox(MsgResult::Ok).AnswerMessageBox(MsgResult::Ok);
    Show(message);
    Show(message);
    ASSERT_EQ(ui.Calls().size(), 2u);
    EXPECT_EQ(ui.Calls()[1].shownText, ui.Calls()[1].text);
    EXPECT_EQ(ui.Calls()[1].messageKind, 7u);
}

} // namespace
