#pragma once

#include "framework/ModalUi.h"
#include "framework/View.h"
#include "model/Food.h"
#include "model/Nutrients.h"
#include "view/AmountText.h"
#include "view/AnalysisBand.h"
#include "view/DayHistory.h"
#include "view/DayPrintJob.h"
#include "view/FoodBrowser.h"
#include "view/ViewLayout.h"

#include <QPoint>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CActivationWatch;
class CFoodListBox;
class CRunningTotals;
class CTavDoc;
class QComboBox;
class QLineEdit;
class QPushButton;

// The view of one diary day: the meal editor on the left (meal chooser, entry list,
// "&Delete", amount field and "Amt. O&K"), the food browser on the right (group chooser
// or search field, food list, "I &Eat" and the bitmap buttons) and the nutrient analysis
// band across the bottom. The controls behave as in a dialog: Tab, the arrow keys,
// Enter on a push button and the mnemonics move between them.
//
// The view lays the window out, edits the meals, routes its commands and takes the quick
// input; the food browser (CFoodBrowser), the band (CAnalysisBand) and the print job
// (CDayPrintJob) keep their own state, and the view creates their controls, wires them
// and hands them its commands and print hooks.
//
// The child controls carry object names (mealCombo, groupCombo, entryList, foodList,
// deleteButton, searchEdit, eatButton, amountEdit, amountOkButton, globalButton,
// localButton, normalButton, reverseButton, sortUpButton, sortDownButton).
class CTavView : public CView {
    Q_OBJECT
public:
    explicit CTavView(QWidget* parent = nullptr);
    ~CTavView() override;

    // Lays out and fills the controls and shows the document's running totals.
    void OnInitialUpdate() override;

    // The day window that last had the focus, or null when none is open.
    static CTavView* ActiveView();

    // A command chosen in one of the view's own popup menus, taken before any routing:
    // a number in one of the popup ranges is carried out here, any other goes to the
    // view's command table. Returns whether something took it. The main menu's commands
    // never come here, so a popup number that a menu command shares keeps both meanings.
    bool OnCommand(unsigned nID);
    using CCmdTarget::OnCommand;

    // The running totals of the day's meals and of the whole day, which its document keeps.
    const CNutrients& MealTotal(int meal) const;
    const CNutrients& DayTotal() const;
    const CNutrients& Current() const { return m_current; }
    int CurrentMeal() const { return m_nMeal; }

    // The analysis band across the bottom, as it shows the day now.
    const CAnalysisBand& Band() const { return m_band; }

    // The food browser at the right, as it lists the foods now.
    const CFoodBrowser& Browser() const { return m_browser; }

