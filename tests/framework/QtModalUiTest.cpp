/*
 * Drives the real Qt dialogs behind CQtModalUi and checks what they show and return. A call such
 * as ui.MessageBox blocks until its dialog is closed, so a test first hands a function to
 * WhenModalShows and makes the call after it. A timer runs that function inside the dialog's own
 * event loop, where it copies texts and colours into the test's locals and then clicks, types or
 * rejects to end the dialog. The checks on those locals follow once the blocking call has
 * returned.
 */
#include "framework/QtModalUi.h"

#include "framework/core/StringIds.h"

#include "tests/framework/TestHarness.h"
#include "tests/support/DarkDesktop.h"
#include "tests/support/TestFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

using testfiles::WriteFile;

// Runs act on the modal dialog as soon as it shows; a dialog that does not show within
// five seconds fails the test and every open dialog is closed, so that nothing hangs.
void WhenModalShows(std::function<void(QWidget*)> act) {
    // On the heap because this function returns before the dialog is even opened; the timer has to
    // live on into the blocking call that follows.
    auto* timer = new QTimer;
    // Shared, so that the count can change although the lambda holds its captures as constants.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before act runs: act may open further dialogs, whose event loops would let a
            // running timer fire again and call act a second time. It is deleted later, not here,
            // because this code runs from the timer's own signal and act is held by that
            // connection.
            timer->stop();
            timer->deleteLater();
            act(modal);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal dialog showed";
            // No modal widget is known in this branch, so the dialogs are looked for among all
            // top-level windows.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
            }
        }
    });
    // 500 ticks of 10 ms make the five seconds; the tick after them gives up.
    timer->start(10);
}

// In a folder of each test's own, so that the file dialogs list only the test's own files:
// a file another test left under the name typed would make the save dialog ask whether to
// replace it.
class QtModalUiTest : public testfiles::FolderTest {
protected:
    // Runs after h is built, since members are constructed before the body, and sets the white
    // background and pure blue text that the colour test expects.
    QtModalUiTest() { h.app.SetDialogBkColor(Qt::white, QColor(0, 0, 255)); }
    FrameHarness h;
    CQtModalUi ui;
};

