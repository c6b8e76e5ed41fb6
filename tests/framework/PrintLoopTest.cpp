// The layer's print loop: the order of the view's printing hooks, a job without a fixed
// page count, the cancel dialog and a cancelled job; where a job's pages go (a printer's
// queue or a PDF file) and only when it ended well.

#include "tests/support/FakeModalUi.h"
#include "tests/support/FakePrintSpooler.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/TestFiles.h"

#include "framework/PrintInfo.h"
#include "framework/PrintLoop.h"
#include "framework/View.h"
#include "framework/core/Document.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

using testfiles::ReadFile;
using testfiles::WriteFile;

// The visible cancel dialog of a running job, or null.
QWidget* PrintingDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == PRINTING_DIALOG_NAME && w->isVisible())
            return w;
    return nullptr;
}

// A view that records each hook it is called with and ends its job after a number of
// pages, or never ends it itself and leaves that to the layer's own OnPrepareDC.
class CRecordingView : public CView {
public:
    std::vector<std::string> calls;
    int pagesWanted = 0; // 0: the layer's OnPrepareDC decides
    unsigned cancelOnPage = 0;
    // A printer to start a second job on from the first page, as Ctrl+P pressed again.
    QPrinter* printAgainOn = nullptr;
    bool dialogShownWhilePrinting = true;
    QRect firstDrawRect;

    bool OnPreparePrinting(CPrintInfo* pInfo) override {
        calls.push_back("PreparePrinting");
        return CView::OnPreparePrinting(pInfo);
    }
    void OnBeginPrinting(QPainter*, CPrintInfo*) override { calls.push_back("BeginPrinting"); }
    void OnPrepareDC(QPainter* pDC, CPrintInfo* pInfo) override {
        calls.push_back("PrepareDC " + std::to_string(pInfo->m_nCurPage));
        if (pagesWanted == 0)
            CView::OnPrepareDC(pDC, pInfo);
        else if (int(pInfo->m_nCurPage) > pagesWanted)
            pInfo->m_bContinuePrinting = false;
    }
    void OnPrint(QPainter* pDC, CPrintInfo* pInfo) override {
        calls.push_back("Print " + std::to_string(pInfo->m_nCurPage));
        if (pInfo->m_nCurPage == 1)
            firstDrawRect = pInfo->m_rectDraw;
        QWidget* dialog = PrintingDialog();
        dialogShownWhilePrinting = dialogShownWhilePrinting && dialog;
        if (dialog && pInfo->m_nCurPage == cancelOnPage)
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        if (printAgainOn && pInfo->m_nCurPage == 1)
            RunPrintJob(*this, *printAgainOn);
        CView::OnPrint(pDC, pInfo);
    }
    void OnDraw(QPainter* pDC) override {
        calls.push_back("Draw");
        pDC->drawText(100, 100, QStringLiteral("page"));
    }
    void OnEndPrinting(QPainter*, CPrintInfo*) override { calls.push_back("EndPrinting"); }
};

// The pages a spooler took, as a file pdfinfo can read.
QString Saved(const FakePrintSpooler::Job& job, const QString& path) {
    WriteFile(path.toStdString(), job.pdf);
    return path;
}

// A document with a title, as one opened from its file has.
class CTitledDocument : public CDocument {
public:
    explicit CTitledDocument(const std::string& path) { SetPathName(path); }
    FileResult OnOpenDocument(const std::string&) override { return {}; }
    FileResult OnSaveDocument(const std::string&) override { return {}; }
};

// While it lives, a resource of the process is held to a limit, put back afterwards.
class CResourceLimit {
public:
    CResourceLimit(int resource, rlim_t limit) : m_nResource(resource) {
        getrlimit(resource, &m_old);
        rlimit held = m_old;
        held.rlim_cur = limit;
        m_bHeld = setrlimit(resource, &held) == 0;
    }
    ~CResourceLimit() { setrlimit(m_nResource, &m_old); }
    bool Held() const { return m_bHeld; }

private:
    int m_nResource;
    rlimit m_old{};
    bool m_bHeld = false;
};

using Calls = std::vector<std::string>;

