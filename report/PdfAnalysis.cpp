#include "report/PdfAnalysis.h"

#include "framework/core/FileBytes.h"
#include "report/PrintedAnalysisPainter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdint>
#include <memory>
#include <span>

namespace {

constexpr int kResolution = 1200;
// What a printer's page keeps free at every edge, about what Qt's own PDF printer keeps.
constexpr double kPrinterMarginMm = 15;

std::unique_ptr<QGuiApplication> StartGuiIfNone() {
    if (QGuiApplication::instance() != nullptr)
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tav-report";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

QByteArray RenderPdf(const PrintedDay& day, int& pageCount) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kPrinterMarginMm, kPrinterMarginMm, kPrinterMarginMm, kPrinterMarginMm),
        QPageLayout::Millimeter));
    writer.setTitle(QString::fromStdString(day.title));

    const PrintMetrics metrics = MeasurePrintMetrics(writer);
    const PageGeometry page = DevicePageGeometry(writer, metrics);
    QPainter painter(&writer);
    CPainterPrintCanvas canvas(painter, DefaultPrintFont(metrics.lineH));
    PrintPosition position;
    for (pageCount = 1;; ++pageCount) {
        const PrintPosition before = position;
        PrintPage(canvas, page, metrics, day, position);
        // A page that took the job no further would be followed by the same page for good:
        // only an entry taller than a whole page does that, and it ends the job.
        if (position.dayPrinted || position == before)
            break;
        writer.newPage();
    }
    painter.end();
    return bytes;
}

} // namespace

FileResult WriteAnalysisPdf(const std::string& path, const PrintedDay& day, int* pageCount) {
    const auto app = StartGuiIfNone();
    int pages = 0;
    const QByteArray bytes = RenderPdf(day, pages);
    if (pageCount != nullptr)
        *pageCount = pages;
    return WriteFileBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())));
}
