/*
 * Resolves an action or a widget to a help topic: a topic set as a property wins, and the
 * program's callbacks are asked only where it is missing.
 */
#include "framework/HelpManual.h"

#include <QAction>
#include <QVariant>
#include <QWidget>

QString HelpManual::TopicForAction(const QAction* action) const {
    if (!action)
        return {};
    const QString own = action->property(HELP_TOPIC_PROPERTY).toString();
    if (!own.isEmpty())
        return own;
    QVariant command = action->property(HELP_COMMAND_PROPERTY);
    if (!command.isValid())
        command = action->data();
    bool ok = false;
    // A value that is no number clears ok and so gives an empty topic.
    const unsigned id = command.toUInt(&ok);
    return ok && topicForCommand ? topicForCommand(id) : QString();
}

QString HelpManual::TopicForWidget(const QWidget* widget, QPoint globalPos) const {
    for (; widget; widget = widget->parentWidget()) {
        QString topic = widget->property(HELP_TOPIC_PROPERTY).toString();
        if (topic.isEmpty() && topicForWidget)
            topic = topicForWidget(widget, globalPos);
        if (!topic.isEmpty())
            return topic;
    }
    return {};
}

QString HelpTopicForWidget(const QWidget* widget) {
    // A default manual has no callbacks, so the point goes unused.
    return HelpManual().TopicForWidget(widget, QPoint());
}
