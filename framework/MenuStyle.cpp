#include "framework/MenuStyle.h"

#include <QPainter>
#include <QStyleOption>

int CMenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void CMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    // Styles highlight only enabled items: a grayed one shows its gray text on the
    // highlight, so that the keyboard's place in the menu is seen.
    if (element == CE_MenuItem && (option->state & State_Selected) &&
        !(option->state & State_Enabled))
        painter->fillRect(option->rect,
                          option->palette.color(QPalette::Active, QPalette::Highlight));
    QProxyStyle::drawControl(element, option, painter, widget);
}
