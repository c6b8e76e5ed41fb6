#pragma once

#include <QAbstractButton>

// The program's icon at twice its size on a framed, shadowed face: the picture of the
// About box and the start-up notice. It is disabled and takes no input.
class CIconButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CIconButton(QWidget* parent = nullptr);

    // The size of an icon: the style's large icon size.
    QSize IconSize() const;
    // Resizes the button, keeping its place, to twice the icon size plus the frame and
    // shadow (8 pixels): the size at which its picture is the icon doubled.
    void SizeToIcon();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
