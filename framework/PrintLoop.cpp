#include "framework/PrintLoop.h"

#include "framework/LayerQStrings.h"
#include "framework/ModalUi.h"
#include "framework/PrintInfo.h"
#include "framework/PrintJob.h"
#include "framework/View.h"
#include "framework/core/Document.h"
#include "framework/core/StringIds.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>

namespace {

bool g_bPrinting = false;

// The dialog that stands while a job's pages go out: which page, and Cancel.
class CPrintingDialog : public QDialog {
public:
    CPrintingDialog(QWidget* owner, QString document)
        : QDialog(owner), m_strDocument(std::move(document)) {
        setObjectName(PRINTING_DIALOG_NAME);
        setWindowTitle(framework::LoadQString(IDS_APP_TITLE));
        auto* layout = new QVBoxLayout(this);
        m_pText = new QLabel(this);
        layout->addWidget(m_pText);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::rejected, this, [this] { m_bCancelled = true; });
    }

    void ShowPage(unsigned nPage) {
        m_pText->setText(framework::LoadQString(IDS_PRINTING_PAGE).arg(m_strDocument).arg(nPage));
    }
    bool Cancelled() const { return m_bCancelled; }

protected:
    // Escape and closing the window cancel as the button does.
    void reject() override { m_bCancelled = true; }

private:
    QString m_strDocument;
    QLabel* m_pText;
    bool m_bCancelled = false;
};

QString DocumentTitle(const CView& view) {
    const CDocument* doc = view.GetDocument();
    return doc ? QString::fromStdString(doc->GetTitle()) : QString();
}

} // namespace

void RunPrintJob(CView& view, QPrinter& printer) {
    if (g_bPrinting)
        return;
    g_bPrinting = true;
    struct Guard {
        ~Guard() { g_bPrinting = false; }
    } guard;

    CPrintInfo info;
    info.m_pPrinter = &printer;
    if (!view.OnPreparePrinting(&info))
        return;

    const QString title = DocumentTitle(view);
    CPrintJob job(printer, title);
    QPainter painter;
    if (!job.Begin(painter)) {
        ModalUi().MessageBox(&view, framework::LoadQString(IDP_FAILED_TO_START_PRINT),
                             MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    CPrintingDialog dialog(view.window(), title);
    // Modeless, but the windows under it take no input while the pages go out.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();

    view.OnBeginPrinting(&painter, &info);
    bool bBroken = false;
    for (info.m_nCurPage = 1;; ++info.m_nCurPage) {
        dialog.ShowPage(info.m_nCurPage);
        // Lets the dialog show and take a click on Cancel between pages.
        QCoreApplication::processEvents();
        if (dialog.Cancelled())
            break;
        view.OnPrepareDC(&painter, &info);
        if (!info.m_bContinuePrinting)
            break;
        if (info.m_nCurPage > 1 && !printer.newPage()) {
            bBroken = true;
            break;
        }
        info.m_rectDraw = QRect(0, 0, printer.width(), printer.height());
        view.OnPrint(&painter, &info);
    }
    view.OnEndPrinting(&painter, &info);
    painter.end();
    dialog.hide();
    // A cancelled job is given up: none of its pages reach the printer or the file; nor do
    // those of a job that could not go on.
    if (bBroken)
        ModalUi().MessageBox(&view, framework::LoadQString(IDP_FAILED_TO_START_PRINT),
                             MsgIcon::Exclamation, MsgButtons::Ok);
    else if (!dialog.Cancelled())
        job.Finish(&view);
}
