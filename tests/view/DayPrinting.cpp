/*
 * Supplies printing tests with an application whose printer can be made to fail, a view that
 * cancels its own job, and readers for the PDF a job writes. A test opens a day, prints it to a
 * path, and then reads that file with the pdftotext and pdffonts programs, which must be on the
 * machine.
 */
#include "tests/view/DayPrinting.h"

#include "framework/MDIFrameWnd.h"
#include "framework/PrintLoop.h"
#include "framework/core/CommandIds.h"
#include "res/ResourceIds.h"
#include "view/ProgramState.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

QPrinter* CPrinterApp::GetPrinterDeviceDefaults() {
    return noDefaults ? nullptr : CWinApp::GetPrinterDeviceDefaults();
}

std::optional<CWinApp::PrinterResolution> CPrinterApp::GetPrinterResolution(QPrinter& printer) {
    if (noResolution)
        return std::nullopt;
    return CWinApp::GetPrinterResolution(printer);
}

void CCancellingView::OnPrint(QPainter* pDC, CPrintInfo* pInfo) {
    CTavView::OnPrint(pDC, pInfo);
    if (pInfo->m_nCurPage != cancelOnPage)
        return;
    // The page is already drawn when Cancel is clicked. The flag is set only if a visible printing
    // dialog was found, so a test can tell that the click happened.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == PRINTING_DIALOG_NAME && w->isVisible()) {
            w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
            cancelled = true;
        }
}

namespace {

// A program that cannot be started gives an empty text.
QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Folds line ends and runs of blanks into single blanks, so tests compare words, not spacing.
QString PageText(const QString& path, int page) {
    const QString n = QString::number(page);
    return Run("pdftotext", {"-layout", "-f", n, "-l", n, path, "-"}).simplified();
}

QString PageWords(const QString& path) {
    const QString html = Run("pdftotext", {"-bbox", path, "-"});
    // The head holds the document's title and maker, which are not what a page shows.
    const qsizetype body = html.indexOf(QStringLiteral("<doc>"));
    return body < 0 ? QString() : html.mid(body);
}

QStringList PdfFonts(const QString& path) {
    QStringList names;
    // Two heading lines, then a font a line, its name first (a subset's after a "+").
    const QStringList lines = Run("pdffonts", {path}).split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString name = lines[i].section(' ', 0, 0);
        // "ABCDEF+Name" gives "Name"; without a "+", indexOf gives -1 and the whole name is kept.
        names.push_back(name.mid(name.indexOf('+') + 1));
    }
    return names;
}

CMeal Entries(int count, std::uint16_t food) {
    CMeal meal;
    // Amounts rise by one from 100, so that the entries can be told apart in print.
    for (int i = 0; i < count; ++i)
        meal.push_back(CFood{food, std::uint16_t(100 + i)});
    return meal;
}

DayPrinting::DayPrinting() {
    ResetProgramState();
}

CTavView& DayPrinting::Open(const std::array<CMeal, NUM_MEALS>& meals) {
    days.OpenDay(meals);
    return *static_cast<CTavView*>(days.ActiveView());
}

void DayPrinting::Print(const QString& path) {
    // The path and the answer must be set before the trigger, which runs the print command.
    app.GetPrinter().setOutputFileName(path);
    ui.AnswerPrint(true);
    days.Frame()->GetCommandAction(ID_FILE_PRINT)->trigger();
}

void DayPrinting::ChoosePrinterFont(CTavView& view) {
    view.OnCmdMsg(ID_OPTIONS_PRINTER_FONT, nullptr);
}
