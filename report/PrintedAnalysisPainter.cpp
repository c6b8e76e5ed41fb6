#include "report/PrintedAnalysisPainter.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr int kWrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

QFont PrintStyleFont(const QFont& base, PrintStyle style) {
    QFont font = base;
    switch (style) {
    case PrintStyle::Base:
        break;
    case PrintStyle::Title:
        font.setWeight(QFont::Black);
        if (font.pixelSize() > 0)
            font.setPixelSize(font.pixelSize() * 5 / 4);
        else
            font.setPointSizeF(font.pointSizeF() * 5 / 4);
        break;
    case PrintStyle::Heavy:
        font.setWeight(QFont::Black);
        break;
    case PrintStyle::Bold:
        font.setWeight(QFont::Bold);
        break;
    case PrintStyle::Semibold:
        font.setWeight(QFont::DemiBold);
        break;
    }
    return font;
}

CPainterPrintCanvas::CPainterPrintCanvas(QPainter& painter, const QFont& base)
    : m_painter(painter) {
    for (std::size_t s = 0; s < m_fonts.size(); ++s)
        m_fonts[s] = PrintStyleFont(base, static_cast<PrintStyle>(s));
}

void CPainterPrintCanvas::DrawText(PrintStyle style, int x, int y, std::string_view text) {
    m_painter.setFont(m_fonts[static_cast<std::size_t>(style)]);
    m_painter.drawText(QPoint(x, y + m_painter.fontMetrics().ascent()), ToQString(text));
}

void CPainterPrintCanvas::DrawTextRight(PrintStyle style, int /*left*/, int right, int y,
                                        std::string_view text) {
    m_painter.setFont(m_fonts[static_cast<std::size_t>(style)]);
    const QFontMetrics metrics = m_painter.fontMetrics();
    const QString qtext = ToQString(text);
    // As a right-aligned line in a box from left to right is drawn: a text wider than the
    // box runs out of it on the left.
    m_painter.drawText(QPoint(right - metrics.horizontalAdvance(qtext), y + metrics.ascent()),
                       qtext);
}

int CPainterPrintCanvas::WrappedTextHeight(PrintStyle style, const PrintRect& rect,
                                           std::string_view text) {
    m_painter.setFont(m_fonts[static_cast<std::size_t>(style)]);
    const QRect box(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return m_painter.fontMetrics().boundingRect(box, kWrapFlags, ToQString(text)).height();
}

void CPainterPrintCanvas::DrawWrappedText(PrintStyle style, const PrintRect& rect,
                                          std::string_view text) {
    m_painter.setFont(m_fonts[static_cast<std::size_t>(style)]);
    const QRect box(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    m_painter.drawText(box, kWrapFlags, ToQString(text));
}

void CPainterPrintCanvas::DrawLine(int x1, int x2, int y) {
    m_painter.drawLine(x1, y, x2, y);
}

void CPainterPrintCanvas::FillBar(const PrintRect& rect) {
    m_painter.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                       Qt::black);
}

int CPainterPrintCanvas::TextWidth(PrintStyle style, std::string_view text) {
    const QFontMetrics metrics(m_fonts[static_cast<std::size_t>(style)], m_painter.device());
    return metrics.horizontalAdvance(ToQString(text));
}

PrintMetrics MeasurePrintMetrics(QPaintDevice& device) {
    const QFontMetrics metrics(QFont(), &device);
    return MakePrintMetrics(metrics.height(), metrics.averageCharWidth());
}

PageGeometry DevicePageGeometry(QPaintDevice& device, const PrintMetrics& metrics) {
    return MakePageGeometry(device.width(), device.height(), device.logicalDpiX(),
                            device.logicalDpiY(), metrics);
}

QFont DefaultPrintFont(int fontHeight) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setWeight(QFont::Normal);
    font.setPixelSize(std::max(1, fontHeight));
    // The height asked for is the whole line's (ascent and descent), where a pixel size is
    // the em's: scale the em so the line comes out at fontHeight.
    const qreal line = QFontMetricsF(font).height();
    if (line > 0)
        font.setPixelSize(
            std::max(1, static_cast<int>(std::lround(fontHeight * fontHeight / line))));
    return font;
}
