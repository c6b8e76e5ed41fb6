#pragma once

#include "report/PrintedAnalysis.h"

#include <QFont>

#include <array>

class QPaintDevice;
class QPainter;

// The printout's canvas on a QPainter (a printer's or a PDF writer's), with the five styles
// made once from the base print font.
class CPainterPrintCanvas : public CPrintCanvas {
public:
    CPainterPrintCanvas(QPainter& painter, const QFont& base);

    void DrawText(PrintStyle style, int x, int y, std::string_view text) override;
    void DrawTextRight(PrintStyle style, int left, int right, int y,
                       std::string_view text) override;
    int WrappedTextHeight(PrintStyle style, const PrintRect& rect, std::string_view text) override;
    void DrawWrappedText(PrintStyle style, const PrintRect& rect, std::string_view text) override;
    void DrawLine(int x1, int x2, int y) override;
    void FillBar(const PrintRect& rect) override;
    int TextWidth(PrintStyle style, std::string_view text) override;

private:
    QPainter& m_painter;
    std::array<QFont, 5> m_fonts;
};

// A copy of base changed for style.
QFont PrintStyleFont(const QFont& base, PrintStyle style);

// The job's spacings from the device's default font, before any font of the program is used.
PrintMetrics MeasurePrintMetrics(QPaintDevice& device);

// The page geometry of the device's printable area.
PageGeometry DevicePageGeometry(QPaintDevice& device, const PrintMetrics& metrics);

// The print font of a run's first job when none was chosen: a roman "Times New Roman" whose
// line height is fontHeight device units (the printer default font's height).
QFont DefaultPrintFont(int fontHeight);
