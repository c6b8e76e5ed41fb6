#pragma once

#include "report/PrintedAnalysis.h"

#include <QFont>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class QPaintDevice;
class QPainter;
class QTextLayout;

// The printout's canvas on a QPainter (a printer's or a PDF writer's), with the five styles
// made once from the base print font. Each text is laid out once: a wrapped text is measured
// and drawn from one layout, and a one-line text is kept laid out for the canvas's life, as
// a job prints the same numbers, labels and headings again and again. One canvas serves a
// whole job, on the painter as begun on the job's device.
class CPainterPrintCanvas : public CPrintCanvas {
public:
    CPainterPrintCanvas(QPainter& painter, const QFont& base);
    ~CPainterPrintCanvas() override;
    CPainterPrintCanvas(const CPainterPrintCanvas&) = delete;
    CPainterPrintCanvas& operator=(const CPainterPrintCanvas&) = delete;

    void DrawText(PrintStyle style, int x, int y, std::string_view text) override;
    void DrawTextRight(PrintStyle style, int left, int right, int y,
                       std::string_view text) override;
    std::unique_ptr<CWrappedText> WrapText(PrintStyle style, int width,
                                           std::string_view text) override;
    void DrawLine(int x1, int x2, int y) override;
    void FillBar(const PrintRect& rect) override;
    int TextWidth(PrintStyle style, std::string_view text) override;

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    using LineCache =
        std::unordered_map<std::string, std::unique_ptr<QTextLayout>, TextHash, std::equal_to<>>;

    // text on one line in style, laid out when first asked for.
    QTextLayout& OneLine(PrintStyle style, std::string_view text);

    QPainter& m_painter;
    std::array<QFont, 5> m_fonts;
    std::array<LineCache, 5> m_lines;
};

// A copy of base changed for style. The heavier styles take the family's face of their
// weight (its bold face where it has no heavier one), whichever face base names.
QFont PrintStyleFont(const QFont& base, PrintStyle style);

// The font a printer's page starts with, from which a job measures its spacings: the same
// whatever desktop the program runs on, so that every program of the system prints alike.
QFont PrinterDefaultFont();

// The job's spacings from the printer's default font on device.
PrintMetrics MeasurePrintMetrics(QPaintDevice& device);

// The page geometry of the device's printable area.
PageGeometry DevicePageGeometry(QPaintDevice& device, const PrintMetrics& metrics);

// The print font of a run's first job when none was chosen: a roman "Times New Roman" whose
// line height is fontHeight device units (the printer default font's height).
QFont DefaultPrintFont(int fontHeight);
