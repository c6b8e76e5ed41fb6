// The analysis band across the bottom of the view, and the view's background colour.
//
// A column that an edit changes is drawn at once: its texts are stored and its region
// repainted immediately. A paint that the window system asks for draws the whole band
// from the running totals, as the band always shows them.
#include "view/TavView.h"

#include "framework/ModalUi.h"
#include "model/FoodDatabase.h"
#include "model/NutrientInfo.h"
#include "model/PortionFormat.h"
#include "model/TavDoc.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"
#include "view/FoodListBox.h"
#include "view/ProgramState.h"
#include "view/ScreenColor.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>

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

void CTavView::ClearColumn(int column) {
    for (auto& row : m_bandText)
        row[column].clear();
    RepaintBand(theProgramState.g_viewLayout.ValueColumn(column));
}

void CTavView::DrawColumn(int column, const CNutrients& v) {
    const auto texts = ColumnCellTexts(column, v);
    for (int r = 0; r < NUM_BAND_ROWS; ++r)
        m_bandText[r][column] = texts[r];
    RepaintBand(theProgramState.g_viewLayout.ValueColumn(column));
}

void CTavView::DrawPortionText(const std::string& text) {
    m_bandText[NUT_WEIGHT][BAND_FOOD_ITEM] = text;
    RepaintBand(theProgramState.g_viewLayout.valueCell[NUT_WEIGHT][BAND_FOOD_ITEM]);
}

void CTavView::ClearCurrent() {
    ClearColumn(BAND_FOOD_ITEM);
    m_amountEdit->clear();
}

void CTavView::RepaintBand(const WinRect& rect) {
    // Before the first paint (the initial update) that paint will draw the whole band from
    // the totals; drawing now would paint the whole window early, once for every column.
    if (!m_bPainted) {
        update(rect.ToQRect());
        return;
    }
    const QScopedValueRollback guard(m_bandRepaintRect, rect.ToQRect());
    repaint(m_bandRepaintRect);
}

void CTavView::RefreshBandTexts() {
    const int selected = m_entryList->GetCurSel();
    if (selected >= 0) {
        const auto texts = ColumnCellTexts(BAND_FOOD_ITEM, m_current);
        for (int r = 0; r < NUM_BAND_ROWS; ++r)
            m_bandText[r][BAND_FOOD_ITEM] = texts[r];
        m_bandText[NUT_WEIGHT][BAND_FOOD_ITEM] = PortionText(Meal()[selected]);
    } else {
        for (auto& row : m_bandText)
            row[BAND_FOOD_ITEM].clear();
    }
    const auto meal = ColumnCellTexts(BAND_MEAL_TOTAL, Totals().MealTotal(m_nMeal));
    const auto day = ColumnCellTexts(BAND_DAY_TOTAL, Totals().DayTotal());
    for (int r = 0; r < NUM_BAND_ROWS; ++r) {
        m_bandText[r][BAND_MEAL_TOTAL] = meal[r];
        m_bandText[r][BAND_DAY_TOTAL] = day[r];
    }
}

void CTavView::paintEvent(QPaintEvent* event) {
    const bool bColumnOnly =
        !m_bandRepaintRect.isNull() && m_bandRepaintRect.contains(event->rect());
    m_bPainted = true;
    QPainter painter(this);
    // The band covers a column's region entirely; anything else is erased first.
    if (!bColumnOnly)
        painter.fillRect(event->rect(), ScreenColor());
    if (!m_entryList)
        return; // not laid out yet
    if (!bColumnOnly)
        RefreshBandTexts();
    PaintBand(painter);
}

void CTavView::PaintBand(QPainter& p) const {
    const ViewLayout& v = theProgramState.g_viewLayout;
    const int lh = v.lh;
    p.setFont(font());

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
            const QString text = QString::fromStdString(m_bandText[r][c]);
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

void CTavView::OnChooseScreenColor() {
    std::array<QColor, 16> customColors;
    customColors.fill(WHITE);
    const std::optional<QColor> color = ModalUi().ChooseColor(this, BLACK_TEXT, customColors, true);
    if (!color)
        return;
    StoreScreenColor(*color);
    update();
}