TEST(PrintLoop, CallsTheHooksInOrderPageByPageUntilTheViewEndsTheJob) {
    struct Case {
        const char* name;
        bool dialogOk;
        int pagesWanted;
        Calls calls;
        int pdfPages; // -1: no file
    };
    const Case cases[] = {
        {"the print dialog cancelled", false, 3, {"PreparePrinting"}, -1},
        {"three pages",
         true,
         3,
         {"PreparePrinting", "BeginPrinting", "PrepareDC 1", "Print 1", "Draw", "PrepareDC 2",
          "Print 2", "Draw", "PrepareDC 3", "Print 3", "Draw", "PrepareDC 4", "EndPrinting"},
         3},
        {"no page count: the layer's own OnPrepareDC prints one page",
         true,
         0,
         {"PreparePrinting", "BeginPrinting", "PrepareDC 1", "Print 1", "Draw", "PrepareDC 2",
          "EndPrinting"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QStringLiteral("job.pdf");
        QFile::remove(path);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(path);
        FakeModalUi ui;
        ui.AnswerPrint(c.dialogOk);
        CRecordingView view;
        view.pagesWanted = c.pagesWanted;

        RunPrintJob(view, printer);

        EXPECT_EQ(view.calls, c.calls);
        EXPECT_EQ(ui.CallKinds(), std::vector{FakeModalUi::Kind::Print});
        EXPECT_TRUE(view.dialogShownWhilePrinting);
        EXPECT_EQ(PrintingDialog(), nullptr);
        EXPECT_EQ(QFile::exists(path) ? PdfPages(path) : -1, c.pdfPages);
        if (c.dialogOk) {
            EXPECT_EQ(view.firstDrawRect, QRect(0, 0, printer.width(), printer.height()));
        }
    }
}

TEST(PrintLoop, CancelEndsTheJobBeforeTheNextPageAndTheNextJobRunsWhole) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(QStringLiteral("cancelled.pdf"));
    FakeModalUi ui;
    ui.AnswerPrint(true).AnswerPrint(true);
    CRecordingView view;
    view.pagesWanted = 3;
    view.cancelOnPage = 2;

    RunPrintJob(view, printer);
    EXPECT_EQ(view.calls, (Calls{"PreparePrinting", "BeginPrinting", "PrepareDC 1", "Print 1",
                                 "Draw", "PrepareDC 2", "Print 2", "Draw", "EndPrinting"}));
    EXPECT_EQ(PrintingDialog(), nullptr);
    EXPECT_FALSE(QFile::exists(QStringLiteral("cancelled.pdf")));

    view.calls.clear();
    view.cancelOnPage = 0;
    printer.setOutputFileName(QStringLiteral("again.pdf"));
    RunPrintJob(view, printer);
    EXPECT_EQ(view.calls.back(), "EndPrinting");
    EXPECT_EQ(PdfPages(QStringLiteral("again.pdf")), 3);
}

TEST(PrintLoop, ASecondJobDoesNotStartWhileOneRuns) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(QStringLiteral("first.pdf"));
    QPrinter other(QPrinter::HighResolution);
    other.setOutputFileName(QStringLiteral("second.pdf"));
    FakeModalUi ui;
    ui.AnswerPrint(true);
    CRecordingView view;
    view.pagesWanted = 1;
    view.printAgainOn = &other;

    RunPrintJob(view, printer);

    EXPECT_EQ(view.calls, (Calls{"PreparePrinting", "BeginPrinting", "PrepareDC 1", "Print 1",
                                 "Draw", "PrepareDC 2", "EndPrinting"}));
    EXPECT_FALSE(QFile::exists(QStringLiteral("second.pdf")));
}

TEST(PrintLoop, APrinterThatCannotBeOpenedIsReportedAndBeginsNoJob) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(QStringLiteral("job.pdf"));
    FakeModalUi ui;
    ui.AnswerPrint(true).AnswerMessageBox(MsgResult::Ok);
    CRecordingView view;
    view.pagesWanted = 1;

    // Another painter holds the printer, so the job cannot open it.
    QPainter other(&printer);
    RunPrintJob(view, printer);
    other.end();

    EXPECT_EQ(view.calls, Calls{"PreparePrinting"});
    EXPECT_EQ(ui.MessageTexts(),
              std::vector<QString>{QStringLiteral("Failed to start print job.")});
    EXPECT_EQ(printer.outputFileName(), QStringLiteral("job.pdf"));
}

