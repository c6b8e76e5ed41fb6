/*
 * Drives the document commands of a whole frame: new, open, save, save as and close. A test queues
 * its answers to the dialogs in FakeModalUi, routes a command, then compares the recorded dialogs
 * with the documents, windows, recent-file list and files on disk that result. The answers must be
 * queued before the command, since the dialogs come up while it runs. Paths are handled as bytes
 * throughout, and two tests use names that are not valid UTF-8.
 */
#include "framework/CommandRouter.h"
#include "framework/DocTemplate.h"
#include "framework/MDIChildWnd.h"
#include "framework/core/CommandIds.h"
#include "framework/core/Profile.h"
#include "tests/framework/TestHarness.h"
#include "tests/support/FakeModalUi.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testfiles::ReadFile;
using testfiles::WriteFile;

namespace fs = std::filesystem;

// Begins with a line end because the message puts the path on a line of its own before this text.
const std::string kNotFound =
    "\nCannot find this file.\nPlease verify that the correct path and file name are given.";
const std::string kEmptyNote = CNoteDocument::FileBytes("");
const std::string kOneLine = CNoteDocument::FileBytes("Buy bread.\n");

class DocumentCommandsTest : public testing::Test {
protected:
    // The current folder gives an absolute path, so the names built by Path can be compared with
    // the full paths the documents hold.
    DocumentCommandsTest() : dir(fs::current_path().string()) {}
    std::string Path(const std::string& name) const { return dir + "/" + name; }
    // The count is asserted first, because the lines after it read the first call, which must
    // exist.
    void ExpectOneMessage(const FakeModalUi& ui, const std::string& text) const {
        ASSERT_EQ(ui.Calls().size(), 1u);
        EXPECT_EQ(ui.Calls()[0].kind, FakeModalUi::Kind::MessageBox);
        EXPECT_EQ(ui.Calls()[0].text.toStdString(), text);
        EXPECT_EQ(ui.Calls()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(ui.Calls()[0].buttons, MsgButtons::Ok);
    }
    FrameHarness h;
    std::string dir;
};

TEST_F(DocumentCommandsTest, NewDocumentsAreNumberedOnAcrossTheRun) {
    h.app.OpenDocumentFile({});
    h.app.OpenDocumentFile({});
    EXPECT_EQ(h.Titles(), (std::vector<std::string>{"Note1", "Note2"}));
    // Each close acts on the active document, so two of them leave none open. The next new one is
    // still Note3: the count neither restarts nor uses a number again.
    RouteCommand(ID_FILE_CLOSE);
    RouteCommand(ID_FILE_CLOSE);
    h.app.OpenDocumentFile({});
    EXPECT_EQ(h.Titles(), std::vector<std::string>{"Note3"});
}

TEST_F(DocumentCommandsTest, TheFirstDocumentWindowIsMaximised) {
    h.app.OpenDocumentFile({});
    EXPECT_TRUE(h.frame->MDIGetActive()->isMaximized());
}

TEST_F(DocumentCommandsTest, OpenAsksForAFileWithTheNoteFilters) {
    WriteFile(Path("monday.note"), kEmptyNote);
    FakeModalUi ui;
    ui.AnswerOpenFile(QString::fromStdString(Path("monday.note")));
    RouteCommand(ID_FILE_OPEN);
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls()[0].title, "File Open");
    EXPECT_EQ(ui.Calls()[0].filters, (QStringList{"Notes (*.note)", "All Files (*.*)"}));
    EXPECT_EQ(h.Titles(), std::vector<std::string>{"monday.note"});
    EXPECT_FALSE(h.ActiveDoc()->IsModified());
}

// The path is not known until the test runs, so a case holds functions: the first puts the
// obstacle in place and returns the path, the second builds the expected message, which may name
// that path.
struct FailureCase {
    const char* name;
    std::function<std::string(const std::string& dir)> prepare; // gives the path
    std::function<std::string(const std::string& path)> message;
};

