#include "view/TavView.h"

#include "charts/MealChartDlg.h"
#include "model/RunningTotals.h"

void CTavView::OnNutrientChart() {
    // A window of its own, over whichever window is active, as the day's other dialogs.
    CMealChartDlg dlg(Totals().MealTotals());
    ModalUi().RunDialog(dlg);
}
