#pragma once

#include <QAbstractListModel>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The strings of one food list with the measured height of each. Every distinct string
// is kept once, with its display text and height, so that filling the list with tens of
// thousands of entries of a few foods measures each food once.
class CFoodListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // Measures an item's display text; fixed for the model's life.
    using Measure = std::function<int(const QString& display)>;
    static constexpr int HeightRole = Qt::UserRole + 1;

    explicit CFoodListModel(Measure measure, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void Clear();
    // Replaces every row at once.
    void SetStrings(const std::vector<std::string_view>& items);
    // False when memory ran out; the list is then as before.
    bool Append(std::string_view item);
    void Remove(int row);
    // Measures every string again (the list's width changed).
    void Remeasure();
    const std::string& String(int row) const { return m_rows[row]->first; }
    int Height(int row) const { return m_rows[row]->second.nHeight; }

private:
    struct Shown {
        QString display;
        int nHeight = 0;
    };
    using Item = std::pair<const std::string, Shown>;
    // Finds strings by view, so that filling the list copies only strings new to it.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    const Item* Intern(std::string_view item);

    Measure m_measure;
    // Nodes stay put: the rows point into them.
    std::unordered_map<std::string, Shown, Hash, std::equal_to<>> m_items;
    std::vector<const Item*> m_rows;
};