TEST_F(DocumentCommandsTest, AFileThatCannotBeOpenedIsReportedAndLeavesNoWindow) {
    const FailureCase cases[] = {
        {"missing folder", [](const std::string& d) { return d + "/missing/a.note"; },
         [](const std::string& p) { return p + kNotFound; }},
        {"folder in place of the file",
         [](const std::string& d) {
             fs::create_directories(d + "/folder.note");
             return d + "/folder.note";
         },
         [](const std::string& p) { return "Unable to read from " + p + ", it is a folder."; }},
        {"not a note file",
         [](const std::string& d) {
             WriteFile(d + "/notes.note", "These are not notes.\n");
             return d + "/notes.note";
         },
         [](const std::string&) { return std::string("Unexpected file format."); }},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.prepare(dir);
        FakeModalUi ui;
        ui.AnswerMessageBox(MsgResult::Ok);
        // A failed open returns null after its single message. The checks below make sure that no
        // empty window stays behind and that the path does not get into the recent-file list.
        EXPECT_EQ(h.app.OpenDocumentFile(path), nullptr);
        ExpectOneMessage(ui, c.message(path));
        EXPECT_TRUE(h.frame->GetChildren().isEmpty());
        EXPECT_EQ(h.app.GetRecentFileList().GetSize(), 0);
    }
}

TEST_F(DocumentCommandsTest, ARelativePathIsOpenedAndNamedInFull) {
    WriteFile(Path("tuesday.note"), kEmptyNote);
    ASSERT_NE(h.app.OpenDocumentFile("./tuesday.note"), nullptr);
    EXPECT_EQ(h.ActiveDoc()->GetPathName(), Path("tuesday.note"));
}

TEST_F(DocumentCommandsTest, ADocumentThatIsOpenAlreadyIsActivatedNotOpenedTwice) {
    WriteFile(Path("monday.note"), kEmptyNote);
    CDocument* first = h.app.OpenDocumentFile(Path("monday.note"));
    h.app.OpenDocumentFile({});
    ASSERT_EQ(h.ActiveDoc()->GetTitle(), "Note1");
    // Three spellings of one file: its full path, one with a "." folder in it, and a bare name
    // relative to the current folder.
    for (const std::string& spelling :
         {Path("monday.note"), dir + "/./monday.note", std::string("monday.note")}) {
        SCOPED_TRACE(spelling);
        // A new note is made active before each try; otherwise the first document would be active
        // already and its activation would prove nothing. With the one before the loop this makes
        // Note1 to Note4.
        h.app.OpenDocumentFile({});
        EXPECT_EQ(h.app.OpenDocumentFile(spelling), first);
        EXPECT_EQ(h.ActiveDoc(), first);
    }
    EXPECT_EQ(h.Titles(),
              (std::vector<std::string>{"monday.note", "Note1", "Note2", "Note3", "Note4"}));
}

TEST_F(DocumentCommandsTest, SaveAsAsksForAPathAndNamesTheDocumentAfterIt) {
    h.app.OpenDocumentFile({});
    h.ActiveDoc()->SetModifiedFlag();
    FakeModalUi ui;
    ui.AnswerSaveFile(QString::fromStdString(Path("wednesday.note")));
    // Plain Save is routed here: a document without a path has to ask for one, with the same
    // dialog as Save As.
    RouteCommand(ID_FILE_SAVE);
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls()[0].title, "File Save As");
    EXPECT_EQ(ui.Calls()[0].filters, (QStringList{"Notes (*.note)", "All Files (*.*)"}));
    EXPECT_EQ(ui.Calls()[0].defaultSuffix, "note");
    // The proposal is made of the title and the filter's suffix, as the document has no file name
    // yet.
    EXPECT_EQ(ui.Calls()[0].initialPath, "Note1.note");
    EXPECT_EQ(ReadFile(Path("wednesday.note")), kEmptyNote);
    EXPECT_EQ(h.ActiveDoc()->GetTitle(), "wednesday.note");
    EXPECT_EQ(h.frame->MDIGetActive()->windowTitle(), "wednesday.note");
    EXPECT_FALSE(h.ActiveDoc()->IsModified());
    EXPECT_EQ(h.app.GetRecentFileList()[0], Path("wednesday.note"));
}

