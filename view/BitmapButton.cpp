#include "view/BitmapButton.h"

#include "view/ButtonFaces.h"

#include <QPainter>

CBitmapButton::CBitmapButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    // The view's keyboard handling gives the mnemonic, as for every other control.
    setShortcut(QKeySequence());
    // Reached by mnemonic or mouse, never by Tab.
    setFocusPolicy(Qt::ClickFocus);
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
}
