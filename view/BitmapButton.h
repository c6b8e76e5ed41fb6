#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A button that shows only its face picture and is as large as the picture. It has no
// pressed or disabled picture of its own; while it has the focus, the style's focus frame
// is drawn over the face. Its text is never drawn: it only names the button's keyboard
// mnemonic.
class CBitmapButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CBitmapButton(const QString& text, QWidget* parent);

    // Shows face number id (ButtonFaces.h) and takes its size.
    void SetFace(int id);
    int Face() const { return m_nFace; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_face;
    int m_nFace = 0;
};
