#include "view/BitmapButton.h"

#include "view/ButtonFaces.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

CBitmapButton::CBitmapButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    // The view's keyboard handling gives the mnemonic, as for every other control.
    setShortcut(QKeySequence());
    // Reached by Tab too, so that the keyboard alone can sort, order and search; Space
    // presses it as any button, Enter through the view's keyboard handling.
    setFocusPolicy(Qt::StrongFocus);
}

void CBitmapButton::SetFace(int id) {
    // Every refill of a list sets the sort buttons' faces again, mostly to the ones shown.
    if (id == m_nFace && !m_face.isNull())
        return;
    m_nFace = id;
    m_face = LoadButtonFace(id);
    resize(m_face.size());
    update();
}

QSize CBitmapButton::sizeHint() const {
    return m_face.size();
}

void CBitmapButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_face);
    if (hasFocus()) {
        // The face fills the button, so the style's focus frame goes just inside its edge.
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
