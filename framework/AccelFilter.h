#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QWidget;

// Gives the frame's accelerator keys precedence over the focused control, as the keys of a
// frame have always had: while a control of the frame has the focus, an accelerator key
// carries out its command (Ctrl+C in a text field runs the frame's Copy) and is never taken
// by the control, even while its command is disabled.
class CAccelFilter : public QObject {
public:
    CAccelFilter(QWidget* frame, QList<QKeySequence> keys);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_pFrame;
    QList<QKeySequence> m_keys;
};
