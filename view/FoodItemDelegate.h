#pragma once

#include "framework/WrappedTextHeight.h"

#include <QAbstractItemDelegate>
#include <QColor>

// How a food list item's text is laid out: word-wrapped from the top left, with no
// mnemonic prefix processing. Measuring (CWrappedTextHeight) and drawing use the same flags
// and width.
inline constexpr int FOOD_ITEM_TEXT_FLAGS = WRAPPED_TEXT_FLAGS;
// Items are drawn this far right of the list's left edge.
inline constexpr int FOOD_ITEM_INDENT = 2;
inline const QColor FOOD_ITEM_COLOR{0, 0, 255};
inline const QColor FOOD_ITEM_SELECTED_COLOR{255, 0, 0};

// Draws a food list item: its text in blue, and again in red over it when the item is
// selected, then the focus rectangle when the item has the focus; on a dark list base in
// lighter shades of those colours that read on it (ReadableOn). It paints no
// background: the list's own shows through.
class CFoodItemDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    // wrapWidth: the width the item texts were measured and are drawn in.
    CFoodItemDelegate(int wrapWidth, QObject* parent);

    void SetWrapWidth(int wrapWidth) { m_nWrapWidth = wrapWidth; }
    int WrapWidth() const { return m_nWrapWidth; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_nWrapWidth;
};
