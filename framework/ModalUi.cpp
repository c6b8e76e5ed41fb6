/*
 * Folds repeated OK messages into the box already shown: MessageBox lists each box in m_shown
 * while DoMessageBox runs, and a matching nested call only raises that entry's count.
 */
#include "framework/ModalUi.h"

#include "framework/QtModalUi.h"
#include "framework/core/LayerStrings.h"
#include "framework/core/StringIds.h"

#include <string>

namespace {

IModalUi* g_pInstalled = nullptr;

} // namespace

MsgResult IModalUi::MessageBox(QWidget* owner, const QString& text, MsgIcon icon,
                               MsgButtons buttons, unsigned kind) {
    if (buttons == MsgButtons::Ok) {
        for (size_t depth = 0; depth < m_shown.size(); ++depth) {
            ShownMessage& shown = m_shown[depth];
            const bool sameKind = kind ? shown.kind == kind : shown.kind == 0 && shown.text == text;
            if (!sameKind || shown.icon != icon || shown.buttons != MsgButtons::Ok)
                continue;
            ++shown.more;
            const std::string count =
                shown.more == 1
                    ? framework::LoadString(IDS_ONE_MORE_MESSAGE)
                    : framework::FormatString1(IDS_MORE_MESSAGES, std::to_string(shown.more));
            // Starts from the stored first text, so a third repeat replaces the count line instead
            // of adding another.
            SetMessageBoxText(depth,
                              shown.text + QStringLiteral("\n\n") + QString::fromStdString(count));
            return MsgResult::Ok;
        }
    }
    // Listed before the box runs, so that calls made meanwhile find it.
    m_shown.push_back({text, icon, buttons, kind});
    // Popped whatever the box's answer, also when showing it fails.
    struct Pop {
        std::vector<ShownMessage>& shown;
        ~Pop() { shown.pop_back(); }
    } pop{m_shown};
    return DoMessageBox(owner, text, icon, buttons, kind);
}

IModalUi& ModalUi() {
    // Constructed on the first call even when another interface is installed, so its QSettings
    // paths apply then too.
    static CQtModalUi qtUi;
    return g_pInstalled ? *g_pInstalled : qtUi;
}

void SetModalUi(IModalUi* ui) {
    g_pInstalled = ui;
}
