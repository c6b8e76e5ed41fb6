#pragma once

#include "framework/WrappedTextHeight.h"

#include <QListView>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CFoodListModel;
class CFoodItemDelegate;

// An owner-drawn list of food strings ("index;text"), each item as high as its text
// wrapped in the list's width (FoodItemDelegate.h). The operations are those of a list
// box: changing the contents or the selection from the program never reports a
// selection change; the user's keys report each change they make, and every click on a
// list with items reports one when the button is released, whether or not the
// selection changed. Once an item is selected, only the program can leave the list
// without a selection: no click and no key of the user's takes it away.
class CFoodListBox : public QListView {
    Q_OBJECT
public:
    explicit CFoodListBox(QWidget* parent);

    // Lays a long list out in batches between the events, rather than every item before
    // the list shows: for a list of thousands of different foods, each measured as it is
    // laid out. A list of up to LAYOUT_BATCH items, every list of built-in foods, is still
    // laid out at once; in a longer one, an item beyond the first batch can be scrolled to
    // only once the layout has reached it.
    void LayOutInBatches();
    static constexpr int LAYOUT_BATCH = 256;

    void ResetContent();
    // Replaces the contents; nothing is selected afterwards. Returns how many of the items
    // the list holds: all, or those before the first for which memory ran out.
    std::size_t SetStrings(const std::vector<std::string_view>& items);
    // The new item's position, or -1 when it could not be added for lack of memory.
    int AddString(std::string_view item);
    void DeleteString(int index);
    int GetCount() const;
    const std::string& GetText(int index) const;
    // The selected item, -1 when none.
    int GetCurSel() const;
    // Selects the item and scrolls it into view; -1 selects nothing.
    void SetCurSel(int index);
    // Switches repainting off while the list is filled; switching it on repaints.
    void SetRedraw(bool on);
    // The height of an item, from its wrapped text.
    int GetItemHeight(int index) const;

signals:
    void SelChange();
    void DoubleClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    int WrapWidth() const;
    int MeasureHeight(const QString& display) const;

    CFoodListModel* m_model;
    CFoodItemDelegate* m_delegate;
    // Measures with the list's font; made at the first measurement after a font change.
    mutable std::optional<CWrappedTextHeight> m_textHeight;
    bool m_bProgramChange = false; // a change made through the operations above
    bool m_bMouseDown = false;     // a click is under way: it reports on release
};
