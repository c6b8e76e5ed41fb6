// The day's printed nutrient analysis: the job of a day window's printing hooks, and the
// printer font.
#include "view/DayPrintJob.h"

#include "framework/ModalUi.h"
#include "framework/PrintInfo.h"
#include "framework/WinApp.h"
#include "report/PrintedAnalysisPainter.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"
#include "view/ProgramState.h"
#include "view/WaitCursor.h"

#include <QFontInfo>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include <cmath>
#include <optional>

namespace {

int MulDiv(int value, int numerator, int denominator) {
    return int(std::lround(double(value) * numerator / denominator));
}

} // namespace

const QFont& CDayPrintJob::PrintFont() {
    return theProgramState.g_lfPrint;
}

void CDayPrintJob::Prepare() {
    theProgramState.g_printPosition = {};
}

void CDayPrintJob::Begin(QPainter& dc, std::optional<PrintedDay> day) {
    // Measured before the job's own font is set, so from the printer's default font.
    m_metrics = MeasurePrintMetrics(*dc.device());
    if (theProgramState.g_bFirstPrintJob && !theProgramState.g_bPrintFontChosen)
        theProgramState.g_lfPrint = DefaultPrintFont(m_metrics.lineH);
    theProgramState.g_bFirstPrintJob = false;
    m_day = std::move(day);
    // One canvas for the whole job: the texts every page repeats are laid out only once.
    m_canvas = std::make_unique<CPainterPrintCanvas>(dc, theProgramState.g_lfPrint);
}

bool CDayPrintJob::HasPage() const {
    return m_day && !theProgramState.g_printPosition.dayPrinted;
}

void CDayPrintJob::BeginPage(QPainter& dc, const CPrintInfo& info) {
    if (info.m_nCurPage == 1)
        m_oldFont = dc.font();
    dc.setFont(theProgramState.g_lfPrint);
    const QPaintDevice& device = *dc.device();
    m_page = MakePageGeometry(info.m_rectDraw.width(), info.m_rectDraw.height(),
                              device.logicalDpiX(), device.logicalDpiY(), m_metrics);
    m_nBodyTop = PrintPageHeader(*m_canvas, m_page, m_metrics, m_day->title);
}

void CDayPrintJob::PrintBody() {
    if (!m_day || !m_canvas)
        return;
    PrintPageBody(*m_canvas, m_page, m_metrics, *m_day, m_nBodyTop,
                  theProgramState.g_printPosition);
}

void CDayPrintJob::End(QPainter& dc) {
    dc.setFont(m_oldFont);
    m_canvas.reset();
    m_day.reset();
}

void CDayPrintJob::ChoosePrinterFont(QWidget& owner) {
    CWinApp* app = CWinApp::Instance();
    std::optional<CWaitCursor> wait(std::in_place);
    QPrinter* printer = app ? app->GetPrinterDeviceDefaults() : nullptr;
    wait.reset();
    if (!printer) {
        ModalUi().MessageBox(&owner, res::LoadQString(IDP_NO_PRINTER_DEFAULTS), MsgIcon::None,
                             MsgButtons::Ok);
        return;
    }
    const std::optional<CWinApp::PrinterResolution> resolution =
        app->GetPrinterResolution(*printer);
    if (!resolution) {
        ModalUi().MessageBox(&owner, res::LoadQString(IDP_NO_PRINTER_DC), MsgIcon::None,
                             MsgButtons::Ok);
        return;
    }
    // The dialog offers no initial font and sizes fonts for the screen.
    const std::optional<QFont> chosen = ModalUi().ChooseFont(&owner, QFont());
    if (!chosen)
        return;
    // The chosen height in screen pixels becomes the same height on paper in printer
    // device units. A font's width is its stretch, a share of its normal width that holds
    // on every device, so it stays as chosen.
    QFont font = *chosen;
    font.setPixelSize(MulDiv(QFontInfo(*chosen).pixelSize(), resolution->y, owner.logicalDpiY()));
    theProgramState.g_lfPrint = font;
    theProgramState.g_bPrintFontChosen = true;
}
