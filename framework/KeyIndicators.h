#pragma once

#include <QObject>

class QLabel;

// The status bar's Caps Lock, Num Lock and Scroll Lock panes: each shows its text while
// its lock is on and is blank while it is off or the platform does not tell. Caps Lock
// and Num Lock are read from the platform at every key and activation; Scroll Lock,
// whose indicator the X server does not keep, is followed from its key presses.
class CKeyIndicators : public QObject {
public:
    CKeyIndicators(QLabel* caps, QLabel* num, QLabel* scroll, QObject* parent);

    void Update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_pCaps;
    QLabel* m_pNum;
    QLabel* m_pScroll;
    bool m_bScrollLock = false;
};
