// The view's controls take the keyboard as a dialog's do. The frame's accelerators
// (Ctrl+C and the others) come first: only Tab, the arrow keys on a button, Enter on a
// button and the mnemonics are taken here, everything else goes to the focused control.
#include "view/TavView.h"

#include "view/ActivationWatch.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>

namespace {

bool IsButton(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) != nullptr;
}

// The mnemonic letter of a button's text ("I &Eat" has E), or 0.
QChar Mnemonic(const QWidget* control) {
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button)
        return {};
    const QString text = button->text();
    for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < text.size();
         i = text.indexOf(QLatin1Char('&'), i + 2)) {
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toUpper();
    }
    return {};
}

bool IsTab(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

bool CTavView::IsReachable(const QWidget* control) const {
    return control->isVisible() && control->isEnabled();
}

QWidget* CTavView::MnemonicTarget(QWidget* focus, const QKeyEvent& key) const {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    const bool bAlt = (mods & ~Qt::ShiftModifier) == Qt::AltModifier;
    // A plain letter is a mnemonic too while a button has the focus, since a button
    // takes no characters.
    const bool bPlainOnButton = (mods & ~Qt::ShiftModifier) == Qt::NoModifier && IsButton(focus);
    if (!bAlt && !bPlainOnButton)
        return nullptr;
    if (key.key() < Qt::Key_0 || key.key() > Qt::Key_Z)
        return nullptr;
    const QChar letter(key.key());
    for (QWidget* control : m_controls) {
        if (IsReachable(control) && Mnemonic(control) == letter)
            return control;
    }
    return nullptr;
}

void CTavView::MoveFocus(QWidget* from, bool forward, bool tabStopsOnly) {
    const auto at = std::find(m_controls.begin(), m_controls.end(), from);
    if (at == m_controls.end())
        return;
    const int count = static_cast<int>(m_controls.size());
    const int start = static_cast<int>(at - m_controls.begin());
    for (int step = 1; step < count; ++step) {
        QWidget* next = m_controls[(start + (forward ? step : count - step)) % count];
        if (IsReachable(next) && (!tabStopsOnly || (next->focusPolicy() & Qt::TabFocus))) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool CTavView::HandleDialogKey(QWidget* focus, const QKeyEvent& key) {
    if (IsTab(key)) {
        const bool back = key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier);
        MoveFocus(focus, !back, true);
        return true;
    }
    if (IsButton(focus) && key.modifiers() == Qt::NoModifier) {
        switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            MoveFocus(focus, false, false);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            MoveFocus(focus, true, false);
            return true;
        default:
            break;
        }
    }
    if (IsButton(focus) && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
        static_cast<QAbstractButton*>(focus)->click();
        return true;
    }
    if (QWidget* target = MnemonicTarget(focus, key)) {
        // A mnemonic presses its button, which takes the focus as a click does.
        target->setFocus(Qt::ShortcutFocusReason);
        if (auto* button = qobject_cast<QAbstractButton*>(target))
            button->click();
        return true;
    }
    return false;
}

bool CTavView::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Claim the view's mnemonics before the menu bar's, as a dialog does.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (control && MnemonicTarget(control, key)) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress:
        if (control && HandleDialogKey(control, static_cast<const QKeyEvent&>(*event)))
            return true;
        break;
    case QEvent::FocusIn:
        RecordActiveView();
        if (m_pActivation && control)
            m_pActivation->NoteFocusIn(control, static_cast<const QFocusEvent&>(*event).reason());
        break;
    default:
        break;
    }
    return CView::eventFilter(watched, event);
}
