#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QMdiSubWindow;
class QWidget;

// Tells a day's view each time its child window is activated, by any means: made the
// active window (the Window menu, Ctrl+F6, another window closing), pressed on its title
// bar or border, or, while it is the active one, restored, moved or sized (as Tile and
// Cascade arrange the windows). An activation that a click into one of the view's own controls
// brings about is not told: the click gives that control the focus, and it keeps it.
class CActivationWatch : public QObject {
public:
    CActivationWatch(QMdiSubWindow* frame, std::function<void()> onActivate, QObject* parent);

    // To be called whenever a control of the view gets the focus. The control a mouse
    // press has focused is remembered until the event loop next turns: the activation
    // that press causes comes before that.
    void NoteFocusIn(QWidget* control, Qt::FocusReason reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsActive() const;
    // Whether the focus is inside another child window of the main window.
    bool FocusInAnotherWindow() const;
    void Activated();

    QMdiSubWindow* m_frame;
    std::function<void()> m_onActivate;
    QPointer<QWidget> m_clickFocus;
};
