#pragma once

#include <QIcon>
#include <QPoint>
#include <QString>
#include <QUrl>

#include <functional>

class QAction;
class QWidget;

// Help topics name a page of the program's manual and, after a "#", a place on it. A window
// or control names its topic in the property HELP_TOPIC_PROPERTY, or the program's manual
// gives it (HelpManual::topicForWidget); a control without one has the topic of the nearest
// parent with one.
inline constexpr char HELP_TOPIC_PROPERTY[] = "helpTopic";
// The action property (or, failing it, the action's data) holding a menu item's or
// toolbar button's command number, whose topic is that of the command.
inline constexpr char HELP_COMMAND_PROPERTY[] = "commandId";

// What the program tells the help of its manual: the help itself knows no page, topic or
// picture of any program.
struct HelpManual {
    // The topic of a command; an empty string for a number that has none.
    std::function<QString(unsigned commandId)> topicForCommand;
    // The page that shows topic, with the place on it; a topic the manual lacks gives the
    // index's page.
    std::function<QUrl(const QString& topic)> urlForTopic;
    // Help > Index, and the topic of whatever names none.
    QString indexTopic;
    // Help > Using Help, and the topic of the manual's own window.
    QString usingHelpTopic;
    // The icon of the manual's window.
    QIcon windowIcon;
    // The topic of a window or control that names none itself, for the point of the screen
    // asked about (a part of a window, such as a band it draws, may have a topic of its
    // own); an empty string for one that has none. May be empty.
    std::function<QString(const QWidget* widget, QPoint globalPos)> topicForWidget;

    // The topic an action names itself (HELP_TOPIC_PROPERTY) or that of its command; empty
    // when it has neither.
    QString TopicForAction(const QAction* action) const;
    // The topic of widget at globalPos: that of widget, else of its nearest parent (a
    // window's owner too), that names one or that topicForWidget gives one; empty when
    // none has one.
    QString TopicForWidget(const QWidget* widget, QPoint globalPos) const;
};

// The topic of widget or of its nearest parent that names one itself; empty when none does.
QString HelpTopicForWidget(const QWidget* widget);
