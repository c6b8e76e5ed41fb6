// A day's print job as it leaves the program: named after the day's file name, sent to a
// printer's queue only when it ended well, on the printer and page that Print Setup chose.

#include "tests/support/FakePrintSpooler.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/TestFiles.h"
#include "tests/view/DayPrinting.h"

#include "framework/MDIFrameWnd.h"
#include "framework/core/CommandIds.h"
#include "model/DayFile.h"
#include "model/TavDoc.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace {

// The pages a spooler took, as a file pdfinfo and pdftotext can read.
QString Saved(const FakePrintSpooler::Job& job, const QString& path) {
    // Written byte for byte, and the path is handed back so that a call can stand where a file
    // name is wanted.
    testfiles::WriteFile(path.toStdString(), job.pdf);
    return path;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own spooler and no
// jobs in it.
class DayPrintJob : public DayPrinting {
public:
    // A day of several pages, as if opened from /days/monday.lpk.
    void OpenMonday() {
        std::array<CMeal, NUM_MEALS> meals{};
        meals[BREAKFAST] = Entries(150);
        meals[DINNER] = Entries(100);
        Open(meals);
        // Set after the day is open, because the path only gives the job its name here; the meals
        // come from the array above.
        days.ActiveDoc()->SetPathName("/days/monday.lpk");
    }

    FakePrintSpooler spooler;
};

// The program's name and version, as the PDFs of both programs name their creator.
const QString kCreator = QStringLiteral("Calvorin Lipomark " TAV_PROJECT_VERSION);

TEST_F(DayPrintJob, AJobIsNamedAfterTheDaysFileNameInThePdfAndInTheQueue) {
    OpenMonday();
    Print("monday.pdf");
    EXPECT_EQ(PdfInfo("monday.pdf", "Title"), "monday.lpk");
    EXPECT_EQ(PdfInfo("monday.pdf", "Creator"), kCreator);

    // No file: the job goes to the printer's queue.
    Print(QString());
    ASSERT_EQ(spooler.jobs.size(), 1u);
    EXPECT_EQ(spooler.jobs[0].job.title, "monday.lpk");
    const QString queued = Saved(spooler.jobs[0], "queued.pdf");
    EXPECT_EQ(PdfInfo(queued, "Title"), "monday.lpk");
    EXPECT_EQ(PdfInfo(queued, "Creator"), kCreator);
    // The same day goes to both destinations, so the queue must get as many pages as the file.
    EXPECT_EQ(PdfPages(queued), PdfPages("monday.pdf"));
}

// tav-report --pdf names the day and the program in its PDF as File > Print does.
TEST_F(DayPrintJob, TavReportsPdfCarriesTheSameTitleAndCreator) {
    std::array<CMeal, NUM_MEALS> meals{};
    meals[BREAKFAST] = Entries(3);
    const auto bytes = WriteDayBytes(meals);
    ASSERT_TRUE(bytes.has_value());
    // A directory left by an earlier run makes mkdir return false, which does no harm, so the
    // result is not checked.
    QDir().mkdir(QStringLiteral("days"));
    testfiles::WriteFile("days/tuesday.lpk", *bytes);
    Open(meals);
    // The directory differs from the relative one given to the report program; only the file name
    // may reach the title.
    days.ActiveDoc()->SetPathName("/days/tuesday.lpk");
    Print("window.pdf");

    QProcess report;
    report.start(TAV_REPORT_EXE, {"--pdf", "report.pdf", "days/tuesday.lpk"});
    // False after 60 seconds or when the program did not start; the exit code means something only
    // once it has finished.
    ASSERT_TRUE(report.waitForFinished(60000));
    ASSERT_EQ(report.exitCode(), 0) << report.readAllStandardError().toStdString();
    for (const QString& field : {QStringLiteral("Title"), QStringLiteral("Creator")}) {
        SCOPED_TRACE(field.toStdString());
        EXPECT_EQ(PdfInfo("report.pdf", field), PdfInfo("window.pdf", field));
    }
    // The loop would also pass if both files lacked a field or shared a wrong one, so the values
    // themselves are checked too.
    EXPECT_EQ(PdfInfo("report.pdf", "Title"), "tuesday.lpk");
    EXPECT_EQ(PdfInfo("report.pdf", "Creator"), kCreator);
}

TEST_F(DayPrintJob, ACancelledJobSendsNothingToThePrinterAndTheNextJobSendsTheWholeDay) {
    OpenMonday();
    Print("reference.pdf");
    const int pages = PdfPages("reference.pdf");
    // With three pages or more, a cancel on page 2 comes after output has begun and before the day
    // is complete.
    ASSERT_GE(pages, 3);

    CCancellingView::cancelOnPage = 2;
    CCancellingView::cancelled = false;
    Print(QString());
    // These members are static and outlive the job: left at 2, the setting would cancel the next
    // job as well.
    CCancellingView::cancelOnPage = 0;
    EXPECT_TRUE(CCancellingView::cancelled);
    EXPECT_EQ(spooler.offered, 0);

    Print(QString());
    ASSERT_EQ(spooler.jobs.size(), 1u);
    const QString whole = Saved(spooler.jobs[0], "whole.pdf");
    EXPECT_EQ(PdfPages(whole), pages);
    EXPECT_TRUE(PageText(whole, pages).endsWith(CAUTION));
}

TEST_F(DayPrintJob, AQueueThatRefusesTheJobIsSaid) {
    struct Case {
        const char* name;
        std::string reason;
        QString message;
    };
    // A reason from the queue is shown word for word; an empty one is replaced by a general
    // message.
    const Case cases[] = {
        {"the service's reason", "Destination \"pdf\" is not accepting jobs.",
         "Destination \"pdf\" is not accepting jobs."},
        {"no reason", "", "Failed to start print job."},
    };
    OpenMonday();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spooler.refuseWith = c.reason;
        // Both cases share one list of messages, so each case checks that it grew by exactly one.
        const size_t before = ui.MessageTexts().size();
        // An empty file name turns off printing to a file, which sends the job to the queue.
        app.GetPrinter().setOutputFileName(QString());
        // Both answers are scripted before the trigger, since the dialog and the message come up
        // while the command runs.
        ui.AnswerPrint(true).AnswerMessageBox(MsgResult::Ok);
        days.Frame()->GetCommandAction(ID_FILE_PRINT)->trigger();
        ASSERT_EQ(ui.MessageTexts().size(), before + 1);
        EXPECT_EQ(ui.MessageTexts().back(), c.message);
    }
    EXPECT_TRUE(spooler.jobs.empty());
}

TEST_F(DayPrintJob, ThePrinterAndPageOfPrintSetupAreThoseOfTheNextJobs) {
    OpenMonday();
    ui.AnswerPrintSetupChoosing([](QPrinter& printer) {
        // The file name is part of the setup, so the jobs below can run without naming a file
        // themselves.
        printer.setOutputFileName(QStringLiteral("setup.pdf"));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Landscape);
    });
    days.Frame()->GetCommandAction(ID_FILE_PRINT_SETUP)->trigger();

    // The second job shows that the first did not put the printer back to its earlier settings.
    for (const char* job : {"first", "second"}) {
        SCOPED_TRACE(job);
        // Otherwise the first job's file could pass for the second's.
        QFile::remove("setup.pdf");
        ui.AnswerPrint(true);
        days.Frame()->GetCommandAction(ID_FILE_PRINT)->trigger();
        // Letter is 8.5 by 11 inches, 612 by 792 points at 72 to the inch; landscape swaps the
        // two.
        EXPECT_TRUE(PdfInfo("setup.pdf", "Page size").startsWith("792 x 612 pts (letter)"))
            << PdfInfo("setup.pdf", "Page size").toStdString();
    }
}

} // namespace
