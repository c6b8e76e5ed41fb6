#pragma once

#include "framework/HelpManual.h"

#include <QObject>
#include <QPointer>
#include <QString>

class CHelpWindow;
class QAction;
class QEvent;
class QPoint;
class QWidget;

// The program's help: the manual's window, the topic of a command or control, and context
// help, in which the next click on a control, menu item or toolbar button shows its topic
// instead of acting. One object serves the whole program; it watches the application's
// events for context help, for F1 in an open menu (which the menu keeps from the
// shortcuts), and for F1 and Shift+F1 in a dialog (whose window the frame's keys do not
// reach): there they do what they do in the frame.
class CHelpSystem : public QObject {
    Q_OBJECT
public:
    // The help of the program whose manual is manual.
    explicit CHelpSystem(HelpManual manual, QObject* parent = nullptr);
    ~CHelpSystem() override;

    // Help > Index and the default help command.
    void ShowIndex();
    // Help > Using Help.
    void ShowUsingHelp();
    // The topic of a command; the index for a number that has none.
    void ShowTopicForCommand(unsigned commandId);
    // F1: the topic of the focused control, else of the active window, else the index.
    void ShowHelpForFocus();
    // A topic of the manual. Shown while a modal dialog runs, the manual's window belongs
    // to that dialog, which would otherwise take all its input.
    void ShowTopic(const QString& topic);

    // Shift+F1: the pointer becomes the question-mark arrow until the next click, whose
    // target's topic is shown; that click (press and release) reaches nobody else. Clicks
    // on the menu bar still open its menus, so that a menu item can be picked; Enter on a
    // highlighted menu item picks it too. Escape ends context help without a topic.
    void BeginContextHelp();
    bool InContextHelp() const { return m_contextHelp; }

    // The manual's window once it was shown, else null.
    CHelpWindow* Window() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnKeyPress(QObject* watched, QEvent* event);
    bool OnMousePress(QObject* watched, QEvent* event);
    void EndContextHelp();
    // Shows topic after closing the open menus, so the manual is not hidden behind them.
    void ShowTopicFromMenu(const QString& topic);
    // topic, or the index when it is empty.
    QString OrIndex(const QString& topic) const;
    // The topic of what lies under pos in widget: a menu's item, a toolbar button's command,
    // else the widget's own.
    QString TopicAt(QWidget* widget, QPoint pos) const;

    HelpManual m_manual;
    QPointer<CHelpWindow> m_window;
    bool m_contextHelp = false;
    // The release of the press that picked a topic is still to come and is kept too.
    bool m_swallowRelease = false;
};
