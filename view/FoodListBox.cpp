#include "view/FoodListBox.h"

#include "view/FoodItemDelegate.h"
#include "view/FoodListModel.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

CFoodListBox::CFoodListBox(QWidget* parent)
    : QListView(parent),
      m_model(new CFoodListModel([this](const QString& display) { return MeasureHeight(display); },
                                 this)),
      m_delegate(new CFoodItemDelegate(WrapWidth(), this)) {
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformItemSizes(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_bProgramChange && !m_bMouseDown)
            emit SelChange();
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { emit DoubleClick(); });
}

int CFoodListBox::WrapWidth() const {
    // The narrowest the text ever has: inside the frame, beside a vertical scroll bar.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return std::max(1, width() - 2 * frameWidth() - scrollBar - FOOD_ITEM_INDENT);
}

int CFoodListBox::MeasureHeight(const QString& display) const {
    if (!m_textHeight)
        m_textHeight.emplace(font());
    return m_textHeight->Height(display, WrapWidth());
}

void CFoodListBox::changeEvent(QEvent* event) {
    // Items measured so far keep their heights; later ones are measured in the new font.
    if (event->type() == QEvent::FontChange)
        m_textHeight.reset();
    QListView::changeEvent(event);
}

void CFoodListBox::resizeEvent(QResizeEvent* event) {
    // The viewport's resizes come here too, as when the scroll bar shows, and leave the
    // width the texts wrap in as it was: only a change of that width measures them again.
    if (const int wrapWidth = WrapWidth(); wrapWidth != m_delegate->WrapWidth()) {
        m_delegate->SetWrapWidth(wrapWidth);
        m_model->Remeasure();
    }
    QListView::resizeEvent(event);
}

void CFoodListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_bMouseDown = true;
    QListView::mousePressEvent(event);
}

void CFoodListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !m_bMouseDown)
        return;
    m_bMouseDown = false;
    if (GetCount() > 0)
        emit SelChange();
}

QItemSelectionModel::SelectionFlags CFoodListBox::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const {
    // A view lets Ctrl with a click or the space bar take the selected item's selection
    // away; a list box keeps its one selected item, also when the click is beside the items.
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect;
    return command;
}

void CFoodListBox::LayOutInBatches() {
    setLayoutMode(QListView::Batched);
    setBatchSize(LAYOUT_BATCH);
}

void CFoodListBox::ResetContent() {
    const QScopedValueRollback guard(m_bProgramChange, true);
    m_model->Clear();
}

std::size_t CFoodListBox::SetStrings(const std::vector<std::string_view>& items) {
    const QScopedValueRollback guard(m_bProgramChange, true);
    return m_model->SetStrings(items);
}

int CFoodListBox::AddString(std::string_view item) {
    const QScopedValueRollback guard(m_bProgramChange, true);
    return m_model->Append(item) ? m_model->rowCount() - 1 : -1;
}

void CFoodListBox::DeleteString(int index) {
    const QScopedValueRollback guard(m_bProgramChange, true);
    const bool wasSelected = GetCurSel() == index;
    m_model->Remove(index);
    // The view would select the next item in place of the deleted one; a list box
    // leaves nothing selected.
    if (wasSelected)
        selectionModel()->clearSelection();
}

int CFoodListBox::GetCount() const {
    return m_model->rowCount();
}

const std::string& CFoodListBox::GetText(int index) const {
    return m_model->String(index);
}

int CFoodListBox::GetCurSel() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void CFoodListBox::SetCurSel(int index) {
    const QScopedValueRollback guard(m_bProgramChange, true);
    if (index < 0 || index >= GetCount()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex item = m_model->index(index);
    selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    scrollTo(item);
}

void CFoodListBox::SetRedraw(bool on) {
    setUpdatesEnabled(on);
    if (on)
        viewport()->update();
}

int CFoodListBox::GetItemHeight(int index) const {
    return m_model->Height(index);
}
