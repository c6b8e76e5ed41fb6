/*
 * Follows the list of recent files through the three places where it appears: the profile file,
 * the File menu and the commands that reopen an entry. The tests open, save and close notes
 * through the harness's application, then read the profile and the menu back and compare both in
 * full. Where a command would ask or report something, a FakeModalUi with its answer prepared
 * beforehand takes the place of the dialog.
 */
#include "framework/CommandRouter.h"
#include "framework/core/CommandIds.h"
#include "framework/core/Profile.h"
#include "tests/framework/TestHarness.h"
#include "tests/support/FakeModalUi.h"
#include "tests/support/TestFiles.h"

#include <QAction>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testfiles::WriteFile;

namespace fs = std::filesystem;

const std::string kSection = "Recent File List";

// Only the first recent-file command is listed, yet the tests look up the actions of all four.
constexpr MenuItem kFileMenu[] = {
    {MenuItem::Kind::Popup, 0, 0},
    {MenuItem::Kind::Command, ID_FILE_MRU_FILE1, 0},
    {MenuItem::Kind::End},
};

class RecentFileTest : public testing::Test {
protected:
    // The profile is a file and outlasts a test, so it is removed before and after; entries left
    // over would shift the expected order.
    RecentFileTest() {
        fs::remove(ProfilePath());
        h.frame->LoadMenus(kFileMenu, kFileMenu);
    }
    ~RecentFileTest() override { fs::remove(ProfilePath()); }

    // Gives an absolute path, because the profile and the menu are compared with it letter by
    // letter.
    std::string Note(const std::string& name) {
        const std::string path = fs::current_path().string() + "/" + name;
        WriteFile(path, CNoteDocument::FileBytes(""));
        return path;
    }
    // A key that does not exist reads as "-", so a short list still gives four values, such as {a,
    // "-", "-", "-"}.
    std::vector<std::string> ProfileEntries() const {
        std::vector<std::string> entries;
        for (int i = 1; i <= 4; ++i)
            entries.push_back(GetProfileString(kSection, "File" + std::to_string(i), "-"));
        return entries;
    }
    // The recent-file items as the File menu shows them: text, or "(hidden)", and "(grayed)".
    std::vector<std::string> MenuItems() {
        // The texts and states of the items are brought up to date only by this call, so it must
        // come before they are read.
        h.frame->UpdateCommandUI();
        std::vector<std::string> items;
        // Relies on the four command numbers being consecutive.
        for (unsigned id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_FILE4; ++id) {
            QAction* a = h.frame->GetCommandAction(id);
            items.push_back(!a->isVisible()
                                ? "(hidden)"
                                : a->text().toStdString() + (a->isEnabled() ? "" : " (grayed)"));
        }
        return items;
    }
    FrameHarness h;
};

TEST_F(RecentFileTest, KeepsTheFourMostRecentDocumentsMostRecentFirstInTheProfile) {
    std::vector<std::string> notes;
    for (const char* name : {"a.note", "b.note", "c.note", "d.note", "e.note"}) {
        notes.push_back(Note(name));
        h.app.OpenDocumentFile(notes.back());
    }
    // Five notes were opened for four places, so the first, a.note, has dropped out.
    EXPECT_EQ(ProfileEntries(), (std::vector<std::string>{notes[4], notes[3], notes[2], notes[1]}));
    EXPECT_EQ(MenuItems(), (std::vector<std::string>{"&1 " + notes[4], "&2 " + notes[3],
                                                     "&3 " + notes[2], "&4 " + notes[1]}));
}

TEST_F(RecentFileTest, AnEmptyListShowsOneGrayedRecentFileItem) {
    EXPECT_EQ(MenuItems(), (std::vector<std::string>{"Recent File (grayed)", "(hidden)", "(hidden)",
                                                     "(hidden)"}));
    EXPECT_EQ(ProfileEntries(), (std::vector<std::string>{"-", "-", "-", "-"}));
}

