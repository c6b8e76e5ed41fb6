/*
 * Runs the nutrient chart command through the command router, as the menu would, and checks the
 * dialog it opens and what printing from it produces. Answers to modal dialogs are queued in
 * FakeModalUi before RouteCommand, since the dialog, the print dialog and message boxes all come
 * up inside that one call. The application's printer is a single object whose settings last beyond
 * a test, so each test that prints sets its output first. Output is checked in a PDF file or in
 * the job that reaches the fake spooler.
 */
#include "tests/support/FakeModalUi.h"
#include "tests/support/FakePrintSpooler.h"
#include "tests/support/PdfInfo.h"
#include "tests/view/DayWindows.h"

#include "charts/MealChartDlg.h"
#include "framework/CommandRouter.h"
#include "framework/GraphControl.h"
#include "framework/core/CommandIds.h"
#include "framework/core/Profile.h"
#include "res/ResourceIds.h"

#include <QComboBox>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A food number; the first test relies on this food having some fat.
constexpr std::uint16_t SALMON = 53;

TEST(NutrientChartCommandTest, ShowsTheActiveDaysMealsAndChangesNothing) {
    ASSERT_TRUE(DeleteProfileKey("Chartivo", "Nutrient"));
    FakeModalUi ui;
    DayWindows windows;
    std::array<CMeal, NUM_MEALS> meals;
    meals[2] = {{SALMON, 200}};
    // A second, empty day is open too, so a chart command that took the wrong window would have
    // another day to pick.
    windows.Open();
    CTavView& view = windows.Open(meals);
    const CNutrients lunch = view.MealTotal(2);
    // With a lunch total of zero, the comparison at the end would prove little.
    ASSERT_GT(lunch[NUT_TOTAL_FAT], 0);

    ui.AnswerDialog([&](QDialog& d) {
        EXPECT_EQ(d.parentWidget(), nullptr);
        // The cast is unchecked; the class name compared after the command confirms the type.
        auto& dlg = static_cast<CMealChartDlg&>(d);
        dlg.show();
        auto* list = dlg.findChild<QComboBox*>(QStringLiteral("nutrientCombo"));
        EXPECT_EQ(list->currentText(), "Total fat");
        // Choosing another nutrient and accepting the dialog must leave the day's document and
        // totals alone.
        list->setCurrentIndex(NUT_WEIGHT);
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(RouteCommand(ID_VIEW_NUTRIENT_CHART));
    // An ASSERT, because the next lines index the first call.
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls()[0].className, "CMealChartDlg");
    EXPECT_EQ(ui.Calls()[0].title, "Chartivo");
    EXPECT_FALSE(windows.Doc(1).IsModified());
    EXPECT_EQ(view.MealTotal(2), lunch);
}

TEST(NutrientChartCommandTest, PrintsTheChartToTheApplicationsPrinter) {
    FakeModalUi ui;
    DayWindows windows;
    std::array<CMeal, NUM_MEALS> meals;
    meals[0] = {{SALMON, 100}};
    meals[4] = {{SALMON, 300}};
    windows.Open(meals);
    // Taken by reference: the command prints with this same object, so what is set here takes
    // effect there.
    QPrinter& printer = CWinApp::Instance()->GetPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("chart.pdf"));

    // This runs while RouteCommand waits on the dialog. Print works without OK, so the dialog can
    // then be dismissed as rejected.
    ui.AnswerDialog([&](QDialog& d) {
        d.show();
        d.findChild<QPushButton*>(QStringLiteral("printButton"))->click();
        return int(QDialog::Rejected);
    });
    ui.AnswerPrint(true);
    EXPECT_TRUE(RouteCommand(ID_VIEW_NUTRIENT_CHART));
    // The print dialog opens from within the chart dialog, so Dialog is recorded first.
    EXPECT_EQ(ui.CallKinds(), std::vector({FakeModalUi::Kind::Dialog, FakeModalUi::Kind::Print}));
    QFile pdf(QStringLiteral("chart.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The line end after /Page keeps the page tree's "/Type /Pages" out of the count, so the sum
    // is the number of pages.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
    // As a printed day does, the chart names the program that made it.
    EXPECT_EQ(PdfInfo("chart.pdf", "Creator"), "Calvorin Lipomark " TAV_PROJECT_VERSION);
}

// A chart that cannot be printed is never silent: a printer that will not start says so,
// a file that cannot be written says why with the save message, a queue that refuses the
// job gives its reason; no file is left behind.
TEST(NutrientChartCommandTest, APrintThatFailsIsSaid) {
    struct Case {
        const char* name;
        QString target; // empty: the printer's queue
        bool busy;      // another painter holds the printer
        QString message;
    };
    const Case cases[] = {
        {"a printer that will not start", QStringLiteral("busy.pdf"), true,
         QStringLiteral("Failed to start print job.")},
        {"a folder that does not exist", QStringLiteral("no-such-folder/chart.pdf"), false,
         QStringLiteral("no-such-folder/chart.pdf\nCannot find this file.\nPlease verify that the "
                        "correct path and file name are given.")},
        {"a full disk", QStringLiteral("/dev/full"), false,
         QStringLiteral("Destination disk drive is full.")},
        {"a queue that refuses the job", QString(), false,
         QStringLiteral("Destination \"pdf\" is not accepting jobs.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // /dev/full, which fails every write for lack of space, does not exist on every platform;
        // the case is passed over there.
        if (c.target == "/dev/full" && !QFile::exists(c.target))
            continue;
        // Fresh fakes for each case, so the messages and jobs compared below come from this case
        // alone.
        FakeModalUi ui;
        FakePrintSpooler spooler;
        // Set for every case but felt only by the one with an empty target, the only one that goes
        // to the queue.
        spooler.refuseWith = "Destination \"pdf\" is not accepting jobs.";
        DayWindows windows;
        windows.Open();
        QPrinter& printer = CWinApp::Instance()->GetPrinter();
        // Set explicitly because /dev/full has no pdf suffix from which Qt could tell the format.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(c.target);

        ui.AnswerDialog([&](QDialog& d) {
            d.show();
            // A printer can serve one painter at a time. In the busy case this one holds it during
            // the click, so the chart's own painter cannot begin; it must end before the next case
            // uses the printer.
            QPainter other;
            if (c.busy)
                other.begin(&printer);
            d.findChild<QPushButton*>(QStringLiteral("printButton"))->click();
            other.end();
            return int(QDialog::Rejected);
        });
        // The user agrees to print, so the failure comes afterwards, from the job itself.
        ui.AnswerPrint(true);
        ui.AnswerMessageBox(MsgResult::Ok);
        EXPECT_TRUE(RouteCommand(ID_VIEW_NUTRIENT_CHART));
        // Comparing the whole list also rules out a second message for the same failure.
        EXPECT_EQ(ui.MessageTexts(), std::vector<QString>{c.message});
        EXPECT_FALSE(QFile::exists(QStringLiteral("chart.pdf")));
        EXPECT_TRUE(spooler.jobs.empty());
    }
}

TEST(NutrientChartCommandTest, TheChartGoesToThePrintersQueueNamedAfterItsTitle) {
    FakeModalUi ui;
    FakePrintSpooler spooler;
    DayWindows windows;
    windows.Open();
    QPrinter& printer = CWinApp::Instance()->GetPrinter();
    // An empty file name turns off printing to a file, so the job goes to the spooler.
    printer.setOutputFileName(QString());

    ui.AnswerDialog([&](QDialog& d) {
        d.show();
        d.findChild<QPushButton*>(QStringLiteral("printButton"))->click();
        return int(QDialog::Rejected);
    });
    ui.AnswerPrint(true);
    EXPECT_TRUE(RouteCommand(ID_VIEW_NUTRIENT_CHART));
    // Exactly one job, and an ASSERT because the lines below index it.
    ASSERT_EQ(spooler.jobs.size(), 1u);
    EXPECT_EQ(spooler.jobs[0].job.title, "Total fat Percentage from Each Meal");
    // Copies the job's bytes into a QByteArray, for the same header and page count checks as on a
    // PDF file.
    const QByteArray bytes(reinterpret_cast<const char*>(spooler.jobs[0].pdf.data()),
                           qsizetype(spooler.jobs[0].pdf.size()));
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
}

// The printer and page chosen in Print Setup are those the chart prints on.
TEST(NutrientChartCommandTest, TheChartPrintsOnThePrinterAndPageOfPrintSetup) {
    FakeModalUi ui;
    DayWindows windows;
    windows.Open();
    ui.AnswerPrintSetupChoosing([](QPrinter& printer) {
        printer.setOutputFileName(QStringLiteral("setup.pdf"));
        // Letter is 8.5 by 11 inches, or 612 by 792 points at 72 to the inch; landscape swaps the
        // two.
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Landscape);
    });
    EXPECT_TRUE(RouteCommand(ID_FILE_PRINT_SETUP));

    ui.AnswerDialog([&](QDialog& d) {
        d.show();
        d.findChild<QPushButton*>(QStringLiteral("printButton"))->click();
        return int(QDialog::Rejected);
    });
    ui.AnswerPrint(true);
    // Nothing touches the printer between the two commands, so the file name and page can only
    // come from the setup.
    EXPECT_TRUE(RouteCommand(ID_VIEW_NUTRIENT_CHART));
    QFile pdf(QStringLiteral("setup.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A landscape Letter page is 792 by 612 points.
    EXPECT_TRUE(pdf.readAll().contains("/MediaBox [0 0 792.000000 612.000000]"));
}

} // namespace