TEST_F(QtModalUiTest, AMessageBoxHasTheProgramsTitleIconAndOkButton) {
    // The lambda fills these by reference. That holds because MessageBox does not return, and so
    // the locals do not go away, until the lambda has closed the box.
    QString title, text;
    QMessageBox::Icon icon{};
    QStringList buttons;
    WhenModalShows([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            buttons << b->text();
        // Comes last: the click ends the box's event loop, so whatever the test wants to know
        // about the box must have been read by then.
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(
        ui.MessageBox(nullptr, "Unexpected file format.", MsgIcon::Exclamation, MsgButtons::Ok),
        MsgResult::Ok);
    EXPECT_EQ(title, kTestProgramTitle);
    EXPECT_EQ(text, "Unexpected file format.");
    // MsgIcon::Exclamation comes out as Qt's Warning icon.
    EXPECT_EQ(icon, QMessageBox::Warning);
    // Comparing the whole list also shows that the box has no second button.
    EXPECT_EQ(buttons, QStringList{"OK"});
}

TEST_F(QtModalUiTest, DialogsHaveAWhiteBackgroundAndBlueText) {
    QColor background, text, buttonText;
    WhenModalShows([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        // The object name Qt gives to the text label inside a message box. The text colour is read
        // from this label, because a child's palette can differ from that of the box.
        QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        background = box->palette().color(QPalette::Window);
        text = label->palette().color(QPalette::WindowText);
        buttonText = box->button(QMessageBox::Ok)->palette().color(QPalette::ButtonText);
        box->button(QMessageBox::Ok)->click();
    });
    ui.MessageBox(nullptr, "x", MsgIcon::None, MsgButtons::Ok);
    EXPECT_EQ(background, QColor(255, 255, 255));
    EXPECT_EQ(text, QColor(0, 0, 255));
    // Push buttons keep the colours of push buttons.
    EXPECT_EQ(buttonText, QApplication::palette().color(QPalette::ButtonText));
}

// A dark desktop (with an application style sheet, as its theme may set) under the same
// start-up colours: the dialogs stay white with blue texts, and every text of theirs reads.
class DarkDesktopModalTest : public testfiles::FolderTest {
protected:
    DarkDesktopModalTest() { h.app.SetDialogBkColor(Qt::white, QColor(0, 0, 255)); }
    // Declared before h, so that the desktop is already dark when the application and its frame
    // are built, and outlives them.
    darkdesktop::DarkDesktop dark;
    FrameHarness h;
    CQtModalUi ui;
};

TEST_F(DarkDesktopModalTest, MessageAndPrintDialogTextsReadOnTheForcedBackground) {
    // The lowest contrast found in each group of widgets. Fields and buttons start at 21, the
    // ratio of black on white and the highest there is, so std::min can only lower them and a
    // dialog without any line edit still passes. Labels start at 0, so a dialog that was never
    // looked at fails.
    struct Seen {
        QColor background;
        double labels = 0;
        double fields = 21;
        double buttons = 21;
    };
    const auto look = [](QWidget* w, Seen& seen) {
        seen.background = w->palette().color(QPalette::Window);
        seen.labels = darkdesktop::LeastLabelContrast(*w);
        // A disabled widget counts as 21 and so never lowers the minimum. The Active colour group
        // is named outright, so the result does not depend on which window has the focus.
        const auto contrast = [](const QWidget* c, QPalette::ColorRole text,
                                 QPalette::ColorRole behind) {
            return c->isEnabled() ? ContrastRatio(c->palette().color(QPalette::Active, text),
                                                  c->palette().color(QPalette::Active, behind))
                                  : 21;
        };
        for (const QLineEdit* e : w->findChildren<QLineEdit*>())
            seen.fields = std::min(seen.fields, contrast(e, QPalette::Text, QPalette::Base));
        for (const QPushButton* b : w->findChildren<QPushButton*>())
            seen.buttons =
                std::min(seen.buttons, contrast(b, QPalette::ButtonText, QPalette::Button));
    };
    Seen message, print;
    WhenModalShows([&](QWidget* w) {
        look(w, message);
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    ui.MessageBox(nullptr, "Unexpected file format.", MsgIcon::Exclamation, MsgButtons::Ok);
    WhenModalShows([&](QWidget* w) {
        look(w, print);
        // The print dialog is cancelled, as only its colours matter here.
        qobject_cast<QDialog*>(w)->reject();
    });
    QPrinter printer(QPrinter::HighResolution);
    ui.PrintDialog(nullptr, printer);
    for (const auto& [name, seen] : {std::pair{"message", message}, std::pair{"print", print}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(seen.background, QColor(255, 255, 255));
        EXPECT_GE(seen.labels, MIN_TEXT_CONTRAST);
        EXPECT_GE(seen.fields, MIN_TEXT_CONTRAST);
        EXPECT_GE(seen.buttons, MIN_TEXT_CONTRAST);
    }
}

TEST_F(QtModalUiTest, AQuestionOffersYesNoAndCancel) {
    // The last case closes the box by the keyboard instead of a button: Escape must give the same
    // result as Cancel.
    const struct {
        const char* name;
        std::function<void(QMessageBox*)> act;
        MsgResult expected;
    } cases[] = {
        {"yes", [](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); }, MsgResult::Yes},
        {"no", [](QMessageBox* b) { b->button(QMessageBox::No)->click(); }, MsgResult::No},
        {"cancel", [](QMessageBox* b) { b->button(QMessageBox::Cancel)->click(); },
         MsgResult::Cancel},
        {"escape", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, MsgResult::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList buttons;
        // Scheduled afresh in every round, because one call acts on one dialog only.
        WhenModalShows([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            // Each button is looked up by its kind, so the order of the texts is the order of this
            // list and not that in which the box arranges its buttons.
            for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                buttons << box->button(b)->text();
            c.act(box);
        });
        EXPECT_EQ(ui.MessageBox(nullptr, "Save Changes to Untitled?", MsgIcon::Exclamation,
                                MsgButtons::YesNoCancel),
                  c.expected);
        // The ampersand marks the letter that works as a keyboard shortcut; Qt's own text for
        // Cancel has none.
        EXPECT_EQ(buttons, (QStringList{"&Yes", "&No", "Cancel"}));
    }
}

// A path may contain what looks like markup. Were the format left to Qt to detect, the tags would
// be taken as rich text and vanish from the name shown, so the box must be set to plain text.
TEST_F(QtModalUiTest, AMessageTextIsShownAsItStands) {
    QString shown;
    WhenModalShows([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        shown = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        box->button(QMessageBox::Ok)->click();
    });
    ui.MessageBox(nullptr, "/notes/<b>bold</b>.note", MsgIcon::None, MsgButtons::Ok);
    EXPECT_EQ(shown, "/notes/<b>bold</b>.note");
}

// On the screen: while a box is up, three more messages of its kind change its text and
// show nothing; one of another kind shows over it.
TEST_F(QtModalUiTest, MessagesOfTheShownBoxsKindAreCountedIntoItNotStacked) {
    // The id IDP_FILE_NOT_FOUND is what makes these messages one kind, although their texts differ
    // by path. The first call blocks until its box is closed; calls made while that box is up
    // return at once.
    const auto notFound = [this](const char* path) {
        return ui.MessageBox(nullptr, QString::fromLatin1(path) + QStringLiteral(" not found."),
                             MsgIcon::Exclamation, MsgButtons::Ok, IDP_FILE_NOT_FOUND);
    };
    std::vector<MsgResult> counted;
    QString text;
    bool stackedOver = false;
    WhenModalShows([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        // A box shown over this one is closed at once, and counted.
        int shownOver = 0;
        // A guard against hanging: should one of the calls below open a box after all, it would
        // block in its own event loop, where this timer still fires, counts the box and rejects
        // it.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* over = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                over && over != box) {
                ++shownOver;
                over->reject();
            }
        });
        closer.start(10);
        // These calls run inside the first box's event loop, while the outer notFound("/a.note")
        // is still waiting.
        for (const char* path : {"/b.note", "/c.note", "/d.note"})
            counted.push_back(notFound(path));
        // Must stop before the box of the other kind is opened, or the timer would reject that one
        // as well.
        closer.stop();
        EXPECT_EQ(shownOver, 0);
        // Read after the three calls and before the box closes, so it holds the final count.
        text = box->text();
        // The next modal to show is the other kind's box, over this one.
        WhenModalShows([&, box](QWidget* other) {
            stackedOver = other != box && qobject_cast<QMessageBox*>(other);
            if (auto* otherBox = qobject_cast<QMessageBox*>(other))
                otherBox->button(QMessageBox::Ok)->click();
        });
        // Blocks until the function scheduled just above has clicked OK in the second box; only
        // then is the first box closed.
        ui.MessageBox(nullptr, "Unexpected file format.", MsgIcon::Exclamation, MsgButtons::Ok,
                      IDP_FILE_BAD_FORMAT);
        box->button(QMessageBox::Ok)->click();
    });
    // Opens the first box and so sets off everything scheduled above.
    EXPECT_EQ(notFound("/a.note"), MsgResult::Ok);
    EXPECT_EQ(counted, std::vector<MsgResult>(3, MsgResult::Ok));
    // The first message keeps its text, and the paths b, c and d are not named. The number counts
    // the later messages only: four came, one is shown, three are added.
    EXPECT_EQ(text.toStdString(),
              "/a.note not found.\n\n3 more messages like this one came while it was shown.");
    EXPECT_TRUE(stackedOver);
}

TEST_F(QtModalUiTest, TheOpenDialogShowsItsTitleAndFiltersAndReturnsTheChosenFile) {
    WriteFile("monday.note", CNoteDocument::FileBytes(""));
    QString title;
    QStringList filters;
    QStringList patternsOfAllFiles;
    WhenModalShows([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        // Setting the index from code does not emit the activated signals, which Qt keeps for a
        // choice made by the user. They are emitted by hand so that the dialog applies the second
        // filter, "All Files (*.*)".
        types->setCurrentIndex(1);
        Q_EMIT types->activated(1);
        Q_EMIT types->textActivated(types->currentText());
        // The file system model holds the patterns really applied to the listing, which can differ
        // from the filter's text: "*.*" there becomes "*".
        patternsOfAllFiles = dialog->findChild<QFileSystemModel*>()->nameFilters();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QTest::keyClicks(name, QStringLiteral("monday.note"));
        // Return in the name field accepts the dialog, as it does for a user.
        QTest::keyClick(name, Qt::Key_Return);
    });
    const auto chosen =
        ui.GetOpenFileName(nullptr, "File Open", {"Notes (*.note)", "All Files (*.*)"});
    EXPECT_EQ(title, "File Open");
    EXPECT_EQ(filters, (QStringList{"Notes (*.note)", "All Files (*.*)"}));
    // "All Files" lists files without a dot in their names too.
    EXPECT_EQ(patternsOfAllFiles, QStringList{"*"});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(*chosen).fileName(), "monday.note");
}

TEST_F(QtModalUiTest, TheSaveDialogAddsTheDefaultSuffix) {
    WhenModalShows([&](QWidget* w) {
        auto* name = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // Removes the suggested "Note1.note", so that the name consists of the typed letters only.
        // They have no dot, and the suffix "note" then makes "tuesday" into "tuesday.note".
        name->clear();
        QTest::keyClicks(name, QStringLiteral("tuesday"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const auto chosen = ui.GetSaveFileName(
        nullptr, "File Save As", {"Notes (*.note)", "All Files (*.*)"}, "note", "Note1.note");
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(*chosen).fileName(), "tuesday.note");
}

// Print Setup chooses the printer as well as its page, and the print dialog then starts on
// the printer chosen: the file entry for a PDF file, with that file's name.
TEST_F(QtModalUiTest, PrintSetupChoosesThePrinterAndThePrintDialogStartsOnIt) {
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("setup.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    QString title;
    QString okText;
    QStringList printers;
    WhenModalShows([&](QWidget* w) {
        title = w->windowTitle();
        auto* list = w->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = w->findChild<QLineEdit*>(QStringLiteral("filename"));
        QPushButton* ok = w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        // Rejects the dialog before leaving, because PrintSetupDialog would otherwise go on
        // waiting for an answer.
        if (!list || !file || !ok) {
            ADD_FAILURE() << "no printer list, file name or OK";
            qobject_cast<QDialog*>(w)->reject();
            return;
        }
        for (int i = 0; i < list->count(); ++i)
            if (!list->itemText(i).isEmpty()) // the separator before the file entry
                printers << list->itemText(i);
        okText = ok->text();
        // The file entry is the last one, however many printers the machine has.
        list->setCurrentIndex(list->count() - 1);
        file->setText(path);
        ok->click();
    });
    EXPECT_TRUE(ui.PrintSetupDialog(nullptr, printer));
    EXPECT_EQ(title, "Print Setup");
    EXPECT_EQ(okText, "OK");
    // Built from the machine's own printers, so the test also holds where none is installed; the
    // list is then the file entry alone.
    EXPECT_EQ(printers, QPrinterInfo::availablePrinterNames() << "Print to File (PDF)");
    // The dialog writes the choice into the printer passed to it. The same object goes to
    // PrintDialog below, which is how the second dialog knows where to start.
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), path);

    QString startsOn;
    QString startFile;
    WhenModalShows([&](QWidget* w) {
        startsOn = w->findChild<QComboBox*>(QStringLiteral("printers"))->currentText();
        startFile = w->findChild<QLineEdit*>(QStringLiteral("filename"))->text();
        // Confirmed only as it should start: another file could ask to be overwritten.
        if (startFile == path)
            w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        else
            qobject_cast<QDialog*>(w)->reject();
    });
    EXPECT_TRUE(ui.PrintDialog(nullptr, printer));
    EXPECT_EQ(startsOn, "Print to File (PDF)");
    EXPECT_EQ(startFile, path);
    EXPECT_EQ(printer.outputFileName(), path);
}

// Qt's own file and colour dialogs can keep their state in a QtProject.conf under the
// configuration folder. The test uses one of each and then looks for that file.
TEST_F(QtModalUiTest, TheDialogsWriteNoSettingsFileOfTheirOwn) {
    WriteFile("monday.note", CNoteDocument::FileBytes(""));
    WhenModalShows([](QWidget* w) {
        auto* name = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, QStringLiteral("monday.note"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_TRUE(ui.GetOpenFileName(nullptr, "File Open", {"All Files (*.*)"}).has_value());
    WhenModalShows([](QWidget* w) {
        auto* dialog = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(1, 2, 3));
        dialog->accept();
    });
    std::array<QColor, 16> white;
    white.fill(Qt::white);
    // The start colour is black, so a result of (1, 2, 3) can only come from the choice made in
    // the dialog.
    EXPECT_EQ(ui.ChooseColor(nullptr, Qt::black, white, true), QColor(1, 2, 3));
    std::vector<std::string> written;
    // XDG_CONFIG_HOME must name an existing folder here. The walk goes through subfolders too and
    // keeps bare file names, so it does not matter how deep the file would lie.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::getenv("XDG_CONFIG_HOME")))
        written.push_back(entry.path().filename().string());
    EXPECT_EQ(std::count(written.begin(), written.end(), "QtProject.conf"), 0)
        << "in " << std::getenv("XDG_CONFIG_HOME");
}

} // namespace
