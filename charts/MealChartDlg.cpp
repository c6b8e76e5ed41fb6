/*
 * Shows one nutrient's totals per meal in a graph control and lets a drop-down list switch the
 * nutrient. The constructor only builds, names and places the controls; the first showing runs
 * OnInitDialog, which fills the list, reads the stored choice and sends the first data. After that
 * a new choice in the list updates m_nNutrient, and the title and data are sent again from it. A
 * nutrient's channel number is also its index in the list, so one integer serves the list, the
 * totals and the profile.
 */
#include "charts/MealChartDlg.h"

#include "framework/CommandRouter.h"
#include "framework/DialogLayout.h"
#include "framework/DialogPlacement.h"
#include "framework/DropDownListStyle.h"
#include "framework/GraphControl.h"
#include "model/NutrientInfo.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"
#include "res/Settings.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// The graph control's types and drawing modes the chart uses.
constexpr int GRAPH_SHARES = 2;
constexpr int DRAW_CHART = 3;
constexpr int PRINT_CHART = 5;
constexpr int PRINT_STYLE = 1;

// The default of the setting and the fallback in StoredNutrient are written in two places; this
// keeps a missing value and an unusable one leading to the same nutrient.
static_assert(SettingRow(Setting::ChartNutrient).nDefault == NUT_TOTAL_FAT,
              "with nothing in the profile the chart shows total fat");

// The profile may hold any integer, and the result indexes both the list and the meal totals.
// NUM_NUTRIENTS itself is already out of range, as the last channel is NUM_NUTRIENTS - 1.
int StoredNutrient() {
    const int nNutrient = GetSetting(Setting::ChartNutrient);
    return nNutrient < 0 || nNutrient >= NUM_NUTRIENTS ? NUT_TOTAL_FAT : nNutrient;
}

} // namespace

CMealChartDlg::CMealChartDlg(const std::array<CNutrients, NUM_MEALS>& mealTotals,
                             CGraphControl* graph, QWidget* parent)
    : QDialog(parent), m_mealTotal(mealTotals), m_cbNutrient(new QComboBox(this)),
      m_pGraph(graph ? graph : new CGraphControl) {
    setWindowTitle(res::LoadQString(IDS_CHART_CAPTION));
    // As a child of the dialog the graph is deleted with it, whether it was handed in or made
    // here.
    m_pGraph->setParent(this);
    m_pGraph->SetEmptyText(res::LoadQString(IDS_CHART_NO_DATA));

    const CDialogLayout layout(*this);
    setFixedSize(layout.ClientSize(263, 152));
    layout.Place(m_pGraph, "graph", 20, 11, 222, 111);
    m_pGraph->setAccessibleName(res::LoadQString(IDS_ACC_CHART_GRAPH));
    m_cbNutrient->setStyle(DropDownListStyle());
    // The template's height of the list includes its open part.
    layout.Place(m_cbNutrient, "nutrientCombo", 20, 131, 103, 58);
    m_cbNutrient->setAccessibleName(res::LoadQString(IDS_ACC_CHART_NUTRIENT));
    m_cbNutrient->setAccessibleDescription(res::LoadQString(IDS_ACC_CHART_NUTRIENT_DESC));
    // Keeps the width that Place gave but swaps the height, which covers the open list, for that
    // of the closed box. It has to follow both Place and setStyle, since the size hint depends on
    // the style.
    m_cbNutrient->resize(m_cbNutrient->width(), m_cbNutrient->sizeHint().height());
    auto* print = new QPushButton(res::LoadQString(IDS_CHART_PRINT_BUTTON), this);
    layout.Place(print, "printButton", 153, 130, 35, 14);
    print->setAccessibleDescription(res::LoadQString(IDS_ACC_CHART_PRINT_DESC));
    auto* ok = new QPushButton(res::LoadQString(IDS_OK_BUTTON), this);
    layout.Place(ok, "okButton", 207, 130, 35, 14);
    ok->setDefault(true);

    connect(print, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [this] { OnPrintChart(); }); });
    connect(ok, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { OnOK(); }); });
}

// Qt's show(), open() and exec() all come through here. m_bStarted keeps a second showing from
// filling the list again.
void CMealChartDlg::setVisible(bool visible) {
    // Before anything shows: the chart draws when it is first shown.
    if (visible && !m_bStarted)
        OnInitDialog();
    QDialog::setVisible(visible);
}

void CMealChartDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOverOwner(*this, parentWidget());
}

// Has to run once only, as a second run would append the nutrients again and connect the list
// twice. A caller that runs it before the dialog is shown sets m_bStarted, and setVisible then
// leaves it out.
bool CMealChartDlg::OnInitDialog() {
    m_bStarted = true;
    // Item c is channel c.
    for (const NutrientInfo& nutrient : g_nutrientInfo)
        m_cbNutrient->addItem(res::LoadQString(nutrient.nameId));
    // The list must be filled by now: SetChartTitle takes the nutrient's name from the item at
    // this index.
    m_nNutrient = StoredNutrient();
    m_cbNutrient->setCurrentIndex(m_nNutrient);

    m_pGraph->SetProperty("GraphType", GRAPH_SHARES);
    m_pGraph->SetProperty("NumPoints", NUM_MEALS);
    SetChartTitle();
    m_pGraph->SetProperty("DataReset", 1);
    // The legend texts carry no index, so their order alone ties them to the meals; SetChartData
    // sends its values in the same order. The meal names must have consecutive string ids from
    // IDS_MEAL_BASE on.
    for (int i = 0; i < NUM_MEALS; ++i)
        m_pGraph->SetProperty("LegendText", res::LoadQString(IDS_MEAL_BASE + unsigned(i)));
    SetChartData();

    // Only a choice made from here on is a change of the nutrient.
    connect(m_cbNutrient, &QComboBox::currentIndexChanged, this,
            [this] { RunGuarded(this, [this] { OnNutrientChanged(); }); });
    return true;
}

void CMealChartDlg::OnNutrientChanged() {
    m_pGraph->SetProperty("DataReset", 1);
    // Set before the two calls below, which read m_nNutrient and not the list.
    m_nNutrient = m_cbNutrient->currentIndex();
    SetChartTitle();
    SetChartData();
    m_pGraph->SetProperty("DrawMode", DRAW_CHART);
}

void CMealChartDlg::OnPrintChart() {
    m_pGraph->SetProperty("PrintStyle", PRINT_STYLE);
    m_pGraph->SetProperty("DrawMode", PRINT_CHART);
}

// Writes the nutrient even when it was not changed, so an out-of-range value in the profile is
// replaced by the fallback.
void CMealChartDlg::OnOK() {
    WriteSetting(Setting::ChartNutrient, m_nNutrient);
    accept();
}

void CMealChartDlg::SetChartTitle() {
    const QString title =
        m_cbNutrient->itemText(m_nNutrient) + res::LoadQString(IDS_CHART_TITLE_SUFFIX);
    m_pGraph->SetProperty("GraphTitle", title);
    // The drawn title is what a reader hears of the chart besides its name.
    m_pGraph->setAccessibleDescription(title);
}

// Sends one value per meal for the current nutrient. Both callers send DataReset beforehand, so
// that the values start again at the first meal.
void CMealChartDlg::SetChartData() {
    for (int i = 0; i < NUM_MEALS; ++i)
        m_pGraph->SetProperty("GraphData", float(m_mealTotal[size_t(i)][m_nNutrient]));
}
