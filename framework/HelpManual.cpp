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
    const unsigned id = command.toUInt(&ok);
    return ok && topicForCommand ? topicForCommand(id) : QString();
}

QString HelpTopicForWidget(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        const QString topic = widget->property(HELP_TOPIC_PROPERTY).toString();
        if (!topic.isEmpty())
            return topic;
    }
    return {};
}
