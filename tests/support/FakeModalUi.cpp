/*
 * Answers modal calls from a queue of scripted answers and keeps a record of what was asked. The
 * Answer methods append to the queue; the overrides of the modal interface fill in a Call and pass
 * it to Take, which records it and hands out the front answer if its kind fits. Callbacks in an
 * answer run after it has left the queue, so they may make further modal calls, which take the
 * answers behind it. Order therefore matters across all kinds, not just within one.
 */
#include "tests/support/FakeModalUi.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// The fake installed last, or null. Each new fake saves this value and restores it at its end, so
// nested fakes must be destroyed in the reverse order of their construction.
IModalUi* g_pCurrent = nullptr;

// Doubled ampersands are parked as \x01 while the single ones are removed, then come back as one:
// "Salt && &Pepper" becomes "Salt \x01 &Pepper", then "Salt \x01 Pepper", then "Salt & Pepper".
QString WithoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Walks the menu depth first. Separators are listed too, with whatever text they have, so they
// count in the positions of items.
void ListItems(const QMenu& menu, QStringList& items, QStringList& grayed) {
    for (QAction* action : menu.actions()) {
        items.append(action->text());
        if (!action->isEnabled())
            grayed.append(action->text());
        if (action->menu())
            ListItems(*action->menu(), items, grayed);
    }
}

// Depth first, and the first match wins when two items share a text. An action that opens a
// submenu is only searched through, so its own title is never found.
QAction* FindItem(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu()) {
            if (QAction* found = FindItem(*action->menu(), text))
                return found;
        } else if (action->text() == text || WithoutMnemonic(action->text()) == text) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

