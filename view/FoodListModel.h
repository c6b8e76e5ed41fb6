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
// thousands of entries of a few foods measures each food once. A string's display text
// and height are made when first asked for: a list of tens of thousands of different
// foods fills at once, and its items are measured as the view lays them out. A string is
// first looked for as the last one kept of its food index, so that filling the list again
// with tens of thousands of foods finds each at once.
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
    // Replaces every row at once. Returns how many of the items it holds: all of them, or
    // those before the first for which memory ran out.
    std::size_t SetStrings(const std::vector<std::string_view>& items);
    // False when memory ran out; the list is then as before.
    bool Append(std::string_view item);
    void Remove(int row);
    // Measures every string again (the list's width changed).
    void Remeasure();
    const std::string& String(int row) const { return m_rows[row]->first; }
    int Height(int row) const;

private:
    // A cache made on first use, also by the const reads (nHeight < 0: not yet measured).
    struct Shown {
        mutable QString display;
        mutable bool bDisplayMade = false;
        mutable int nHeight = -1;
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
    // The item's display text and height, made now if not yet.
    const QString& Display(const Item& item) const;
    int HeightOf(const Item& item) const;

    Measure m_measure;
    // Nodes stay put: the rows point into them.
    std::unordered_map<std::string, Shown, Hash, std::equal_to<>> m_items;
    // By food index (FoodNameIndex), the string of that index kept last.
    std::vector<const Item*> m_lastOfIndex;
    std::vector<const Item*> m_rows;
};
