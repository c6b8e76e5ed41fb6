#include "framework/DropDownListStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace {

class CDropDownListStyle : public QProxyStyle {
public:
    // A proxy made from the style's name, since a proxy owns the style it wraps.
    CDropDownListStyle() : QProxyStyle(QApplication::style()->name()) { setParent(qApp); }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

QStyle* DropDownListStyle() {
    static QPointer<QStyle> style;
    if (!style)
        style = new CDropDownListStyle;
    return style;
}
