#include "framework/HelpSystem.h"

#include "framework/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>

#include <utility>

namespace {

void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (!popup->close())
            break;
    }
}

} // namespace

CHelpSystem::CHelpSystem(HelpManual manual, QObject* parent)
    : QObject(parent), m_manual(std::move(manual)) {
    qApp->installEventFilter(this);
}

CHelpSystem::~CHelpSystem() {
    EndContextHelp();
    delete m_window;
}

QString CHelpSystem::OrIndex(const QString& topic) const {
    return topic.isEmpty() ? m_manual.indexTopic : topic;
}

QString CHelpSystem::TopicAt(QWidget* widget, QPoint pos) const {
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
        const QString topic = m_manual.TopicForAction(menu->actionAt(pos));
        if (!topic.isEmpty())
            return topic;
    }
    if (auto* button = qobject_cast<QToolButton*>(widget)) {
        const QString topic = m_manual.TopicForAction(button->defaultAction());
        if (!topic.isEmpty())
            return topic;
    }
    return OrIndex(HelpTopicForWidget(widget));
}

CHelpWindow* CHelpSystem::Window() const {
    return m_window;
}

void CHelpSystem::ShowIndex() {
    ShowTopic(m_manual.indexTopic);
}

void CHelpSystem::ShowUsingHelp() {
    ShowTopic(m_manual.usingHelpTopic);
}

void CHelpSystem::ShowTopicForCommand(unsigned commandId) {
    ShowTopic(OrIndex(m_manual.topicForCommand ? m_manual.topicForCommand(commandId) : QString()));
}

void CHelpSystem::ShowHelpForFocus() {
    QString topic = HelpTopicForWidget(QApplication::focusWidget());
    if (topic.isEmpty())
        topic = HelpTopicForWidget(QApplication::activeWindow());
    ShowTopic(OrIndex(topic));
}

void CHelpSystem::ShowTopic(const QString& topic) {
    if (!m_window)
        m_window = new CHelpWindow(m_manual);
    m_window->ShowUrl(m_manual.urlForTopic(topic));
}

void CHelpSystem::BeginContextHelp() {
    if (m_contextHelp)
        return;
    m_contextHelp = true;
    QApplication::setOverrideCursor(QCursor(Qt::WhatsThisCursor));
}

void CHelpSystem::EndContextHelp() {
    if (!m_contextHelp)
        return;
    m_contextHelp = false;
    QApplication::restoreOverrideCursor();
}

void CHelpSystem::ShowTopicFromMenu(const QString& topic) {
    CloseMenus();
    ShowTopic(topic);
}

bool CHelpSystem::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return OnKeyPress(watched, event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return OnMousePress(watched, event);
    case QEvent::MouseButtonRelease:
        if (m_swallowRelease) {
            m_swallowRelease = false;
            return true;
        }
        return false;
    case QEvent::ContextMenu:
        // A right click that picked a topic opens no context menu.
        return m_contextHelp || m_swallowRelease;
    default:
        return false;
    }
}

bool CHelpSystem::OnKeyPress(QObject* watched, QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* menu = qobject_cast<QMenu*>(watched);
    const bool plain = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
    if (menu && plain && key->key() == Qt::Key_F1 && menu->activeAction()) {
        EndContextHelp();
        ShowTopicFromMenu(OrIndex(m_manual.TopicForAction(menu->activeAction())));
        return true;
    }
    if (!m_contextHelp)
        return false;
    if (menu && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        menu->activeAction() && !menu->activeAction()->menu()) {
        EndContextHelp();
        ShowTopicFromMenu(OrIndex(m_manual.TopicForAction(menu->activeAction())));
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        EndContextHelp();
        // An open menu still closes on this Escape; otherwise it has done its work.
        return QApplication::activePopupWidget() == nullptr;
    }
    return false;
}

bool CHelpSystem::OnMousePress(QObject* watched, QEvent* event) {
    if (!m_contextHelp || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
    // The menu bar opens its menus as usual; the topic comes from the item then picked.
    if (qobject_cast<QMenuBar*>(widget))
        return false;
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
        // A press outside an open menu closes it as usual; one on a submenu's item opens it.
        if (!menu->rect().contains(pos))
            return false;
        if (const QAction* action = menu->actionAt(pos); action && action->menu())
            return false;
    }
    const QString topic = TopicAt(widget, pos);
    EndContextHelp();
    m_swallowRelease = true;
    ShowTopicFromMenu(topic);
    return true;
}
