// The day's printed nutrient analysis: the view's printing hooks and the printer font.

#include "view/TavView.h"

#include "framework/ModalUi.h"
#include "framework/PrintInfo.h"
#include "framework/WinApp.h"
#include "model/TavDoc.h"
#include "report/PrintedAnalysisPainter.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"
#include "view/ProgramState.h"
#include "view/WaitCursor.h"

#include <QFontInfo>
#include <QPainter>
#include <QPrinter>

#include <cmath>
#include <optional>

namespace {

int MulDiv(int value, int numerator, int denominator) {
    return int(std::lround(double(value) * numerator / denominator));
}

} // namespace

const QFont& CTavView::PrintFont() {
    return theProgramState.g_lfPrint;
}

bool CTavView::OnPreparePrinting(CPrintInfo* pInfo) {
    // Every job starts at the first meal, also after a cancelled one.
    theProgramState.g_printPosition = {};
    return DoPreparePrinting(pInfo);
}

void CTavView::OnBeginPrinting(QPainter* pDC, CPrintInfo*) {
    // Measured before the job's own font is set, so from the printer's default font.
    m_printMetrics = MeasurePrintMetrics(*pDC->device());
    if (theProgramState.g_bFirstPrintJob && !theProgramState.g_bPrintFontChosen)
        theProgramState.g_lfPrint = DefaultPrintFont(m_printMetrics.lineH);
    theProgramState.g_bFirstPrintJob = false;
    if (m_pDayDoc)
        m_printDay = MakePrintedDay(m_pDayDoc->Meals(), Totals(), GetDocument()->GetTitle());
    // One canvas for the whole job: the texts every page repeats are laid out only once.
    m_printCanvas = std::make_unique<CPainterPrintCanvas>(*pDC, theProgramState.g_lfPrint);
}

void CTavView::OnPrepareDC(QPainter*, CPrintInfo* pInfo) {
    // The page after the one with the day total is not printed. The base is not asked:
    // it would end the job after one page.
    if (!m_printDay || theProgramState.g_printPosition.dayPrinted)
        pInfo->m_bContinuePrinting = false;
}

void CTavView::OnPrint(QPainter* pDC, CPrintInfo* pInfo) {
    if (pInfo->m_nCurPage == 1)
        m_oldPrintFont = pDC->font();
    pDC->setFont(theProgramState.g_lfPrint);
    const QPaintDevice& device = *pDC->device();
    m_printPage = MakePageGeometry(pInfo->m_rectDraw.width(), pInfo->m_rectDraw.height(),
                                   device.logicalDpiX(), device.logicalDpiY(), m_printMetrics);
    m_nPrintBodyTop =
        PrintPageHeader(*m_printCanvas, m_printPage, m_printMetrics, m_printDay->title);
    OnDraw(pDC);
}

void CTavView::OnDraw(QPainter* pDC) {
    // The screen is painted by paintEvent; only a printer's page is drawn here.
    if (!m_pDayDoc || !m_printDay || !m_printCanvas ||
        pDC->device()->devType() != QInternal::Printer)
        return;
    PrintPageBody(*m_printCanvas, m_printPage, m_printMetrics, *m_printDay, m_nPrintBodyTop,
                  theProgramState.g_printPosition);
}

void CTavView::OnEndPrinting(QPainter* pDC, CPrintInfo*) {
    pDC->setFont(m_oldPrintFont);
    m_printCanvas.reset();
    m_printDay.reset();
}

void CTavView::OnChoosePrinterFont() {
    CWinApp* app = CWinApp::Instance();
    std::optional<CWaitCursor> wait(std::in_place);
    QPrinter* printer = app ? app->GetPrinterDeviceDefaults() : nullptr;
    wait.reset();
    if (!printer) {
        ModalUi().MessageBox(this, res::LoadQString(IDP_NO_PRINTER_DEFAULTS), MsgIcon::None,
                             MsgButtons::Ok);
        return;
    }
    const std::optional<CWinApp::PrinterResolution> resolution =
        app->GetPrinterResolution(*printer);
    if (!resolution) {
        ModalUi().MessageBox(this, res::LoadQString(IDP_NO_PRINTER_DC), MsgIcon::None,
                             MsgButtons::Ok);
        return;
    }
    // The dialog offers no initial font and sizes fonts for the screen.
    const std::optional<QFont> chosen = ModalUi().ChooseFont(this, QFont());
    if (!chosen)
        return;
    // The chosen height in screen pixels becomes the same height on paper in printer
    // device units. A font's width is its stretch, a share of its normal width that holds
    // on every device, so it stays as chosen.
    QFont font = *chosen;
    font.setPixelSize(MulDiv(QFontInfo(*chosen).pixelSize(), resolution->y, logicalDpiY()));
    theProgramState.g_lfPrint = font;
    theProgramState.g_bPrintFontChosen = true;
}
