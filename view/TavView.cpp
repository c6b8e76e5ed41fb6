#include "view/TavView.h"

#include "framework/PrintInfo.h"
#include "framework/WinApp.h"
#include "framework/core/CommandIds.h"
#include "model/TavDoc.h"
#include "res/ResourceIds.h"
#include "view/ActivationWatch.h"
#include "view/FoodListBox.h"
#include "view/QuickInput.h"
#include "view/ScreenColor.h"

#include <QAction>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include <functional>

namespace {

CTavView* s_pActiveView = nullptr;

} // namespace

CTavView::CTavView(QWidget* parent)
    : CView(parent),
      m_browser(*this, [this](QMenu& menu, QPoint globalPos, PopupAlign align, PopupButton button) {
          TrackViewPopup(menu, globalPos, align, button);
      }) {
    // The view paints every pixel itself: the background colour and the band.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    BuildCommandTable();
}

CTavView::~CTavView() {
    if (s_pActiveView == this)
        s_pActiveView = nullptr;
}

CTavView* CTavView::ActiveView() {
    return s_pActiveView;
}

const CNutrients& CTavView::MealTotal(int meal) const {
    return Totals().MealTotal(meal);
}

const CNutrients& CTavView::DayTotal() const {
    return Totals().DayTotal();
}

void CTavView::BuildCommandTable() {
    // The view's commands act on its controls and its day, which exist from the
    // initial update on. fn is one of the view's handlers or a function of the view.
    const auto handler = [this](auto fn) {
        return [this, fn](unsigned) {
            if (m_pDayDoc && m_entryList)
                std::invoke(fn, *this);
        };
    };
    const auto mealHasEntries = [this](CCmdUI& cmdUI) { UpdateMealHasEntries(cmdUI); };
    OnCommand(ID_OPTIONS_SEARCH_MODE,
              handler([](CTavView& view) { view.m_browser.OnSearchMode(); }));
    OnCommand(ID_OPTIONS_GROUPS_MODE,
              handler([](CTavView& view) { view.m_browser.OnGroupsMode(); }));
    OnCommand(ID_OPTIONS_REVERSE_GROUPS,
              handler([](CTavView& view) { view.m_browser.OnToggleGroupOrder(); }));
    OnCommand(ID_EDIT_UNDO, handler(&CTavView::OnEditUndo),
              [this](CCmdUI& cmdUI) { UpdateCanUndo(cmdUI); });
    OnCommand(ID_EDIT_COPY, handler(&CTavView::OnEditCopy), mealHasEntries);
    OnCommand(ID_EDIT_CUT, handler(&CTavView::OnEditCut), mealHasEntries);
    OnCommand(ID_EDIT_PASTE, handler(&CTavView::OnEditPaste),
              [this](CCmdUI& cmdUI) { UpdateClipboardHasEntries(cmdUI); });
    OnCommand(ID_EDIT_CLEAR, handler(&CTavView::OnEditClear), mealHasEntries);
    OnCommand(ID_OPTIONS_SCREEN_COLOR, handler(&CTavView::OnChooseScreenColor));
    const auto updateFind = [this](CCmdUI& cmdUI) { OnUpdateFind(cmdUI); };
    OnCommand(ID_FIND_LOWEST, handler(&CTavView::OnFindLowest), updateFind);
    OnCommand(ID_FIND_HIGHEST, handler(&CTavView::OnFindHighest), updateFind);
    OnCommand(ID_SORT_ASCENDING, handler([](CTavView& view) { view.m_browser.OnSortAscending(); }));
    OnCommand(ID_SORT_DESCENDING,
              handler([](CTavView& view) { view.m_browser.OnSortDescending(); }));
    OnCommand(ID_OPTIONS_PRINTER_FONT,
              handler([](CTavView& view) { CDayPrintJob::ChoosePrinterFont(view); }));
    OnCommand(ID_VIEW_NUTRIENT_CHART, handler(&CTavView::OnNutrientChart));
    OnCommand(
        ID_OPTIONS_GRAM_QUICK_INPUT, [this](unsigned) { OnGramQuickInput(); },
        [this](CCmdUI& cmdUI) { OnUpdateGramQuickInput(cmdUI); });
    OnCommand(
        ID_OPTIONS_OUNCE_QUICK_INPUT, [this](unsigned) { OnOunceQuickInput(); },
        [this](CCmdUI& cmdUI) { OnUpdateOunceQuickInput(cmdUI); });
    OnCommand(
        ID_OPTIONS_SERVING_QUICK_INPUT, [this](unsigned) { OnServingQuickInput(); },
        [this](CCmdUI& cmdUI) { OnUpdateServingQuickInput(cmdUI); });
    OnCommand(
        ID_OPTIONS_LEFT_QUICK_INPUT, [this](unsigned) { OnToggleLeftQuickInput(); },
        [this](CCmdUI& cmdUI) { OnUpdateToggleLeftQuickInput(cmdUI); });
    // The About box belongs to the application; the view lists the command too so that
    // it works the same whichever target the routing reaches first.
    OnCommand(ID_APP_ABOUT, [](unsigned) {
        if (CWinApp* app = CWinApp::Instance())
            app->OnCmdMsg(ID_APP_ABOUT, nullptr);
    });
}

