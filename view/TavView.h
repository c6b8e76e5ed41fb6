#pragma once

#include "framework/ModalUi.h"
#include "framework/View.h"
#include "model/Food.h"
#include "model/Nutrients.h"
#include "report/PrintedAnalysis.h"
#include "view/AmountText.h"
#include "view/BandText.h"
#include "view/SortState.h"
#include "view/ViewLayout.h"

#include <QFont>
#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CActivationWatch;
class CBitmapButton;
class CFoodListBox;
class CRunningTotals;
class CTavDoc;
class CValuePopup;
class QComboBox;
class QLineEdit;
class QPushButton;

// The view of one diary day: the meal editor on the left (meal chooser, entry list,
// "&Delete", amount field and "Amt. O&K"), the food browser on the right (group chooser
// or search field, food list, "I &Eat" and the bitmap buttons) and the nutrient analysis
// band across the bottom. The controls behave as in a dialog: Tab, the arrow keys,
// Enter on a push button and the mnemonics move between them.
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

    // What the analysis band shows now in value cell (row, column), column being
    // BAND_FOOD_ITEM, BAND_MEAL_TOTAL or BAND_DAY_TOTAL; (0, BAND_FOOD_ITEM) holds the
    // portion text. Empty for a cell that shows nothing.
    const std::string& BandCellText(int row, int column) const { return m_bandText[row][column]; }

    // How this day's food list was last ordered.
    const SortState& FoodListSort() const { return m_sort; }

    // Printing the day's nutrient analysis (TavViewPrint.cpp). A job starts from the first
    // meal, measures its spacings from the printer's default font, prints page after page
    // each going on where the last stopped, and ends after the page with the day total.
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(QPainter* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(QPainter* pDC, CPrintInfo* pInfo) override;
    void OnPrint(QPainter* pDC, CPrintInfo* pInfo) override;
    void OnDraw(QPainter* pDC) override;
    void OnEndPrinting(QPainter* pDC, CPrintInfo* pInfo) override;
    // The base font of every printout, for the rest of the run: the one chosen with
    // Choose Printer Font in printer device units, else the default the first job made.
    static const QFont& PrintFont();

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
    int ScreenHeight() const;

    // Food groups and search (TavViewFoods.cpp).
    void FillGroupCombo();
    void FillFoodList();
    void OnGroupSelChange();
    void OnNormalOrder();
    void OnReverseOrder();
    void OnToggleGroupOrder();
    void ShowGroupOrderFaces();
    void OnSearchMode();
    void OnGroupsMode();
    void OnGlobalSearch();
    void OnLocalSearch();
    void FocusSearchText();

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

    // The analysis band and the screen colour (TavViewBand.cpp).
    void DrawColumn(int column, const CNutrients& v);
    void ClearColumn(int column);
    void DrawPortionText(const std::string& text);
    void ClearCurrent();
    void RepaintBand(const WinRect& rect);
    void RefreshBandTexts();
    void PaintBand(class QPainter& painter) const;
    void OnChooseScreenColor();

    // Options > Choose Printer Font (TavViewPrint.cpp).
    void OnChoosePrinterFont();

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

    // Sorting the food list (TavViewSort.cpp).
    void OnSortAscending();
    void OnSortDescending();
    void TrackSortMenu(unsigned titleId);
    // Sorts the food list by the channel of menu item nID, in the direction of the button
    // that opened the menu.
    void SortFoodList(unsigned nID);
    void ShowSortFaces();
    // The list is no longer sorted: called by every refill from a group or a search.
    void ClearSortState();
    void OnFoodSelChange();

    // Dialog-style keyboard handling (TavViewKeyboard.cpp).
    bool HandleDialogKey(QWidget* focus, const class QKeyEvent& key);
    QWidget* MnemonicTarget(QWidget* focus, const class QKeyEvent& key) const;
    void MoveFocus(QWidget* from, bool forward, bool tabStopsOnly);
    bool IsReachable(const QWidget* control) const;

    CTavDoc* m_pDayDoc = nullptr;
    std::int16_t m_nMeal = 0;
    QComboBox* m_mealCombo = nullptr;
    QComboBox* m_groupCombo = nullptr;
    CFoodListBox* m_entryList = nullptr;
    CFoodListBox* m_foodList = nullptr;
    QPushButton* m_eatButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_amountOkButton = nullptr;
    QLineEdit* m_amountEdit = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    CBitmapButton* m_sortUpButton = nullptr;
    CBitmapButton* m_sortDownButton = nullptr;
    CBitmapButton* m_normalButton = nullptr;
    CBitmapButton* m_reverseButton = nullptr;
    CBitmapButton* m_globalButton = nullptr;
    CBitmapButton* m_localButton = nullptr;
    CNutrients m_current;
    bool m_bNormalOrder = true;
    // The find's mode (0 lowest, 1 highest) and the meal of its last result (-1 none).
    std::int16_t m_nFindMode = 0;
    std::int16_t m_nFindMeal = -1;
    // The direction of the sort button whose menu is open.
    bool m_bSortMenuAscending = false;
    SortState m_sort;
    // The value of the food selected in the sorted list; made when first shown.
    CValuePopup* m_pValuePopup = nullptr;
    // When false, the next left press on the view's background only sets it again and opens
    // nothing: after a sorted food's value showed, that press opens no menu of its own.
    bool m_bClickArmed = true;
    // What SetAmountText last wrote into the amount field.
    ShownAmount m_shownAmount;

    // Tells each activation of the day's window; null outside a child window.
    CActivationWatch* m_pActivation = nullptr;
    // The controls in creation order, which is the keyboard order.
    std::vector<QWidget*> m_controls;
    // The band's value cell texts as last drawn, [row][value column].
    std::array<std::array<std::string, NUM_VALUE_COLUMNS>, NUM_BAND_ROWS> m_bandText;
    // While a band region is drawn at once, that region; null otherwise.
    QRect m_bandRepaintRect;
    // Whether the view has been painted yet; until then nothing shown is out of date.
    bool m_bPainted = false;

    // The print job under way: its spacings, the page, the day as it prints, the canvas
    // its pages are drawn on, where the page's body starts, and the painter's font before
    // the job's.
    PrintMetrics m_printMetrics;
    PageGeometry m_printPage;
    std::optional<PrintedDay> m_printDay;
    std::unique_ptr<CPrintCanvas> m_printCanvas;
    int m_nPrintBodyTop = 0;
    QFont m_oldPrintFont;
};
