#pragma once

#include <QIcon>
#include <QString>
#include <QUrl>

#include <functional>

class QAction;
class QWidget;

// Help topics name a page of the program's manual and, after a "#", a place on it. A window
// or control names its topic in the property HELP_TOPIC_PROPERTY; a control without one has
// the topic of the nearest parent with one.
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

    // The topic an action names itself (HELP_TOPIC_PROPERTY) or that of its command; empty
    // when it has neither.
    QString TopicForAction(const QAction* action) const;
};

// The topic of widget or of its nearest parent that names one; empty when none does.
QString HelpTopicForWidget(const QWidget* widget);
