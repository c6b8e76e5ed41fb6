#pragma once

#include <QScrollArea>

// Holds a document's view in its child window as a form holds its controls: the view fills
// the window but never gets smaller than its minimum size, and where the window is smaller
// scroll bars bring the rest into sight, so that every control stays reachable. A view
// without a minimum size never scrolls. The area has no frame and takes no focus itself
// (the view has it), and a control of the view that the keyboard (Tab, Shift+Tab or a
// mnemonic) gives the focus to is scrolled into sight.
class CFormScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit CFormScrollArea(QWidget* view, QWidget* parent = nullptr);

    // None: the window can be made as small as it could hold the view without scrolling.
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QObject* child);
};
