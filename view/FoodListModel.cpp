#include "view/FoodListModel.h"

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
    const Item& item = *m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return item.second.display;
    case HeightRole:
        return item.second.nHeight;
    default:
        return {};
    }
}

Qt::ItemFlags CFoodListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

const CFoodListModel::Item* CFoodListModel::Intern(std::string_view item) {
    if (const auto found = m_items.find(item); found != m_items.end())
        return &*found;
    const auto it = m_items.try_emplace(std::string(item)).first;
    it->second.display = QString::fromStdString(ListItemDisplayText(it->first));
    it->second.nHeight = m_measure(it->second.display);
    return &*it;
}

void CFoodListModel::Clear() {
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void CFoodListModel::SetStrings(const std::vector<std::string_view>& items) {
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(items.size());
    for (const std::string_view item : items)
        m_rows.push_back(Intern(item));
    endResetModel();
}

bool CFoodListModel::Append(std::string_view item) {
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

void CFoodListModel::Remeasure() {
    emit layoutAboutToBeChanged();
    for (auto& [item, shown] : m_items)
        shown.nHeight = m_measure(shown.display);
    emit layoutChanged();
}