TEST_F(DocumentCommandsTest, SaveOfANamedDocumentWritesItsFileWithoutAsking) {
    WriteFile(Path("thursday.note"), kOneLine);
    h.app.OpenDocumentFile(Path("thursday.note"));
    // The text is emptied so that the document differs from the file; otherwise the file would
    // look the same whether or not it was written.
    h.ActiveDoc()->m_text.clear();
    h.ActiveDoc()->SetModifiedFlag();
    // No answer is queued, because a document that has a path must be saved without a dialog.
    FakeModalUi ui;
    RouteCommand(ID_FILE_SAVE);
    EXPECT_EQ(ReadFile(Path("thursday.note")), kEmptyNote);
    EXPECT_FALSE(h.ActiveDoc()->IsModified());
}

// A file name is bytes; as text (UTF-8) this one would become "caf\xef\xbf\xbd.note".
TEST_F(DocumentCommandsTest, ADocumentWhoseNameIsNoTextOpensAndSavesUnderItsOwnName) {
    // The byte e9 followed by a dot is not valid UTF-8. Turned into text it becomes the
    // replacement character, and back in bytes that is ef bf bd, so the file would be sought or
    // written under wrongName.
    const std::string path = Path("caf\xe9.note");
    const std::string wrongName = Path("caf\xef\xbf\xbd.note");
    const struct {
        const char* name;
        std::function<void()> open;
    } cases[] = {
        {"by its path", [&] { h.app.OpenDocumentFile(path); }},
        {"dropped on the frame",
         [&] {
             QMimeData mime;
             // Percent encoding carries the byte as %E9, so the URL can hold a name that is no
             // text. Slashes are left as they are to keep the path's parts.
             mime.setUrls({QUrl::fromEncoded(
                 "file://" + QByteArray::fromStdString(path).toPercentEncoding("/"))});
             // A drop goes where the drag entered.
             QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton,
                                   Qt::NoModifier);
             QCoreApplication::sendEvent(h.frame, &enter);
             QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(h.frame, &drop);
         }},
        {"from the recent-file list",
         [&] {
             h.app.AddToRecentFileList(path);
             h.app.LoadStdProfileSettings();
             RouteCommand(ID_FILE_MRU_FILE1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, as the end of the loop removes it.
        WriteFile(path, kOneLine);
        FakeModalUi ui;
        c.open();
        ASSERT_EQ(h.Titles(), std::vector<std::string>{"caf\xe9.note"});
        EXPECT_EQ(h.ActiveDoc()->GetPathName(), path);

        h.ActiveDoc()->m_text.clear();
        h.ActiveDoc()->SetModifiedFlag();
        RouteCommand(ID_FILE_SAVE);
        EXPECT_EQ(ReadFile(path), kEmptyNote);

        // Save As proposes the name as text; taking it saves to the same file.
        WriteFile(path, kOneLine);
        // The answer has already lost the original byte. Since it equals the proposal, the
        // document has to go back to its own path instead of turning the text into bytes, which
        // would create wrongName.
        ui.AnswerSaveFile(QString::fromStdString(path));
        RouteCommand(ID_FILE_SAVE_AS);
        ASSERT_EQ(ui.Calls().size(), 1u);
        EXPECT_EQ(ui.Calls()[0].initialPath, QString::fromStdString(path));
        EXPECT_EQ(ReadFile(path), kEmptyNote);
        EXPECT_EQ(h.ActiveDoc()->GetPathName(), path);
        EXPECT_FALSE(fs::exists(wrongName));
        // Closing the document and removing the file lets the next case start clean; the check of
        // the titles expects a single window.
        RouteCommand(ID_FILE_CLOSE);
        fs::remove(path);
    }
}

TEST_F(DocumentCommandsTest, SaveAsKeepsTheBytesOfTheDocumentsFolder) {
    // Neither e9 before "j" nor e0 at the end is valid UTF-8, so the folder's name cannot survive
    // a trip through the dialog's text.
    const std::string folder = Path("d\xe9j\xe0");
    fs::create_directories(folder);
    WriteFile(folder + "/a.note", kEmptyNote);
    h.app.OpenDocumentFile(folder + "/a.note");
    FakeModalUi ui;
    // Here the file name is new and only the folder is the document's. The save must recognise the
    // folder in its altered spelling and put "b.note" into the real one.
    ui.AnswerSaveFile(QString::fromStdString(folder + "/b.note"));
    RouteCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(ReadFile(folder + "/b.note"), kEmptyNote);
    EXPECT_EQ(h.ActiveDoc()->GetPathName(), folder + "/b.note");
}

TEST_F(DocumentCommandsTest, AFailedSaveIsReportedAndKeepsTheDocumentOpenAndModified) {
    // Writing to /dev/full fails on Linux as if no space were left, which gives the full-disk case
    // without filling a disk.
    const FailureCase cases[] = {
        {"missing folder", [](const std::string& d) { return d + "/missing/a.note"; },
         [](const std::string& p) { return p + kNotFound; }},
        {"folder in place of the file",
         [](const std::string& d) {
             fs::create_directories(d + "/folder.note");
             return d + "/folder.note";
         },
         [](const std::string& p) { return "Unable to write to " + p + ", it is a folder."; }},
        {"full disk", [](const std::string&) { return std::string("/dev/full"); },
         [](const std::string&) { return std::string("Destination disk drive is full."); }},
    };
    // One document goes through all the cases. That works because a failed save must change
    // neither its title, its empty path nor its modified flag.
    h.app.OpenDocumentFile({});
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        h.ActiveDoc()->SetModifiedFlag();
        const std::string path = c.prepare(dir);
        FakeModalUi ui;
        // Two answers in the order they are needed: the path for Save As, then OK for the message
        // about the failure.
        ui.AnswerSaveFile(QString::fromStdString(path)).AnswerMessageBox(MsgResult::Ok);
        RouteCommand(ID_FILE_SAVE_AS);
        ASSERT_EQ(ui.Calls().size(), 2u);
        EXPECT_EQ(ui.Calls()[1].text.toStdString(), c.message(path));
        EXPECT_EQ(ui.Calls()[1].icon, MsgIcon::Exclamation);
        EXPECT_EQ(h.Titles(), std::vector<std::string>{"Note1"});
        EXPECT_TRUE(h.ActiveDoc()->IsModified());
        EXPECT_EQ(h.ActiveDoc()->GetPathName(), "");
        EXPECT_EQ(h.app.GetRecentFileList().GetSize(), 0);
    }
}

struct CloseCase {
    const char* name;
    bool named;                    // the document has a file already
    MsgResult answer;              // to "Save Changes to ...?"
    // Without a value it means a cancelled dialog where one is asked for; for the other cases it
    // is not used.
    std::optional<QString> saveAs; // the Save As answer, when it is asked
    bool closed;
    bool written; // the document's file holds the document afterwards
};

TEST_F(DocumentCommandsTest, ClosingAModifiedDocumentAsksWhetherToSaveIt) {
    const QString target = QString::fromStdString(Path("friday.note"));
    const QString unwritable = QString::fromStdString(Path("missing/friday.note"));
    const CloseCase cases[] = {
        {"yes saves a named document and closes", true, MsgResult::Yes, std::nullopt, true, true},
        {"yes asks for a path for a new document", false, MsgResult::Yes, target, true, true},
        {"yes then cancelled path keeps it open", false, MsgResult::Yes, std::optional<QString>(),
         false, false},
        {"yes then a failed save keeps it open", false, MsgResult::Yes, unwritable, false, false},
        {"no closes without saving", true, MsgResult::No, std::nullopt, true, false},
        {"cancel keeps it open", true, MsgResult::Cancel, std::nullopt, false, false},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what an earlier case saved, so that the check of the file's existence speaks for
        // this case alone.
        fs::remove(Path("friday.note"));
        if (c.named) {
            WriteFile(Path("friday.note"), kEmptyNote);
            h.app.OpenDocumentFile(Path("friday.note"));
            // Deleting the file behind the open document makes a save visible: if the file exists
            // after the close, the close wrote it. With the answer No it must stay away.
            fs::remove(Path("friday.note"));
        } else {
            h.app.OpenDocumentFile({});
        }
        h.ActiveDoc()->SetModifiedFlag();
        // The question names a document by its full path, and one without a path as "Untitled",
        // not by its title such as Note1.
        const std::string shown = c.named ? Path("friday.note") : "Untitled";
        FakeModalUi ui;
        ui.AnswerMessageBox(c.answer);
        const bool asksPath = !c.named && c.answer == MsgResult::Yes;
        if (asksPath)
            ui.AnswerSaveFile(c.saveAs);
        // An optional without a value equals no path, so this holds only for the failing save.
        // That save brings up a message of its own, which needs a third answer.
        if (c.saveAs == unwritable)
            ui.AnswerMessageBox(MsgResult::Ok);
        RouteCommand(ID_FILE_CLOSE);
        QCoreApplication::processEvents();
        ASSERT_GE(ui.Calls().size(), 1u);
        EXPECT_EQ(ui.Calls()[0].text.toStdString(), "Save Changes to " + shown + "?");
        EXPECT_EQ(ui.Calls()[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(h.frame->GetChildren().isEmpty(), c.closed);
        EXPECT_EQ(fs::exists(Path("friday.note")), c.written);
        // A document that stayed open must still be modified. The flag is then cleared so that the
        // second close asks nothing, and the next case starts with no window.
        if (!c.closed) {
            EXPECT_TRUE(h.ActiveDoc()->IsModified());
            h.ActiveDoc()->SetModifiedFlag(false);
            RouteCommand(ID_FILE_CLOSE);
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(h.frame->GetChildren().isEmpty());
    }
}

TEST_F(DocumentCommandsTest, ClosingAnUnmodifiedDocumentAsksNothing) {
    h.app.OpenDocumentFile({});
    FakeModalUi ui;
    RouteCommand(ID_FILE_CLOSE);
    EXPECT_TRUE(h.frame->GetChildren().isEmpty());
}

TEST_F(DocumentCommandsTest, ClosingTheFrameAsksForEachModifiedDocumentInTurnUntilCancel) {
    h.app.OpenDocumentFile({});
    // The first and the third note are modified and the second is not, so closing the frame leads
    // to two questions, not three.
    h.ActiveDoc()->SetModifiedFlag();
    h.app.OpenDocumentFile({});
    h.app.OpenDocumentFile({});
    h.ActiveDoc()->SetModifiedFlag();
    FakeModalUi ui;
    // No to the first question must not close Note1 at once: the Cancel that follows keeps the
    // frame and all three notes.
    ui.AnswerMessageBox(MsgResult::No).AnswerMessageBox(MsgResult::Cancel);
    EXPECT_FALSE(h.frame->close());
    EXPECT_EQ(ui.Calls().size(), 2u);
    EXPECT_EQ(h.Titles(), (std::vector<std::string>{"Note1", "Note2", "Note3"}));
    // The earlier No is not remembered. A second attempt asks about both modified notes again, and
    // closes once neither answer is Cancel.
    ui.AnswerMessageBox(MsgResult::No).AnswerMessageBox(MsgResult::No);
    EXPECT_TRUE(h.frame->close());
}

TEST_F(DocumentCommandsTest, TheCloseBoxOfADocumentAsksLikeFileClose) {
    h.app.OpenDocumentFile({});
    h.ActiveDoc()->SetModifiedFlag();
    FakeModalUi ui;
    ui.AnswerMessageBox(MsgResult::Cancel);
    // Closes the document's window directly, without routing a command. The result false shows
    // that Cancel held the window open.
    EXPECT_FALSE(h.frame->MDIGetActive()->close());
    EXPECT_EQ(h.Titles(), std::vector<std::string>{"Note1"});
}

} // namespace