    // Printing the day's nutrient analysis: the print loop's hooks, which hand each step to
    // the job (view/DayPrintJob.h).
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(QPainter* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(QPainter* pDC, CPrintInfo* pInfo) override;
    void OnPrint(QPainter* pDC, CPrintInfo* pInfo) override;
    void OnDraw(QPainter* pDC) override;
    void OnEndPrinting(QPainter* pDC, CPrintInfo* pInfo) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildCommandTable();
    void OnSetFocus();
    void RecordActiveView();

    // Layout and controls (TavViewLayout.cpp).
    void EnsureLayout();
    void CreateControls();

    // Meal editing and the meal clipboard (TavViewEdit.cpp).
    void FillMealCombo();
    void OnMealSelChange();
    void FillEntryList();
    void OnEat();
    void OnEntrySelChange();
    // Gives the selected entry the amount the field confirms (ConfirmedAmount): the text
    // the user typed, or whole the amount SetAmountText last wrote for that entry. So
    // SetAmountText(a) and then OnAmountOk() applies a to the selected entry as it is,
    // five digits too.
    void OnAmountOk();
    void OnDelete();
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnEditClear();
    void ClearMeal();
    // Takes back the day's latest edit and shows the meal it changed, nothing selected.
    void OnEditUndo();
    void UpdateCanUndo(CCmdUI& cmdUI) const;
    // Carries out the edit as a step of the day's history.
    CNutrients Edit(const DayEdit& edit);
    void UpdateMealHasEntries(CCmdUI& cmdUI) const;
    void UpdateClipboardHasEntries(CCmdUI& cmdUI) const;
    // Shows the amount in the amount field and remembers it as shown for the entry
    // selected now.
    void SetAmountText(std::uint16_t amount);
    // The meal shown and the day's running totals, as the document holds them.
    const CMeal& Meal() const;
    const CRunningTotals& Totals() const;
    std::string PortionText(const CFood& entry) const;
    void RedrawMealAndDay();
    // The food item column painted empty and the amount field emptied.
    void ClearCurrent();

    // The view's surface: its background colour and the band (TavView.cpp). The band's
    // texts for a paint of the whole band: the current entry, if one is selected, and the
    // running totals.
    void RefreshBand();
    void OnChooseScreenColor();

    // The nutrient chart of the day's meals (TavViewChart.cpp).
    void OnNutrientChart();

    // Quick input with the mouse (TavViewQuick.cpp).
    void OnLButtonDown(const PopupPress& press);
    void OnRButtonDown(const PopupPress& press);
    // The basis amount of the selected entry's food, nullopt when none is selected.
    std::optional<std::uint16_t> SelectedBasis();
    void ApplyQuickAmount(unsigned nID);
    void OnGramQuickInput();
    void OnOunceQuickInput();
    void OnServingQuickInput();
    void OnToggleLeftQuickInput();
    void OnUpdateGramQuickInput(CCmdUI& cmdUI) const;
    void OnUpdateOunceQuickInput(CCmdUI& cmdUI) const;
    void OnUpdateServingQuickInput(CCmdUI& cmdUI) const;
    void OnUpdateToggleLeftQuickInput(CCmdUI& cmdUI) const;
    // A food selected in the food list: after a sorted food's value shows, the next left
    // press on the background opens no menu.
    void OnFoodSelChange();
    // Tracks one of the view's popup menus, unless it has no items; the chosen item's
    // command number (its data) goes to OnCommand. openedBy is the press that opened it.
    void TrackViewPopup(class QMenu& menu, QPoint globalPos, PopupAlign align, PopupButton button,
                        std::optional<PopupPress> openedBy = std::nullopt);

    // Finding the lowest or highest entry (TavViewFind.cpp).
    void OnFindLowest();
    void OnFindHighest();
    void TrackFindMenu(unsigned titleId);
    // The find in the mode m_nFindMode, by the channel of menu item nID, from the meal after
    // m_nFindMeal.
    void FindExtreme(unsigned nID);
    void OnUpdateFind(CCmdUI& cmdUI) const;

    // Dialog-style keyboard handling (TavViewKeyboard.cpp).
    bool HandleDialogKey(QWidget* focus, const class QKeyEvent& key);
    QWidget* MnemonicTarget(QWidget* focus, const class QKeyEvent& key) const;
    void MoveFocus(QWidget* from, bool forward, bool tabStopsOnly);
    bool IsReachable(const QWidget* control) const;

    CTavDoc* m_pDayDoc = nullptr;
    // The day's edits, for undo; made with the view's document at the initial update.
    std::unique_ptr<CDayHistory> m_history;
    std::int16_t m_nMeal = 0;
    QComboBox* m_mealCombo = nullptr;
    CFoodListBox* m_entryList = nullptr;
    QPushButton* m_eatButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_amountOkButton = nullptr;
    QLineEdit* m_amountEdit = nullptr;
    CNutrients m_current;
    // The find's mode (0 lowest, 1 highest) and the meal of its last result (-1 none).
    std::int16_t m_nFindMode = 0;
    std::int16_t m_nFindMeal = -1;
    // When false, the next left press on the view's background only sets it again and opens
    // nothing: after a sorted food's value showed, that press opens no menu of its own.
    bool m_bClickArmed = true;
    // What SetAmountText last wrote into the amount field.
    ShownAmount m_shownAmount;

    // Tells each activation of the day's window; null outside a child window.
    CActivationWatch* m_pActivation = nullptr;
    // The controls in creation order, which is the keyboard order.
    std::vector<QWidget*> m_controls;
    CAnalysisBand m_band{*this};
    CFoodBrowser m_browser;
    // The print job under way.
    CDayPrintJob m_printJob;
};
