#include "framework/HelpSystem.h"

#include "framework/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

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
    return OrIndex(m_manual.TopicForWidget(widget, widget->mapToGlobal(pos)));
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
    // The focused control is asked about as a whole.
    const auto topicOf = [this](const QWidget* w) {
        return w ? m_manual.TopicForWidget(w, w->mapToGlobal(w->rect().center())) : QString();
    };
    QString topic = topicOf(QApplication::focusWidget());
    if (topic.isEmpty())
        topic = topicOf(QApplication::activeWindow());
    ShowTopic(OrIndex(topic));
}

void CHelpSystem::ShowTopic(const QString& topic) {
    if (!m_window)
        m_window = new CHelpWindow(m_manual);
    // A modal dialog takes the input of every window but its own: while one runs, the
    // manual is made one of its windows, so that it can be read, scrolled and followed.
    QWidget* modal = QApplication::activeModalWidget();
    m_window->winId(); // the window's handle
    m_window->windowHandle()->setTransientParent(modal && modal != m_window ? modal->windowHandle()
                                                                            : nullptr);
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
    // The frame's keys do not reach a dialog's window: F1 and Shift+F1 are seen to here.
    if (!menu && key->key() == Qt::Key_F1 && watched->isWidgetType() &&
        qobject_cast<QDialog*>(static_cast<QWidget*>(watched)->window())) {
        if (plain) {
            ShowHelpForFocus();
            return true;
        }
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
            BeginContextHelp();
            return true;
        }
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
