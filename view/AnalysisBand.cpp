// The analysis band: its value cells, drawn at once column by column or whole in a paint.
#include "view/AnalysisBand.h"

#include "model/NutrientInfo.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"
#include "view/ProgramState.h"

#include <QPainter>
#include <QScopedValueRollback>
#include <QWidget>

namespace {

const QColor FRAME_GRAY(128, 128, 128);
const QColor LIGHT_GRAY(192, 192, 192);
const QColor HEADER_TEXT(216, 35, 112);
const QColor BLUE_TEXT(0, 0, 255);
const QColor BLACK_TEXT(0, 0, 0);
const QColor WHITE(255, 255, 255);

constexpr int VALUE_FLAGS = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;
constexpr int LABEL_FLAGS = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
constexpr int PORTION_FLAGS = Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine;

// Rows of odd channels (total fat, omega-3) are blue, the others black.
QColor RowColor(int row) {
    return row % 2 ? BLUE_TEXT : BLACK_TEXT;
}

// The outline of a rectangle whose right and bottom are outside it, as a 1-pixel pen
// draws it, filled with the painter's brush.
void DrawRectangle(QPainter& p, const WinRect& r) {
    p.drawRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
}

// A line from a to b without its end point, as one stroke of a polyline draws it.
void DrawLineTo(QPainter& p, QPoint a, QPoint b) {
    const QPoint step((b.x() > a.x()) - (b.x() < a.x()), (b.y() > a.y()) - (b.y() < a.y()));
    if (a != b)
        p.drawLine(a, b - step);
}

} // namespace

void CAnalysisBand::ClearColumn(int column) {
    for (auto& row : m_text)
        row[column].clear();
    m_reading.Update(column, m_text);
    Repaint(theProgramState.g_viewLayout.ValueColumn(column));
}

void CAnalysisBand::DrawColumn(int column, const CNutrients& v) {
    const auto texts = ColumnCellTexts(column, v);
    for (int r = 0; r < NUM_BAND_ROWS; ++r)
        m_text[r][column] = texts[r];
    m_reading.Update(column, m_text);
    Repaint(theProgramState.g_viewLayout.ValueColumn(column));
}

void CAnalysisBand::DrawPortionText(const std::string& text) {
    m_text[NUT_WEIGHT][BAND_FOOD_ITEM] = text;
    m_reading.Update(BAND_FOOD_ITEM, m_text);
    Repaint(theProgramState.g_viewLayout.valueCell[NUT_WEIGHT][BAND_FOOD_ITEM]);
}

void CAnalysisBand::Repaint(const WinRect& rect) {
    // Before the first paint (the initial update) that paint will draw the whole band from
    // the totals; drawing now would paint the whole window early, once for every column.
    if (!m_bPainted) {
        m_surface.update(rect.ToQRect());
        return;
    }
    const QScopedValueRollback guard(m_repaintRect, rect.ToQRect());
    m_surface.repaint(m_repaintRect);
}

void CAnalysisBand::Refresh(const std::optional<BandFoodItem>& foodItem,
                            const CNutrients& mealTotal, const CNutrients& dayTotal) {
    if (foodItem) {
        const auto texts = ColumnCellTexts(BAND_FOOD_ITEM, foodItem->values);
        for (int r = 0; r < NUM_BAND_ROWS; ++r)
            m_text[r][BAND_FOOD_ITEM] = texts[r];
        m_text[NUT_WEIGHT][BAND_FOOD_ITEM] = foodItem->portion;
    } else {
        for (auto& row : m_text)
            row[BAND_FOOD_ITEM].clear();
    }
    const auto meal = ColumnCellTexts(BAND_MEAL_TOTAL, mealTotal);
    const auto day = ColumnCellTexts(BAND_DAY_TOTAL, dayTotal);
    for (int r = 0; r < NUM_BAND_ROWS; ++r) {
        m_text[r][BAND_MEAL_TOTAL] = meal[r];
        m_text[r][BAND_DAY_TOTAL] = day[r];
    }
    for (int c = 0; c < NUM_VALUE_COLUMNS; ++c)
        m_reading.Update(c, m_text);
}

bool CAnalysisBand::BeginPaint(const QRect& area) {
    m_bPainted = true;
    return m_repaintRect.isNull() || !m_repaintRect.contains(area);
}

void CAnalysisBand::Paint(QPainter& p) const {
    const ViewLayout& v = theProgramState.g_viewLayout;
    const int lh = v.lh;
    p.setFont(m_surface.font());

    p.setPen(FRAME_GRAY);
    p.setBrush(LIGHT_GRAY);
    DrawRectangle(p, v.band);

    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(LIGHT_GRAY);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < NUM_BAND_COLUMNS; ++i) {
        // The body box looks engraved: gray, and white one pixel lower right.
        const WinRect& body = v.bodyBox[i];
        p.setPen(FRAME_GRAY);
        DrawRectangle(p, body);
        p.setPen(WHITE);
        DrawRectangle(p, {body.left + 1, body.top + 1, body.right + 1, body.bottom + 1});

        const WinRect& header = v.headerBox[i];
        p.setPen(HEADER_TEXT);
        p.drawText(header.ToQRect(), LABEL_FLAGS,
                   QStringLiteral("  ") + res::LoadQString(IDS_HEADER_BASE + i));

        // The header line looks raised: white at the top and left, gray below and right.
        const QPoint bottomLeft(header.left, header.top + lh);
        const QPoint topLeft(header.left, header.top);
        const QPoint topRight(header.right, header.top);
        const QPoint bottomRight(header.right, header.top + lh);
        p.setPen(WHITE);
        DrawLineTo(p, bottomLeft, topLeft);
        DrawLineTo(p, topLeft, topRight);
        p.setPen(FRAME_GRAY);
        DrawLineTo(p, topRight, bottomRight);
        DrawLineTo(p, bottomRight, bottomLeft);
    }
    p.setBackgroundMode(Qt::TransparentMode);

    for (int r = 0; r < NUM_BAND_ROWS; ++r) {
        for (int c = 0; c < NUM_VALUE_COLUMNS; ++c) {
            const QString text = QString::fromStdString(m_text[r][c]);
            if (r == NUT_WEIGHT && c == BAND_FOOD_ITEM) {
                p.setPen(BLACK_TEXT); // the portion text, at the top of its cell
                p.drawText(v.valueCell[r][c].ToQRect(), PORTION_FLAGS, text);
            } else {
                p.setPen(RowColor(r));
                p.drawText(v.valueCell[r][c].ToQRect(), VALUE_FLAGS, text);
            }
        }
        const NutrientInfo& nutrient = g_nutrientInfo[r];
        p.setPen(RowColor(r));
        p.drawText(v.rowLabel[r].ToQRect(), LABEL_FLAGS, res::LoadQString(nutrient.nameId));
        p.drawText(v.unitCell[r].ToQRect(), LABEL_FLAGS, res::LoadQString(nutrient.unitNameId));
    }
}