TEST_F(RecentFileTest, ADocumentSavedUnderANewNameGoesToTheTop) {
    const std::string a = Note("a.note");
    h.app.OpenDocumentFile(a);
    // Opens a new note, which becomes the active one; Save As therefore applies to it and not to
    // a.note.
    h.app.OpenDocumentFile({});
    FakeModalUi ui;
    const std::string saved = fs::current_path().string() + "/saved.note";
    ui.AnswerSaveFile(QString::fromStdString(saved));
    RouteCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(ProfileEntries(), (std::vector<std::string>{saved, a, "-", "-"}));
}

TEST_F(RecentFileTest, ChoosingAnEntryOpensItAndMovesItToTheTop) {
    const std::string a = Note("a.note");
    const std::string b = Note("b.note");
    h.app.OpenDocumentFile(a);
    h.app.OpenDocumentFile(b);
    // Both notes are closed, so that the title found later can only be that of the note reopened.
    RouteCommand(ID_FILE_CLOSE);
    RouteCommand(ID_FILE_CLOSE);
    // The list reads b, a at this point, so the second entry is a.
    EXPECT_TRUE(RouteCommand(ID_FILE_MRU_FILE1 + 1));
    EXPECT_EQ(h.Titles(), std::vector<std::string>{"a.note"});
    EXPECT_EQ(ProfileEntries(), (std::vector<std::string>{a, b, "-", "-"}));
}

TEST_F(RecentFileTest, AnEntryThatFailsToOpenIsReportedAndRemoved) {
    const std::string a = Note("a.note");
    const std::string b = Note("b.note");
    const std::string c = Note("c.note");
    // Leaves the list as c, b, a, newest first, which makes b the second entry.
    for (const std::string& note : {a, b, c}) {
        h.app.OpenDocumentFile(note);
        RouteCommand(ID_FILE_CLOSE);
    }
    fs::remove(b);
    FakeModalUi ui;
    ui.AnswerMessageBox(MsgResult::Ok);
    RouteCommand(ID_FILE_MRU_FILE1 + 1);
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_TRUE(
        ui.Calls()[0].text.startsWith(QString::fromStdString(b + "\nCannot find this file.")));
    // The entries after the removed one move up, leaving no gap.
    EXPECT_EQ(ProfileEntries(), (std::vector<std::string>{c, a, "-", "-"}));
    EXPECT_EQ(MenuItems(),
              (std::vector<std::string>{"&1 " + c, "&2 " + a, "(hidden)", "(hidden)"}));
}

TEST_F(RecentFileTest, TheListIsReadFromTheProfile) {
    // The paths need not exist: reading the list does not open the files.
    WriteFile(ProfilePath(), "[Recent File List]\nFile1=/notes/x.note\nFile2=/notes/y.note\n");
    h.app.LoadStdProfileSettings();
    EXPECT_EQ(MenuItems(), (std::vector<std::string>{"&1 /notes/x.note", "&2 /notes/y.note",
                                                     "(hidden)", "(hidden)"}));
}

// A file name is bytes: the menu shows what text can show of it, the entry keeps them all.
TEST_F(RecentFileTest, AnEntryWhoseNameIsNoTextShowsAsFarAsItCanAndOpens) {
    // The byte E9 on its own is not valid UTF-8. The menu shows U+FFFD in its place, whose UTF-8
    // bytes are EF BF BD, while the profile, the title and the opening of the file keep the
    // original byte.
    const std::string note = Note("caf\xe9.note");
    WriteFile(ProfilePath(), "[Recent File List]\nFile1=" + note + "\n");
    h.app.LoadStdProfileSettings();
    EXPECT_EQ(MenuItems()[0], "&1 " + fs::current_path().string() + "/caf\xef\xbf\xbd.note");
    EXPECT_TRUE(RouteCommand(ID_FILE_MRU_FILE1));
    EXPECT_EQ(h.Titles(), std::vector<std::string>{"caf\xe9.note"});
    EXPECT_EQ(ProfileEntries(), (std::vector<std::string>{note, "-", "-", "-"}));
}

} // namespace
