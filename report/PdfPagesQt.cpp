#include "report/PdfPagesQt.h"

#include "report/PrintedAnalysisPainter.h"
#include "report/TerminalText.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The page of File > Print into the print dialog's PDF entry as it stands: Qt's PDF printer
// in high resolution, A4 with 10 points kept free at every edge, so that a day printed here
// and there comes out alike.
constexpr int kResolution = 1200;
constexpr double kPrinterMarginPt = 10;

// Qt's notes on its own state (such as a missing XDG_RUNTIME_DIR, which it works around)
// are a developer's business: the command's standard error carries only its own lines. What
// stops Qt (no platform to draw on) is said in one line of the command's, and ends the run
// as a PDF that could not be written does, with status 1, rather than with Qt's abort.
void CommandLineQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    const std::string line = res::FormatString1(IDP_REPORT_QT_FAILED,
                                                EscapeControls(message.simplified().toStdString()));
    std::fprintf(stderr, "%s\n", line.c_str());
    if (type == QtFatalMsg)
        std::_Exit(1);
}

std::unique_ptr<QGuiApplication> StartGuiIfNone() {
    if (QGuiApplication::instance() != nullptr)
        return nullptr;
    qInstallMessageHandler(CommandLineQtMessage);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tav-report";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

class CQtPdfPages : public CPdfPages {
public:
    CQtPdfPages(const std::string& title, const std::string& creator)
        : m_app(StartGuiIfNone()), m_buffer(&m_bytes) {
        m_buffer.open(QIODevice::WriteOnly);
        m_writer.emplace(&m_buffer);
        m_writer->setResolution(kResolution);
        m_writer->setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(kPrinterMarginPt, kPrinterMarginPt, kPrinterMarginPt, kPrinterMarginPt),
            QPageLayout::Point));
        m_writer->setTitle(QString::fromStdString(title));
        m_writer->setCreator(QString::fromStdString(creator));
        m_metrics = MeasurePrintMetrics(*m_writer);
        m_geometry = DevicePageGeometry(*m_writer, m_metrics);
        m_painter.begin(&*m_writer);
        m_canvas.emplace(m_painter, DefaultPrintFont(m_metrics.lineH));
    }

    const PrintMetrics& Metrics() const override { return m_metrics; }
    const PageGeometry& Geometry() const override { return m_geometry; }
    CPrintCanvas& Canvas() override { return *m_canvas; }
    void NewPage() override { m_writer->newPage(); }

    std::vector<std::uint8_t> Finish() override {
        m_painter.end();
        return {reinterpret_cast<const std::uint8_t*>(m_bytes.constData()),
                reinterpret_cast<const std::uint8_t*>(m_bytes.constData()) + m_bytes.size()};
    }

private:
    // Declared first, so the application outlives everything drawn with it.
    std::unique_ptr<QGuiApplication> m_app;
    QByteArray m_bytes;
    QBuffer m_buffer;
    std::optional<QPdfWriter> m_writer;
    QPainter m_painter;
    std::optional<CPainterPrintCanvas> m_canvas;
    PrintMetrics m_metrics;
    PageGeometry m_geometry;
};

} // namespace

std::unique_ptr<CPdfPages> MakeQtPdfPages(const std::string& title, const std::string& creator) {
    return std::make_unique<CQtPdfPages>(title, creator);
}
