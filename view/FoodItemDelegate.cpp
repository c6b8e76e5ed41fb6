/*
 * Draws one food of the list as wrapped text, with a second colour for the selected row and a
 * dotted frame for the focused one. The model supplies both the text and the row height, so
 * painting and layout agree only while the wrap width here is the one the heights were measured
 * with.
 */
#include "view/FoodItemDelegate.h"

#include "framework/ReadableColor.h"
#include "view/FoodListModel.h"

#include <QPainter>
#include <QPen>

CFoodItemDelegate::CFoodItemDelegate(int wrapWidth, QObject* parent)
    : QAbstractItemDelegate(parent), m_nWrapWidth(wrapWidth) {}

void CFoodItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    // Uses the fixed wrap width, not the row's, so a wider list does not change the line breaks.
    const QRect textRect(option.rect.left() + FOOD_ITEM_INDENT, option.rect.top(), m_nWrapWidth,
                         option.rect.height());
    // On a dark list base the colours become lighter shades of themselves.
    const QColor base = option.palette.color(QPalette::Base);
    painter->save();
    painter->setFont(option.font);
    painter->setPen(ReadableOn(FOOD_ITEM_COLOR, base));
    painter->drawText(textRect, FOOD_ITEM_TEXT_FLAGS, text);
    if (option.state & QStyle::State_Selected) {
        painter->setPen(ReadableOn(FOOD_ITEM_SELECTED_COLOR, base));
        painter->drawText(textRect, FOOD_ITEM_TEXT_FLAGS, text);
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(ReadableOn(Qt::black, base), 0, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // An outline one pixel wide reaches one pixel beyond its rectangle at the right and
        // bottom; the reduction keeps it inside the row.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QSize CFoodItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    return QSize(FOOD_ITEM_INDENT + m_nWrapWidth, index.data(CFoodListModel::HeightRole).toInt());
}