bool CTavView::OnCommand(unsigned nID) {
    // The commands of the view's popup menus, by range of numbers.
    struct PopupRange {
        unsigned first;
        unsigned last;
        void (*handler)(CTavView& view, unsigned nID);
    };
    constexpr auto quickAmount = [](CTavView& view, unsigned nID) { view.ApplyQuickAmount(nID); };
    static constexpr PopupRange ranges[] = {
        {ID_QUICK_SERVING_FIRST, ID_QUICK_SERVING_LAST, quickAmount},
        {ID_QUICK_OUNCE_FIRST, ID_QUICK_OUNCE_LAST, quickAmount},
        {ID_QUICK_GRAM_FIRST, ID_QUICK_GRAM_LAST, quickAmount},
        {ID_FIND_NUTRIENT_FIRST, ID_FIND_NUTRIENT_LAST,
         [](CTavView& view, unsigned nID) { view.FindExtreme(nID); }},
        {ID_SORT_NUTRIENT_FIRST, ID_SORT_NUTRIENT_LAST,
         [](CTavView& view, unsigned nID) { view.m_browser.SortFoodList(nID); }},
    };
    // A range grown for one more nutrient or amount must not take another's numbers.
    static_assert(
        [] {
            for (const PopupRange& a : ranges)
                for (const PopupRange& b : ranges)
                    if (&a != &b && a.first <= b.last && b.first <= a.last)
                        return false;
            return true;
        }(),
        "the popup menus' ranges are disjoint");
    for (const PopupRange& range : ranges) {
        if (nID >= range.first && nID <= range.last) {
            range.handler(*this, nID);
            return true;
        }
    }
    return OnCmdMsg(nID, nullptr);
}

void CTavView::TrackViewPopup(QMenu& menu, QPoint globalPos, PopupAlign align, PopupButton button,
                              std::optional<PopupPress> openedBy) {
    // A menu without items would show nothing and still take the next click.
    if (menu.isEmpty())
        return;
    if (QAction* chosen = ModalUi().TrackPopupMenu(menu, globalPos, align, button, openedBy))
        OnCommand(chosen->data().toUInt());
}

void CTavView::OnInitialUpdate() {
    m_pDayDoc = dynamic_cast<CTavDoc*>(GetDocument());
    if (m_pDayDoc)
        m_history = std::make_unique<CDayHistory>(*m_pDayDoc);
    EnsureLayout();
    CreateControls();
    FillMealCombo();
    m_browser.FillGroupCombo();
    m_browser.FillFoodList();
    FillEntryList();
    m_eatButton->setFocus();
    ReadQuickInputSettings();
    m_nMeal = 0;
    RedrawMealAndDay();

    // Every activation of the day window gives the focus to "I &Eat", as the view's own
    // focus does, unless a click into one of its controls is what activates it.
    if (QMdiSubWindow* frame = GetParentFrame())
        m_pActivation = new CActivationWatch(
            frame, [this] { OnSetFocus(); }, this);
}

void CTavView::focusInEvent(QFocusEvent* event) {
    CView::focusInEvent(event);
    OnSetFocus();
}

void CTavView::RecordActiveView() {
    s_pActiveView = this;
}

void CTavView::OnSetFocus() {
    RecordActiveView();
    if (m_eatButton)
        m_eatButton->setFocus();
}

void CTavView::paintEvent(QPaintEvent* event) {
    const bool bWhole = m_band.BeginPaint(event->rect());
    QPainter painter(this);
    // A column the band draws at once covers its region entirely; anything else is erased
    // first.
    if (bWhole)
        painter.fillRect(event->rect(), ScreenColor());
    if (!m_entryList)
        return; // not laid out yet
    if (bWhole)
        RefreshBand();
    m_band.Paint(painter);
}

void CTavView::RefreshBand() {
    const int selected = m_entryList->GetCurSel();
    std::optional<BandFoodItem> foodItem;
    if (selected >= 0)
        foodItem = BandFoodItem{m_current, PortionText(Meal()[selected])};
    m_band.Refresh(foodItem, Totals().MealTotal(m_nMeal), Totals().DayTotal());
}

void CTavView::OnChooseScreenColor() {
    std::array<QColor, 16> customColors;
    customColors.fill(Qt::white);
    const std::optional<QColor> color = ModalUi().ChooseColor(this, Qt::black, customColors, true);
    if (!color)
        return;
    StoreScreenColor(*color);
    update();
}

bool CTavView::OnPreparePrinting(CPrintInfo* pInfo) {
    CDayPrintJob::Prepare();
    return DoPreparePrinting(pInfo);
}

void CTavView::OnBeginPrinting(QPainter* pDC, CPrintInfo*) {
    std::optional<PrintedDay> day;
    if (m_pDayDoc)
        day = MakePrintedDay(m_pDayDoc->Meals(), Totals(), GetDocument()->GetTitle());
    m_printJob.Begin(*pDC, std::move(day));
}

void CTavView::OnPrepareDC(QPainter*, CPrintInfo* pInfo) {
    // The page after the one with the day total is not printed. The base is not asked:
    // it would end the job after one page.
    if (!m_printJob.HasPage())
        pInfo->m_bContinuePrinting = false;
}

void CTavView::OnPrint(QPainter* pDC, CPrintInfo* pInfo) {
    m_printJob.BeginPage(*pDC, *pInfo);
    OnDraw(pDC);
}

void CTavView::OnDraw(QPainter* pDC) {
    // The screen is painted by paintEvent; only a printer's page is drawn here.
    if (m_pDayDoc && pDC->device()->devType() == QInternal::Printer)
        m_printJob.PrintBody();
}

void CTavView::OnEndPrinting(QPainter* pDC, CPrintInfo*) {
    m_printJob.End(*pDC);
}