const char* KindName(FakeModalUi::Kind kind) {
    switch (kind) {
    case FakeModalUi::Kind::MessageBox:
        return "MessageBox";
    case FakeModalUi::Kind::OpenFile:
        return "OpenFile";
    case FakeModalUi::Kind::SaveFile:
        return "SaveFile";
    case FakeModalUi::Kind::Color:
        return "Color";
    case FakeModalUi::Kind::Font:
        return "Font";
    case FakeModalUi::Kind::Print:
        return "Print";
    case FakeModalUi::Kind::PrintSetup:
        return "PrintSetup";
    case FakeModalUi::Kind::Popup:
        return "Popup";
    case FakeModalUi::Kind::Dialog:
        return "Dialog";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

FakeModalUi::FakeModalUi() : m_pPrevious(g_pCurrent) {
    g_pCurrent = this;
    SetModalUi(this);
}

FakeModalUi::~FakeModalUi() {
    // An answer still queued means that an expected call never came; each one is reported as a
    // failure of its own.
    for (const Answer& left : m_answers)
        ADD_FAILURE() << "scripted " << KindName(left.kind) << " answer was never asked for";
    g_pCurrent = m_pPrevious;
    SetModalUi(m_pPrevious);
}

std::vector<FakeModalUi::Kind> FakeModalUi::CallKinds() const {
    std::vector<Kind> kinds;
    for (const Call& call : m_calls)
        kinds.push_back(call.kind);
    return kinds;
}

std::vector<QString> FakeModalUi::MessageTexts() const {
    std::vector<QString> texts;
    for (const Call& call : m_calls) {
        if (call.kind == Kind::MessageBox)
            texts.push_back(call.text);
    }
    return texts;
}

// A call of the wrong kind leaves the queue as it was. With Color and Font queued, a Font call
// fails the test and gets nullopt, but Color stays in front and a later Color call still takes it.
std::optional<FakeModalUi::Answer> FakeModalUi::Take(Call call) {
    const Kind kind = call.kind;
    m_calls.push_back(std::move(call));
    if (m_answers.empty() || m_answers.front().kind != kind) {
        // The text is read back from m_calls because call has been moved from.
        ADD_FAILURE() << "unexpected " << KindName(kind) << " call"
                      << (m_calls.back().text.isEmpty()
                              ? std::string()
                              : ": \"" + m_calls.back().text.toStdString() + "\"")
                      << (m_answers.empty() ? std::string(" (no answer left)")
                                            : std::string(" (next answer is for ") +
                                                  KindName(m_answers.front().kind) + ")");
        return std::nullopt;
    }
    // The answer is taken out whole before its callback can run, so a nested call finds the next
    // answer in front.
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
}

// Like the other Answer methods, returns the fake itself so that a script can be written as one
// chain, in the order the calls are expected.
FakeModalUi& FakeModalUi::AnswerMessageBox(MsgResult result, std::function<void()> whileShown) {
    Answer a{Kind::MessageBox};
    a.result = result;
    a.whileShown = std::move(whileShown);
    m_answers.push_back(std::move(a));
    return *this;
}

FakeModalUi& FakeModalUi::AnswerOpenFile(std::optional<QString> path) {
    Answer a{Kind::OpenFile};
    a.path = std::move(path);
    m_answers.push_back(std::move(a));
    return *this;
}

FakeModalUi& FakeModalUi::AnswerSaveFile(std::optional<QString> path) {
    Answer a{Kind::SaveFile};
    a.path = std::move(path);
    m_answers.push_back(std::move(a));
    return *this;
}

FakeModalUi& FakeModalUi::AnswerColor(std::optional<QColor> color) {
    Answer a{Kind::Color};
    a.color = color;
    m_answers.push_back(std::move(a));
    return *this;
}

FakeModalUi& FakeModalUi::AnswerFont(std::optional<QFont> font) {
    Answer a{Kind::Font};
    a.font = std::move(font);
    m_answers.push_back(std::move(a));
    return *this;
}

FakeModalUi& FakeModalUi::AnswerPrint(bool ok) {
    Answer a{Kind::Print};
    a.ok = ok;
    m_answers.push_back(std::move(a));
    return *this;
}

FakeModalUi& FakeModalUi::AnswerPrintSetup(bool ok) {
    Answer a{Kind::PrintSetup};
    a.ok = ok;
    m_answers.push_back(std::move(a));
    return *this;
}

FakeModalUi& FakeModalUi::AnswerPrintSetupChoosing(std::function<void(QPrinter&)> choose) {
    Answer a{Kind::PrintSetup};
    a.ok = true;
    a.choose = std::move(choose);
    m_answers.push_back(std::move(a));
    return *this;
}

FakeModalUi& FakeModalUi::AnswerPopup(const QString& itemText) {
    Answer a{Kind::Popup};
    a.itemText = itemText;
    m_answers.push_back(std::move(a));
    return *this;
}

FakeModalUi& FakeModalUi::AnswerDialog(std::function<int(QDialog&)> run) {
    Answer a{Kind::Dialog};
    a.run = std::move(run);
    m_answers.push_back(std::move(a));
    return *this;
}

MsgResult FakeModalUi::DoMessageBox(QWidget*, const QString& text, MsgIcon icon, MsgButtons buttons,
                                    unsigned kind) {
    Call call{Kind::MessageBox};
    call.text = text;
    call.icon = icon;
    call.buttons = buttons;
    call.messageKind = kind;
    call.shownText = text;
    // The position Take is about to fill. An index stays good when nested calls make m_calls grow,
    // where a pointer or reference could dangle.
    const size_t index = m_calls.size();
    const auto answer = Take(std::move(call));
    if (!answer)
        return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    // The box counts as shown only while the callback runs. If box 3 of m_calls opens box 4 from
    // its callback, m_shownBoxes holds 3, 4 until the inner one is answered.
    if (answer->whileShown) {
        m_shownBoxes.push_back(index);
        answer->whileShown();
        m_shownBoxes.pop_back();
    }
    return answer->result;
}

// Depth 0 is the outermost box shown. Only shownText changes; text keeps what was first asked.
void FakeModalUi::SetMessageBoxText(size_t depth, const QString& text) {
    if (depth < m_shownBoxes.size())
        m_calls[m_shownBoxes[depth]].shownText = text;
    else
        ADD_FAILURE() << "no message box " << depth << " is shown";
}

// The scripted path is itself optional, so a scripted cancel and a missing answer both return
// nullopt, but only the missing one fails the test. The save, colour and font calls work the same
// way.
std::optional<QString> FakeModalUi::GetOpenFileName(QWidget*, const QString& title,
                                                    const QStringList& filters) {
    Call call{Kind::OpenFile};
    call.title = title;
    call.filters = filters;
    const auto answer = Take(std::move(call));
    return answer ? answer->path : std::nullopt;
}

std::optional<QString> FakeModalUi::GetSaveFileName(QWidget*, const QString& title,
                                                    const QStringList& filters,
                                                    const QString& defaultSuffix,
                                                    const QString& initialPath) {
    Call call{Kind::SaveFile};
    call.title = title;
    call.filters = filters;
    call.defaultSuffix = defaultSuffix;
    call.initialPath = initialPath;
    const auto answer = Take(std::move(call));
    return answer ? answer->path : std::nullopt;
}

std::optional<QColor> FakeModalUi::ChooseColor(QWidget*, QColor initial,
                                               const std::array<QColor, 16>& customColors,
                                               bool fullOpen) {
    Call call{Kind::Color};
    call.color = initial;
    call.customColors = customColors;
    call.fullOpen = fullOpen;
    const auto answer = Take(std::move(call));
    return answer ? answer->color : std::nullopt;
}

std::optional<QFont> FakeModalUi::ChooseFont(QWidget*, const QFont& initial) {
    Call call{Kind::Font};
    call.font = initial;
    const auto answer = Take(std::move(call));
    return answer ? answer->font : std::nullopt;
}

// The printer is neither changed nor recorded; only the scripted yes or no comes back.
bool FakeModalUi::PrintDialog(QWidget*, QPrinter&) {
    const auto answer = Take(Call{Kind::Print});
    return answer && answer->ok;
}

bool FakeModalUi::PrintSetupDialog(QWidget*, QPrinter& printer) {
    const auto answer = Take(Call{Kind::PrintSetup});
    // The callback changes the caller's own printer, before the caller learns that the setup was
    // confirmed.
    if (answer && answer->choose)
        answer->choose(printer);
    return answer && answer->ok;
}

QAction* FakeModalUi::TrackPopupMenu(QMenu& menu, QPoint globalPos, PopupAlign align,
                                     PopupButton button, std::optional<PopupPress> openedBy) {
    Call call{Kind::Popup};
    // Listed before the answer is taken, so the record shows the menu as it was opened, whatever
    // the chosen item's action changes later.
    ListItems(menu, call.menuItems, call.grayedItems);
    call.pos = globalPos;
    call.align = align;
    call.button = button;
    call.openedBy = openedBy;
    const auto answer = Take(std::move(call));
    if (!answer || answer->itemText.isEmpty())
        return nullptr;
    // A text that matches nothing is a mistake in the script and fails the test, unlike a grayed
    // item, which is found but quietly gives null.
    QAction* chosen = FindItem(menu, answer->itemText);
    if (!chosen) {
        ADD_FAILURE() << "the popup menu has no item \"" << answer->itemText.toStdString() << "\"";
        return nullptr;
    }
    if (!chosen->isEnabled())
        return nullptr;
    // As QMenu::exec does: the chosen item is triggered as well as returned.
    chosen->trigger();
    return chosen;
}

int FakeModalUi::RunDialog(QDialog& dialog) {
    Call call{Kind::Dialog};
    call.title = dialog.windowTitle();
    // The name comes from the meta-object, so a dialog class without Q_OBJECT is recorded under
    // its nearest base that has it.
    call.className = QString::fromLatin1(dialog.metaObject()->className());
    const auto answer = Take(std::move(call));
    if (!answer)
        return QDialog::Rejected;
    // An answer scripted with an empty function counts as a rejected dialog.
    return answer->run ? answer->run(dialog) : QDialog::Rejected;
}
