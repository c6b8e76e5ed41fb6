// Printing the largest day that can be saved into a PDF, against a minimal Qt program that
// writes the same lines at the same places into a PDF of the same pages: one QPainter
// drawText for each text, each line of rules and bars, and nothing else.
#include "bench/BenchDays.h"
#include "model/RunningTotals.h"
#include "report/PdfAnalysis.h"
#include "report/PdfPagesQt.h"
#include "report/PrintedAnalysisPainter.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// Qt's start is left out, as the window program has done it before it prints.
void StartQt() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tav_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

const PrintedDay& LargestDay() {
    static const PrintedDay day = [] {
        const DayMeals meals = bench::BuiltInDay(MAX_DAY_ENTRIES);
        CRunningTotals totals;
        totals.Recalc(meals);
        return MakePrintedDay(meals, totals, "largest.lpk");
    }();
    return day;
}

// One line of text the printout draws, with its baseline's start, or a rule or a bar.
struct Drawn {
    enum Kind { Text, Line, Bar } kind;
    PrintStyle style = PrintStyle::Base;
    QPointF at; // a text's baseline start; a rule's or a bar's top left
    int x2 = 0; // for Line and Bar the right edge
    int y2 = 0; // for Bar the bottom
    QString text;
};
using DrawnPages = std::vector<std::vector<Drawn>>;

// Passes the printout's measuring on to a real canvas and notes what it draws, page by page,
// each text as the lines it is set in, so that the minimal program draws them without
// measuring or breaking anything.
class CNotingPages : public CPdfPages {
public:
    CNotingPages(CPdfPages& pages, QPaintDevice& device, const QFont& base)
        : m_pages(pages), m_canvas(pages.Canvas(), device, base, m_drawn) {}

    const PrintMetrics& Metrics() const override { return m_pages.Metrics(); }
    const PageGeometry& Geometry() const override { return m_pages.Geometry(); }
    CPrintCanvas& Canvas() override { return m_canvas; }
    void NewPage() override { m_drawn.emplace_back(); }
    std::vector<std::uint8_t> Finish() override { return {}; }

    const DrawnPages& Drawing() const { return m_drawn; }

private:
    class NotingCanvas : public CPrintCanvas {
    public:
        NotingCanvas(CPrintCanvas& measure, QPaintDevice& device, const QFont& base,
                     DrawnPages& drawn)
            : m_measure(measure), m_device(device), m_drawn(drawn) {
            for (std::size_t s = 0; s < m_fonts.size(); ++s)
                m_fonts[s] = PrintStyleFont(base, static_cast<PrintStyle>(s));
        }
        void DrawText(PrintStyle style, int x, int y, std::string_view text) override {
            Note(style, x, y, QString::fromUtf8(text.data(), qsizetype(text.size())));
        }
        void DrawTextRight(PrintStyle style, int, int right, int y,
                           std::string_view text) override {
            const QString line = QString::fromUtf8(text.data(), qsizetype(text.size()));
            Note(style, right - QFontMetricsF(Font(style), &m_device).horizontalAdvance(line), y,
                 line);
        }
        std::unique_ptr<CWrappedText> WrapText(PrintStyle style, int width,
                                               std::string_view text) override {
            return std::make_unique<Wrapped>(*this, style, width, text);
        }
        void DrawLine(int x1, int x2, int y) override {
            m_drawn.back().push_back({Drawn::Line, PrintStyle::Base, QPointF(x1, y), x2, 0, {}});
        }
        void FillBar(const PrintRect& r) override {
            m_drawn.back().push_back(
                {Drawn::Bar, PrintStyle::Base, QPointF(r.left, r.top), r.right, r.bottom, {}});
        }
        int TextWidth(PrintStyle style, std::string_view text) override {
            return m_measure.TextWidth(style, text);
        }

    private:
        const QFont& Font(PrintStyle style) const { return m_fonts[std::size_t(style)]; }
        // A line whose top is at y.
        void Note(PrintStyle style, qreal x, qreal y, QString text) {
            const qreal ascent = QFontMetricsF(Font(style), &m_device).ascent();
            m_drawn.back().push_back(
                {Drawn::Text, style, QPointF(x, y + ascent), 0, 0, std::move(text)});
        }