// A job into a PDF file writes it only when the job ended well, as a saved document is
// written: a new file beside the old one that replaces it whole. What failed is said with
// the save messages.
TEST(PrintLoop, AJobReachesItsFileOnlyWhenItEndedWell) {
    struct Case {
        const char* name;
        std::string target;
        unsigned cancelOnPage;
        std::vector<QString> messages;
        int pdfPages; // -1: the old file stays as it was
    };
    const Case cases[] = {
        {"a whole job replaces the old file", "old.pdf", 0, {}, 3},
        {"a cancelled job leaves the old file whole", "old.pdf", 2, {}, -1},
        {"a folder that does not exist",
         "no-such-folder/job.pdf",
         0,
         {QStringLiteral("no-such-folder/job.pdf\nCannot find this file.\nPlease verify that "
                         "the correct path and file name are given.")},
         -1},
        {"a full disk", "/dev/full", 0, {QStringLiteral("Destination disk drive is full.")}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string old = "%PDF an old printout";
        if (c.target == "old.pdf")
            WriteFile(c.target, old);
        if (c.target == "/dev/full" && !std::filesystem::exists(c.target))
            continue;
        const QString target = QString::fromStdString(c.target);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(target);
        FakeModalUi ui;
        ui.AnswerPrint(true);
        for (size_t i = 0; i < c.messages.size(); ++i)
            ui.AnswerMessageBox(MsgResult::Ok);
        CRecordingView view;
        view.pagesWanted = 3;
        view.cancelOnPage = c.cancelOnPage;

        RunPrintJob(view, printer);

        EXPECT_EQ(view.calls.back(), "EndPrinting");
        EXPECT_EQ(ui.MessageTexts(), c.messages);
        if (c.pdfPages >= 0) {
            EXPECT_EQ(PdfPages(target), c.pdfPages);
        } else if (c.target == "old.pdf") {
            EXPECT_EQ(ReadFile(c.target), old);
        }
        EXPECT_FALSE(QFile::exists(QStringLiteral("no-such-folder")));
        // The printer goes on printing into the file chosen for it.
        EXPECT_EQ(printer.outputFileName(), target);
        std::filesystem::remove("old.pdf");
    }
}

// Pages that did not all reach memory (here a limit on the size of files cuts them short)
// never reach the file: the job ends with the save message and the old file stays whole.
TEST(PrintLoop, PagesCutShortInMemoryLeaveTheOldFileWhole) {
    const std::string old = "%PDF an old printout";
    WriteFile("old.pdf", old);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(QStringLiteral("old.pdf"));
    FakeModalUi ui;
    ui.AnswerPrint(true).AnswerMessageBox(MsgResult::Ok);
    CRecordingView view;
    view.pagesWanted = 3;

    std::signal(SIGXFSZ, SIG_IGN);
    {
        const CResourceLimit small(RLIMIT_FSIZE, 2000);
        ASSERT_TRUE(small.Held());
        RunPrintJob(view, printer);
    }

    EXPECT_EQ(view.calls.back(), "EndPrinting");
    EXPECT_EQ(ui.MessageTexts(), std::vector<QString>{QStringLiteral(
                                     "An unexpected error occured while writing old.pdf.")});
    EXPECT_EQ(ReadFile("old.pdf"), old);
}

// A job for a printer's queue goes to the print service once it ended well, named after the
// view's document; a cancelled one sends nothing; a refusal is said.
TEST(PrintLoop, AJobGoesToThePrintersQueueNamedAfterItsDocumentOnlyWhenItEndedWell) {
    struct Case {
        const char* name;
        unsigned cancelOnPage;
        std::optional<std::string> refuseWith;
        std::vector<QString> messages;
        int jobs;
    };
    const Case cases[] = {
        {"a whole job", 0, std::nullopt, {}, 1},
        {"a cancelled job", 2, std::nullopt, {}, 0},
        {"a queue that refuses with its reason",
         0,
         "The printer or class is not shared.",
         {QStringLiteral("The printer or class is not shared.")},
         0},
        {"a queue that refuses without a reason",
         0,
         "",
         {QStringLiteral("Failed to start print job.")},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a file to print into, a printer prints to its queue.
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A5));
        FakeModalUi ui;
        ui.AnswerPrint(true);
        for (size_t i = 0; i < c.messages.size(); ++i)
            ui.AnswerMessageBox(MsgResult::Ok);
        FakePrintSpooler spooler;
        spooler.refuseWith = c.refuseWith;
        CTitledDocument doc("/days/monday.lpk");
        CRecordingView view;
        view.SetDocument(&doc);
        view.pagesWanted = 3;
        view.cancelOnPage = c.cancelOnPage;

        RunPrintJob(view, printer);

        EXPECT_EQ(view.calls.back(), "EndPrinting");
        EXPECT_EQ(ui.MessageTexts(), c.messages);
        EXPECT_EQ(spooler.offered, c.cancelOnPage ? 0 : 1);
        ASSERT_EQ(int(spooler.jobs.size()), c.jobs);
        if (c.jobs == 1) {
            const FakePrintSpooler::Job& job = spooler.jobs[0];
            EXPECT_EQ(job.job.printer, printer.printerName().toStdString());
            EXPECT_EQ(job.job.title, "monday.lpk");
            const auto option = [&job](const std::string& name) {
                for (const auto& [n, v] : job.job.options)
                    if (n == name)
                        return v;
                return std::string("(none)");
            };
            EXPECT_EQ(option("media"), "A5");
            EXPECT_EQ(option("sides"), "one-sided");
            const QString pdf = Saved(job, QStringLiteral("queued.pdf"));
            EXPECT_EQ(PdfPages(pdf), 3);
            EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("monday.lpk"));
        }
        EXPECT_TRUE(printer.outputFileName().isEmpty());
    }
}

} // namespace
