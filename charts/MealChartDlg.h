#pragma once

#include "model/Food.h"
#include "model/Nutrients.h"

#include <QDialog>

#include <array>

class CGraphControl;
class QComboBox;

// The nutrient chart: how one nutrient of the day is shared among the six meals, as a
// pie, with a list to choose the nutrient, Print and OK. It reads the meal totals it is
// given and changes nothing. The chosen nutrient is kept in the profile (section
// "Chartivo", key "Nutrient") when the dialog is closed with OK; Cancel keeps what was
// stored.
//
// The dialog starts (OnInitDialog) when it is first shown. Its controls are named
// nutrientCombo, graph, printButton and okButton.
class CMealChartDlg : public QDialog {
    Q_OBJECT
public:
    // graph, when given, is the chart control to drive (the dialog takes it over); a
    // test hands in one that records what it is told.
    explicit CMealChartDlg(const std::array<CNutrients, NUM_MEALS>& mealTotals,
                           CGraphControl* graph = nullptr, QWidget* parent = nullptr);

    int Nutrient() const { return m_nNutrient; }

    // Fills the list, takes the nutrient from the profile and sets up the chart.
    bool OnInitDialog();

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnNutrientChanged();
    void OnPrintChart();
    void OnOK();
    void SetChartTitle();
    void SetChartData();

    const std::array<CNutrients, NUM_MEALS> m_mealTotal;
    QComboBox* m_cbNutrient;
    CGraphControl* m_pGraph;
    // The chosen nutrient channel, 0..NUM_NUTRIENTS - 1.
    int m_nNutrient = NUT_TOTAL_FAT;
    bool m_bStarted = false;
};
