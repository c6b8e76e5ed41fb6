/*
 * Turns assignments by name into a pie chart on screen and on paper. SetProperty stores title,
 * values and legend texts, and on DrawMode calls Draw or Print. Draw builds a fresh series from
 * what is stored, so changes stay unseen until it runs. Values and legend entries have a cursor
 * each, which advance separately through two vectors of equal length. Print renders the view as it
 * stands, without drawing anew.
 */
#include "framework/GraphControl.h"

#include "framework/LayerQStrings.h"
#include "framework/ModalUi.h"
#include "framework/PrintJob.h"
#include "framework/WinApp.h"
#include "framework/core/StringIds.h"

#include <QChart>
#include <QChartView>
#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int GRAPH_TYPE_PIE = 2;
constexpr int DRAW_MODE_DRAW = 3;
constexpr int DRAW_MODE_PRINT = 5;

// Slice colours, far enough apart to tell neighbours and their legend markers apart, also
// on a grey printer; after the last one the colours repeat.
constexpr std::array<QRgb, 8> SLICE_COLORS = {0xd62728, 0xff7f0e, 0x2ca02c, 0x1f77b4,
                                              0x9467bd, 0x8c564b, 0xe377c2, 0x17becf};

// Null when the variant holds another type; nothing is converted, so an int given for GraphData is
// ignored rather than read as a float.
template <typename T> const T* As(const CGraphControl::Value& value) {
    return std::get_if<T>(&value);
}

} // namespace

// The chart must exist before the view and the text item, which the order of the members in the
// class ensures. The view's scene takes the chart over, and the text item, as the chart's child,
// moves and dies with it.
CGraphControl::CGraphControl(QWidget* parent)
    : QWidget(parent), m_pChart(new QChart), m_pView(new QChartView(m_pChart, this)),
      m_pEmpty(new QGraphicsSimpleTextItem(m_pChart)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pView);
    m_pView->setRenderHint(QPainter::Antialiasing);
    m_pView->setFrameShape(QFrame::NoFrame);
    // A picture, not a control of the keyboard: the focus goes to the dialog's controls.
    m_pView->setFocusPolicy(Qt::NoFocus);
    m_pChart->setMargins(QMargins(2, 2, 2, 2));
    m_pChart->setBackgroundRoundness(0);
    m_pChart->legend()->setAlignment(Qt::AlignRight);
    // A legend entry of the usual length fits beside the pie of a small control.
    QFont legendFont = m_pChart->legend()->font();
    legendFont.setPointSizeF(legendFont.pointSizeF() * 0.85);
    m_pChart->legend()->setFont(legendFont);
    QFont emptyFont = m_pEmpty->font();
    emptyFont.setBold(true);
    m_pEmpty->setFont(emptyFont);
    m_pEmpty->hide();
    connect(m_pChart, &QChart::plotAreaChanged, this, [this] { PlaceEmptyText(); });
}

CGraphControl::~CGraphControl() = default;

void CGraphControl::SetProperty(const std::string& name, const Value& value) {
    const int* number = As<int>(value);
    if (name == "GraphType" && number) {
        m_nType = *number;
    } else if (name == "NumPoints" && number && *number >= 0) {
        // Both vectors get the same length here and nowhere else, which Draw relies on when it
        // indexes the legend by a value's position. NumPoints 3 leaves three zeros, three empty
        // names and both cursors at 0.
        m_values.assign(size_t(*number), 0.0f);
        m_legend.assign(size_t(*number), QString());
        m_nNextData = m_nNextLegend = 0;
    } else if (name == "GraphTitle" && As<QString>(value)) {
        m_strTitle = *As<QString>(value);
    } else if (name == "DataReset" && number && *number == 1) {
        std::fill(m_values.begin(), m_values.end(), 0.0f);
        m_nNextData = m_nNextLegend = 0;
    } else if (name == "LegendText" && As<QString>(value)) {
        if (m_nNextLegend < m_legend.size())
            m_legend[m_nNextLegend++] = *As<QString>(value);
    } else if (name == "GraphData" && As<float>(value)) {
        if (m_nNextData < m_values.size())
            m_values[m_nNextData++] = *As<float>(value);
    } else if (name == "DrawMode" && number) {
        if (*number == DRAW_MODE_DRAW)
            Draw();
        else if (*number == DRAW_MODE_PRINT)
            Print();
    }
}

