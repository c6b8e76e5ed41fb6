#pragma once

#include <QAbstractListModel>
#include <QString>

#include <functional>
#include <string>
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
    void SetStrings(const std::vector<std::string>& items);
    // False when memory ran out; the list is then as before.
    bool Append(const std::string& item);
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

    const Item* Intern(const std::string& item);

    Measure m_measure;
    std::unordered_map<std::string, Shown> m_items; // nodes stay put: rows point into it
    std::vector<const Item*> m_rows;
};
