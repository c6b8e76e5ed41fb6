/*
 * Feeds the list view from rows that are pointers into a store of distinct strings, so equal items
 * share one display text and one height. Filling passes each string through Intern; data and
 * Height go through HeightOf, which measures the display text on first demand. Emptying or
 * refilling drops only the pointers: the store and its measurements stay for the next filling.
 */
#include "view/FoodListModel.h"

#include "model/FoodName.h"
#include "view/FoodListText.h"

#include <new>

CFoodListModel::CFoodListModel(Measure measure, QObject* parent)
    : QAbstractListModel(parent), m_measure(std::move(measure)) {}

int CFoodListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant CFoodListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return Display(*m_rows[index.row()]);
    case HeightRole:
        return HeightOf(*m_rows[index.row()]);
    default:
        return {};
    }
}

Qt::ItemFlags CFoodListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

// The slot of an index remembers one string only. Say "12;A" is kept and "12;B" arrives: the slot
// holds another text, so the map is searched, B is added and the slot then points to B; a second
// "12;B" right after needs no search.
const CFoodListModel::Item* CFoodListModel::Intern(std::string_view item) {
    const std::uint16_t index = FoodNameIndex(item);
    if (index >= m_lastOfIndex.size())
        m_lastOfIndex.resize(index + 1);
    const Item*& last = m_lastOfIndex[index];
    if (last && last->first == item)
        return last;
    // Every string kept is the last of its index for a while: with none of this index kept
    // yet, the string is new.
    const auto found = last ? m_items.find(item) : m_items.end();
    last = found != m_items.end() ? &*found : &*m_items.try_emplace(std::string(item)).first;
    return last;
}

const QString& CFoodListModel::Display(const Item& item) const {
    const Shown& shown = item.second;
    if (!shown.bDisplayMade) {
        shown.display = ListItemDisplayQString(item.first);
        shown.bDisplayMade = true;
    }
    return shown.display;
}

int CFoodListModel::HeightOf(const Item& item) const {
    const Shown& shown = item.second;
    if (shown.nHeight < 0)
        shown.nHeight = m_measure(Display(item));
    return shown.nHeight;
}

int CFoodListModel::Height(int row) const {
    return HeightOf(*m_rows[row]);
}

void CFoodListModel::Clear() {
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

std::size_t CFoodListModel::SetStrings(const std::vector<std::string_view>& items) {
    beginResetModel();
    m_rows.clear();
    try {
        m_rows.reserve(items.size());
        for (const std::string_view item : items)
            m_rows.push_back(Intern(item));
    } catch (const std::bad_alloc&) {
        // The rows made so far stay: a list holds what fitted.
    }
    endResetModel();
    return m_rows.size();
}

bool CFoodListModel::Append(std::string_view item) {
    // Interning and making room can throw, so both come before beginInsertRows: push_back then
    // needs no memory, and views never see an insertion begun but not ended.
    const Item* interned = nullptr;
    try {
        interned = Intern(item);
        m_rows.reserve(m_rows.size() + 1);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_rows.push_back(interned);
    endInsertRows();
    return true;
}

void CFoodListModel::Remove(int row) {
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

// Only the heights are dropped: the display texts do not depend on the width. The layout signals
// tell the view to lay its items out anew.
void CFoodListModel::Remeasure() {
    emit layoutAboutToBeChanged();
    // Measured again when next asked for, so that a list of many foods is not held up.
    for (auto& [item, shown] : m_items)
        shown.nHeight = -1;
    emit layoutChanged();
}
