#include "report/PrintedAnalysisPainter.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Wide enough for any line a page holds, so that a one-line text is never broken.
constexpr qreal kUnbrokenWidth = 1e7;

// The text laid out in lines of width, spaced as a word-wrapped text in a rectangle is: a
// line's height, then the font's leading before the next line.
class CQtWrappedText : public CWrappedText {
public:
    CQtWrappedText(QPainter& painter, const QFont& font, int width, const QString& text)
        : m_painter(painter), m_layout(text, font, painter.device()) {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout.setTextOption(option);
        m_layout.setCacheEnabled(true);
        const qreal leading = QFontMetricsF(font, painter.device()).leading();
        qreal y = 0;
        m_layout.beginLayout();
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height() + leading;
        }
        m_layout.endLayout();
    }

    std::size_t LineCount() const override { return std::size_t(m_layout.lineCount()); }

    int Height(std::size_t first, std::size_t end) const override {
        if (first >= end)
            return 0;
        const QTextLine last = m_layout.lineAt(int(end - 1));
        return int(std::ceil(last.y() + last.height() - m_layout.lineAt(int(first)).y()));
    }

    void Draw(int x, int y, std::size_t first, std::size_t end) override {
        if (first >= end)
            return;
        const QPointF origin(x, y - m_layout.lineAt(int(first)).y());
        for (std::size_t i = first; i < end; ++i)
            m_layout.lineAt(int(i)).draw(&m_painter, origin);
    }

private:
    QPainter& m_painter;
    QTextLayout m_layout;
};

} // namespace

QFont PrintStyleFont(const QFont& base, PrintStyle style) {
    QFont font = base;
    const auto weigh = [&font](QFont::Weight weight) {
        // A style name picks one face whatever the weight asked for: without it the family's
        // face of the weight is found, rather than the named face thickened.
        font.setStyleName(QString());
        font.setWeight(weight);
    };
    switch (style) {
    case PrintStyle::Base:
        break;
    case PrintStyle::Title:
        weigh(QFont::Black);
        if (font.pixelSize() > 0)
            font.setPixelSize(font.pixelSize() * 5 / 4);
        else
            font.setPointSizeF(font.pointSizeF() * 5 / 4);
        break;
    case PrintStyle::Heavy:
        weigh(QFont::Black);
        break;
    case PrintStyle::Bold:
        weigh(QFont::Bold);
        break;
    case PrintStyle::Semibold:
        weigh(QFont::DemiBold);
        break;
    }
    return font;
}

CPainterPrintCanvas::CPainterPrintCanvas(QPainter& painter, const QFont& base)
    : m_painter(painter) {
    for (std::size_t s = 0; s < m_fonts.size(); ++s)
        m_fonts[s] = PrintStyleFont(base, static_cast<PrintStyle>(s));
}

CPainterPrintCanvas::~CPainterPrintCanvas() = default;

QTextLayout& CPainterPrintCanvas::OneLine(PrintStyle style, std::string_view text) {
    LineCache& cache = m_lines[static_cast<std::size_t>(style)];
    if (const auto found = cache.find(text); found != cache.end())
        return *found->second;
    auto layout = std::make_unique<QTextLayout>(
        ToQString(text), m_fonts[static_cast<std::size_t>(style)], m_painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine().setLineWidth(kUnbrokenWidth);
    layout->endLayout();
    return *cache.emplace(std::string(text), std::move(layout)).first->second;
}

void CPainterPrintCanvas::DrawText(PrintStyle style, int x, int y, std::string_view text) {
    OneLine(style, text).draw(&m_painter, QPointF(x, y));
}

void CPainterPrintCanvas::DrawTextRight(PrintStyle style, int /*left*/, int right, int y,
                                        std::string_view text) {
    QTextLayout& line = OneLine(style, text);
    // As a right-aligned line in a box from left to right is drawn: a text wider than the
    // box runs out of it on the left. The advance counts trailing blanks ("NA ").
    line.draw(&m_painter, QPointF(right - line.lineAt(0).horizontalAdvance(), y));
}

std::unique_ptr<CWrappedText> CPainterPrintCanvas::WrapText(PrintStyle style, int width,
                                                            std::string_view text) {
    return std::make_unique<CQtWrappedText>(m_painter, m_fonts[static_cast<std::size_t>(style)],
                                            width, ToQString(text));
}

void CPainterPrintCanvas::DrawLine(int x1, int x2, int y) {
    m_painter.drawLine(x1, y, x2, y);
}

void CPainterPrintCanvas::FillBar(const PrintRect& rect) {
    m_painter.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                       Qt::black);
}

int CPainterPrintCanvas::TextWidth(PrintStyle style, std::string_view text) {
    // Whole device units, rounded up: a text that fits is never wider than it says.
    return int(std::ceil(OneLine(style, text).lineAt(0).horizontalAdvance()));
}

QFont PrinterDefaultFont() {
    // Qt's own default, as an application without a desktop's settings has it.
    return QFont(QStringLiteral("Sans Serif"), 9);
}

PrintMetrics MeasurePrintMetrics(QPaintDevice& device) {
    const QFontMetrics metrics(PrinterDefaultFont(), &device);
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
