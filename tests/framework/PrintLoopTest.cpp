// The layer's print loop: the order of the view's printing hooks, a job without a fixed
// page count, the cancel dialog and a cancelled job.

#include "tests/support/FakeModalUi.h"

#include "framework/PrintInfo.h"
#include "framework/PrintLoop.h"
#include "framework/View.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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

int PdfPages(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    pdfinfo.waitForFinished();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(pdfinfo.readAllStandardOutput());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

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
    printer.setOutputFileName(QStringLiteral("no-such-folder/job.pdf"));
    FakeModalUi ui;
    ui.AnswerPrint(true).AnswerMessageBox(MsgResult::Ok);
    CRecordingView view;
    view.pagesWanted = 1;

    RunPrintJob(view, printer);

    EXPECT_EQ(view.calls, Calls{"PreparePrinting"});
    EXPECT_EQ(ui.MessageTexts(),
              std::vector<QString>{QStringLiteral("Failed to start print job.")});
}

} // namespace