void CGraphControl::SetEmptyText(const QString& text) {
    m_pEmpty->setText(text);
    PlaceEmptyText();
}

void CGraphControl::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // An earlier DrawMode 3 counts as the first drawing, and showing the control again after
    // hiding it does not redraw.
    if (!m_bDrawn)
        Draw();
}

void CGraphControl::Draw() {
    m_bDrawn = true;
    m_pChart->removeAllSeries();
    m_pChart->setTitle(m_strTitle);
    const bool bPie = m_nType == GRAPH_TYPE_PIE;
    bool bEmpty = true;
    if (bPie) {
        auto* series = new QPieSeries;
        for (size_t i = 0; i < m_values.size(); ++i) {
            const float value = std::max(m_values[i], 0.0f);
            bEmpty = bEmpty && value == 0.0f;
            auto* slice = series->append(m_legend[i], qreal(value));
            const QColor color(SLICE_COLORS[i % SLICE_COLORS.size()]);
            slice->setColor(color);
            slice->setBorderColor(Qt::white);
        }
        // The share is written beside each slice that has one; the legend names the points.
        if (!bEmpty) {
            // A second pass, since a slice's percentage depends on the sum of all slices. Values
            // 3, 1 and -2 become 3, 1 and 0 and are labelled 75.0% and 25.0%, the third not at
            // all.
            for (QPieSlice* slice : series->slices()) {
                if (slice->value() <= 0)
                    continue;
                slice->setLabel(QString::number(slice->percentage() * 100, 'f', 1) + u'%');
                slice->setLabelVisible(true);
                slice->setLabelArmLengthFactor(0.08);
            }
        }
        series->setPieSize(0.7);
        // Adding the series creates its legend markers, so the names can be put back only
        // afterwards.
        m_pChart->addSeries(series);
        // The slices' labels are the shares; the legend keeps the points' names.
        const auto markers = m_pChart->legend()->markers(series);
        for (int i = 0; i < markers.size() && size_t(i) < m_legend.size(); ++i)
            markers[i]->setLabel(m_legend[size_t(i)]);
    }
    m_pChart->legend()->setVisible(bPie);
    m_pEmpty->setVisible(bPie && bEmpty);
    PlaceEmptyText();
}

void CGraphControl::PlaceEmptyText() {
    // The text is a child of the chart, so the plot area's centre needs no conversion. A box of
    // 100 by 20 at the origin, centred on (200, 150), gives the position (150, 140).
    QRectF text = m_pEmpty->boundingRect();
    text.moveCenter(m_pChart->plotArea().center());
    m_pEmpty->setPos(text.topLeft());
}

void CGraphControl::Print() {
    CWinApp* app = CWinApp::Instance();
    if (!app)
        return;
    QPrinter& printer = app->GetPrinter();
    if (!ModalUi().PrintDialog(window(), printer))
        return;
    CPrintJob job(printer, m_strTitle);
    QPainter painter;
    if (!job.Begin(painter)) {
        // As File > Print says it: a printer that will not start is never silent.
        ModalUi().MessageBox(this, framework::LoadQString(IDP_FAILED_TO_START_PRINT),
                             MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    // The chart as wide as the page, in its proportions on screen, at the top.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF shown = m_pView->size();
    // A view of 400 by 300 on a page 4000 wide gives 4000 * 300 / 400 = 3000; a page only 2000
    // high caps that, and the kept aspect ratio then narrows the picture. The test avoids a
    // division by a width of 0.
    const qreal height = shown.width() > 0 ? page.width() * shown.height() / shown.width() : 0;
    const QRectF target(0, 0, page.width(), std::min(height, page.height()));
    m_pView->render(&painter, target, m_pView->viewport()->rect(), Qt::KeepAspectRatio);
    painter.end();
    job.Finish(this);
}