        // Measured by the real canvas; its lines broken as the real canvas breaks them.
        class Wrapped : public CWrappedText {
        public:
            Wrapped(NotingCanvas& canvas, PrintStyle style, int width, std::string_view text)
                : m_canvas(canvas), m_style(style),
                  m_measured(canvas.m_measure.WrapText(style, width, text)),
                  m_layout(QString::fromUtf8(text.data(), qsizetype(text.size())),
                           canvas.Font(style), &canvas.m_device) {
                QTextOption option;
                option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                m_layout.setTextOption(option);
                const qreal leading = QFontMetricsF(canvas.Font(style), &canvas.m_device).leading();
                qreal y = 0;
                m_layout.beginLayout();
                for (QTextLine line = m_layout.createLine(); line.isValid();
                     line = m_layout.createLine()) {
                    line.setLineWidth(width);
                    line.setPosition(QPointF(0, y));
                    y += line.height() + leading;
                }
                m_layout.endLayout();
            }
            std::size_t LineCount() const override { return m_measured->LineCount(); }
            int Height(std::size_t first, std::size_t end) const override {
                return m_measured->Height(first, end);
            }
            void Draw(int x, int y, std::size_t first, std::size_t end) override {
                const QString text = m_layout.text();
                const qreal top = m_layout.lineAt(int(first)).y();
                for (std::size_t i = first; i < end; ++i) {
                    const QTextLine line = m_layout.lineAt(int(i));
                    m_canvas.Note(m_style, x, y + line.y() - top,
                                  text.mid(line.textStart(), line.textLength()).trimmed());
                }
            }

        private:
            NotingCanvas& m_canvas;
            PrintStyle m_style;
            std::unique_ptr<CWrappedText> m_measured;
            QTextLayout m_layout;
        };

        CPrintCanvas& m_measure;
        QPaintDevice& m_device;
        std::array<QFont, 5> m_fonts;
        DrawnPages& m_drawn;
    };

    CPdfPages& m_pages;
    DrawnPages m_drawn{1};
    NotingCanvas m_canvas;
};

void BM_PrintLargestDayToPdf(benchmark::State& state) {
    StartQt();
    const PrintedDay& day = LargestDay();
    int pages = 0;
    for (auto _ : state) {
        const auto pdf = MakeQtPdfPages(day.title);
        pages = PrintAnalysisPages(*pdf, day);
        benchmark::DoNotOptimize(pdf->Finish());
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] =
        benchmark::Counter(static_cast<double>(pages) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrintLargestDayToPdf)->Unit(benchmark::kMillisecond);

// The yardstick: the same lines of text at the same places in the same fonts on the same
// pages, each drawn by the plainest drawText at its baseline, the font set only where it
// changes, the texts made beforehand; the same rules and bars.
void BM_MinimalQtProgramWritesTheSameLines(benchmark::State& state) {
    StartQt();
    const PrintedDay& day = LargestDay();
    const auto measured = MakeQtPdfPages(day.title);
    QPdfWriter device(QStringLiteral("/dev/null"));
    device.setResolution(1200);
    const QFont base = DefaultPrintFont(measured->Metrics().lineH);
    CNotingPages noting(*measured, device, base);
    PrintAnalysisPages(noting, day);
    const DrawnPages& drawn = noting.Drawing();
    std::array<QFont, 5> fonts;
    for (std::size_t s = 0; s < fonts.size(); ++s)
        fonts[s] = PrintStyleFont(base, static_cast<PrintStyle>(s));
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Point));
        writer.setTitle(QString::fromStdString(day.title));
        QPainter painter(&writer);
        int style = -1;
        for (std::size_t p = 0; p < drawn.size(); ++p) {
            if (p > 0)
                writer.newPage();
            for (const Drawn& d : drawn[p]) {
                switch (d.kind) {
                case Drawn::Text:
                    if (int(d.style) != style) {
                        style = int(d.style);
                        painter.setFont(fonts[std::size_t(style)]);
                    }
                    painter.drawText(d.at, d.text);
                    break;
                case Drawn::Line:
                    painter.drawLine(d.at, QPointF(d.x2, d.at.y()));
                    break;
                case Drawn::Bar:
                    painter.fillRect(QRectF(d.at, QPointF(d.x2, d.y2)), Qt::black);
                    break;
                }
            }
        }
        painter.end();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pages"] = static_cast<double>(drawn.size());
}
BENCHMARK(BM_MinimalQtProgramWritesTheSameLines)->Unit(benchmark::kMillisecond);

} // namespace
