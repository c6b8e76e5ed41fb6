#include "framework/PrintJob.h"

#include "framework/LayerQStrings.h"
#include "framework/ModalUi.h"
#include "framework/PrintSpooler.h"
#include "framework/core/FileBytes.h"
#include "framework/core/StringIds.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>

#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// Where the print dialog leaves the print service's options of a printer's job (name,
// value, name, value, ...): Qt's key for them in the printer's engine.
constexpr auto PPK_CUPS_OPTIONS = QPrintEngine::PrintEnginePropertyKey(0xfe00);

using Options = std::vector<std::pair<std::string, std::string>>;

// The printer's settings as the print service takes them for a job.
Options QueueOptions(QPrinter& printer) {
    Options options;
    const QPageLayout layout = printer.pageLayout();
    options.emplace_back("media", layout.pageSize().key().toStdString());
    if (printer.copyCount() > 1) {
        options.emplace_back("copies", std::to_string(printer.copyCount()));
        if (printer.collateCopies())
            options.emplace_back("Collate", "True");
    }
    const bool portrait = layout.orientation() == QPageLayout::Portrait;
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        options.emplace_back("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        options.emplace_back("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
        options.emplace_back("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        options.emplace_back("sides", "two-sided-short-edge");
        break;
    }
    if (!portrait)
        options.emplace_back("landscape", "");
    const QStringList chosen = printer.printEngine()->property(PPK_CUPS_OPTIONS).toStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
        options.emplace_back(chosen[i].toStdString(), chosen[i + 1].toStdString());
    return options;
}

// Whether pdf is a whole document as the PDF writer ends it: "%%EOF" on the last line and
// the cross-reference table where the trailer says it starts. A write into memory that failed
// (no memory left, a limit on file sizes) cuts the document short or leaves bytes out of it,
// and the writer never tells.
bool IsWholePdf(const std::vector<std::uint8_t>& pdf) {
    const std::string_view text(reinterpret_cast<const char*>(pdf.data()), pdf.size());
    const std::size_t trailer = text.rfind("startxref");
    if (!text.ends_with("%%EOF\n") || trailer == std::string_view::npos)
        return false;
    const char* digits = text.data() + trailer + std::string_view("startxref").size();
    while (digits < text.end() && (*digits == '\n' || *digits == '\r' || *digits == ' '))
        ++digits;
    std::size_t offset = 0;
    if (std::from_chars(digits, text.end(), offset).ec != std::errc() || offset >= trailer)
        return false;
    return text.substr(offset).starts_with("xref");
}

void Say(QWidget* owner, const QString& text) {
    ModalUi().MessageBox(owner, text, MsgIcon::Exclamation, MsgButtons::Ok);
}

} // namespace

CPrintJob::CPrintJob(QPrinter& printer, const QString& title)
    : m_printer(printer), m_strTitle(title), m_strTarget(printer.outputFileName()) {
    m_printer.setDocName(title);
    m_printer.setCreator(framework::LoadQString(IDS_PRINT_CREATOR));
    // A printer of the print service with a file to print into writes the PDF it would
    // have queued into that file, and queues nothing.
    if (m_pages.IsOpen())
        m_printer.setOutputFileName(QString::fromStdString(m_pages.Path()));
}

CPrintJob::~CPrintJob() {
    m_printer.setOutputFileName(m_strTarget);
}

bool CPrintJob::Begin(QPainter& painter) {
    return m_pages.IsOpen() && painter.begin(&m_printer);
}

bool CPrintJob::Finish(QWidget* owner) {
    std::vector<std::uint8_t> pdf;
    const bool bWhole = m_pages.ReadAll(pdf) && IsWholePdf(pdf);
    if (!m_strTarget.isEmpty()) {
        // Pages that did not all reach memory never reach the file. A PDF can be made again,
        // so it is never written in place: a folder that takes no new file fails the job and
        // the old file stays whole.
        const FileResult written =
            bWhole ? WriteFileBytes(QFile::encodeName(m_strTarget).toStdString(), pdf,
                                    InPlaceFallback::Refused)
                   : FileResult{FileError::Generic, FileStage::Write};
        if (written.ok())
            return true;
        Say(owner, QString::fromStdString(FileErrorMessage(written, m_strTarget.toStdString())));
        return false;
    }
    if (!bWhole) {
        Say(owner, framework::LoadQString(IDP_FAILED_TO_START_PRINT));
        return false;
    }
    const PrintQueueJob job{m_printer.printerName().toStdString(), m_strTitle.toStdString(),
                            QueueOptions(m_printer)};
    std::string reason;
    if (PrintSpooler().Submit(job, pdf, reason))
        return true;
    Say(owner, reason.empty() ? framework::LoadQString(IDP_FAILED_TO_START_PRINT)
                              : QString::fromLocal8Bit(reason));
    return false;
}
