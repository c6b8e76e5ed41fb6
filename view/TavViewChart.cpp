#include "view/TavView.h"

#include "charts/MealChartDlg.h"

void CTavView::OnNutrientChart() {
    // A window of its own, over whichever window is active, as the day's other dialogs.
    CMealChartDlg dlg(m_totals.MealTotals());
    ModalUi().RunDialog(dlg);
}
