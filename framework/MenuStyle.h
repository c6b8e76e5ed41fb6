#pragma once

#include <QProxyStyle>

// The style of the frame's menus, the program's style otherwise: grayed items are
// highlighted under the mouse and reached with the arrow keys like the others, and so show
// their prompt in the status bar; choosing one still does nothing.
class CMenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
