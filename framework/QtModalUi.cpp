#include "framework/QtModalUi.h"

#include "framework/LayerQStrings.h"
#include "framework/MDIFrameWnd.h"
#include "framework/WinApp.h"
#include "framework/core/StringIds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStyleHints>

#include <cstdlib>

namespace {

// Swallows the right button's presses and releases inside the menu it filters; outside
// it, a right press still closes the menu.
class RightButtonBlocker : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const auto* menu = static_cast<QWidget*>(watched);
            return mouse->button() == Qt::RightButton &&
                   menu->rect().contains(mouse->position().toPoint());
        }
        return QObject::eventFilter(watched, event);
    }
};

// Takes the presses inside the menu it filters that make a double click with the press
// that opened the menu (within the double-click interval, at the same place; either
// button), with the double-click events and releases that belong to them: the second
// press of the double click that opened a menu never chooses the item it lands on.
class DoubleClickGuard : public QObject {
public:
    explicit DoubleClickGuard(PopupPress openedBy) : m_openedBy(openedBy) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick)
            return QObject::eventFilter(watched, event);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonRelease) {
            const bool taken = m_taken.testFlag(mouse->button());
            m_taken.setFlag(mouse->button(), false);
            return taken;
        }
        if (!MakesDoubleClick(*mouse))
            return false;
        m_taken.setFlag(mouse->button());
        return true;
    }

private:
    bool MakesDoubleClick(const QMouseEvent& press) const {
        const QStyleHints* hints = QGuiApplication::styleHints();
        const QPoint offset = press.globalPosition().toPoint() - m_openedBy.globalPos;
        const int distance = hints->mouseDoubleClickDistance();
        return press.timestamp() >= m_openedBy.timestamp &&
               press.timestamp() - m_openedBy.timestamp <
                   static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
               std::abs(offset.x()) <= distance && std::abs(offset.y()) <= distance;
    }

    PopupPress m_openedBy;
    Qt::MouseButtons m_taken;
};

// Qt's print dialog, started on the printer its printer was last set to. Qt's own starts on
// the system's default printer when its printer prints into a file (and sets the printer to
// that default as it is made), so that confirming it unchanged would send the job to that
// printer instead of the file chosen before.
class CPrintDialog : public QPrintDialog {
public:
    CPrintDialog(QPrinter& printer, QWidget* owner)
        : CPrintDialog(printer, owner,
                       printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                     : QString()) {}

protected:
    // The file entry is the printer list's last; it is there only once the dialog shows.
    void showEvent(QShowEvent* event) override {
        QPrintDialog::showEvent(event);
        if (m_strFile.isEmpty())
            return;
        auto* printers = findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = findChild<QLineEdit*>(QStringLiteral("filename"));
        if (printers && file) {
            printers->setCurrentIndex(printers->count() - 1);
            file->setText(m_strFile);
        }
        m_strFile.clear();
    }

private:
    // file: the PDF file the printer prints into, read before Qt's dialog changes the printer.
    CPrintDialog(QPrinter& printer, QWidget* owner, QString file)
        : QPrintDialog(&printer, owner), m_strFile(std::move(file)) {}

    QString m_strFile;
};

QWidget* OwnerOr(QWidget* owner) {
    if (owner)
        return owner;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    CWinApp* app = CWinApp::Instance();
    return app ? app->m_pMainWnd : nullptr;
}

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Stop:
        return QMessageBox::Critical;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// "All Files (*.*)" means every file, but as a pattern "*.*" would hide the many files here
// whose names have no dot: widen it once the dialog has applied it.
void MatchEveryFileUnderStarDotStar(QFileDialog& dialog) {
    auto widen = [&dialog](const QString& filter) {
        const QStringList patterns = QRegularExpression(QStringLiteral("\\(([^)]*)\\)"))
                                         .match(filter)
                                         .captured(1)
                                         .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (patterns != QStringList{QStringLiteral("*.*")})
            return;
        if (auto* model = dialog.findChild<QFileSystemModel*>())
            model->setNameFilters({QStringLiteral("*")});
        // Saving, the dialog has just given the typed name the suffix "*"; the default
        // suffix is added again on accepting.
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (dialog.acceptMode() == QFileDialog::AcceptSave && edit &&
            edit->text().endsWith(QStringLiteral(".*")))
            edit->setText(edit->text().chopped(2));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, widen);
}

std::optional<QString> RunFileDialog(QFileDialog& dialog, const QStringList& filters) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(filters);
    MatchEveryFileUnderStarDotStar(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

CQtModalUi::CQtModalUi() {
    // Qt's dialogs keep their settings through QSettings in the user scope. Below a device
    // no folder and no file can ever be made, whoever runs the program, so they read nothing
    // and write nothing. (The user-scope path is one for both formats on this system.)
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

MsgResult CQtModalUi::DoMessageBox(QWidget* owner, const QString& text, MsgIcon icon,
                                   MsgButtons buttons, unsigned /*kind: the box's look is one*/) {
    QMessageBox box(OwnerOr(owner));
    box.setWindowTitle(framework::LoadQString(IDS_APP_TITLE));
    // A path in the text must show as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(ToQt(icon));
    if (buttons == MsgButtons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // Push buttons of message boxes show their words only.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    m_boxes.push_back(&box);
    const struct Pop {
        std::vector<QMessageBox*>& boxes;
        ~Pop() { boxes.pop_back(); }
    } pop{m_boxes};
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    default:
        return buttons == MsgButtons::YesNoCancel ? MsgResult::Cancel : MsgResult::Ok;
    }
}

void CQtModalUi::SetMessageBoxText(size_t depth, const QString& text) {
    if (depth < m_boxes.size())
        m_boxes[depth]->setText(text);
}

std::optional<QString> CQtModalUi::GetOpenFileName(QWidget* owner, const QString& title,
                                                   const QStringList& filters) {
    QFileDialog dialog(OwnerOr(owner), title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog, filters);
}

std::optional<QString> CQtModalUi::GetSaveFileName(QWidget* owner, const QString& title,
                                                   const QStringList& filters,
                                                   const QString& defaultSuffix,
                                                   const QString& initialPath) {
    QFileDialog dialog(OwnerOr(owner), title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (!initialPath.isEmpty())
        dialog.selectFile(initialPath);
    return RunFileDialog(dialog, filters);
}

std::optional<QColor> CQtModalUi::ChooseColor(QWidget* owner, QColor initial,
                                              const std::array<QColor, 16>& customColors,
                                              bool /*fullOpen: Qt's dialog always shows all*/) {
    for (int i = 0; i < int(customColors.size()); ++i)
        QColorDialog::setCustomColor(i, customColors[size_t(i)]);
    QColorDialog dialog(initial, OwnerOr(owner));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

std::optional<QFont> CQtModalUi::ChooseFont(QWidget* owner, const QFont& initial) {
    QFontDialog dialog(initial, OwnerOr(owner));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

bool CQtModalUi::PrintDialog(QWidget* owner, QPrinter& printer) {
    CPrintDialog dialog(printer, OwnerOr(owner));
    return dialog.exec() == QDialog::Accepted;
}

bool CQtModalUi::PrintSetupDialog(QWidget* owner, QPrinter& printer) {
    // The print dialog's printer part: the printer, and behind its Properties the paper,
    // orientation and margins; OK keeps them on the printer for the next jobs.
    CPrintDialog dialog(printer, OwnerOr(owner));
    dialog.setWindowTitle(framework::LoadQString(IDS_PRINT_SETUP_TITLE));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // Its OK button keeps the choice and prints nothing: it has no printer's picture.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
            ok->setText(framework::LoadQString(IDS_PRINT_SETUP_OK));
            ok->setIcon(QIcon());
        }
    return dialog.exec() == QDialog::Accepted;
}

QAction* CQtModalUi::TrackPopupMenu(QMenu& menu, QPoint globalPos, PopupAlign align,
                                    PopupButton button, std::optional<PopupPress> openedBy) {
    QPoint topLeft = globalPos;
    const int width = menu.sizeHint().width();
    if (align == PopupAlign::Center)
        topLeft.rx() -= width / 2;
    else if (align == PopupAlign::Right)
        topLeft.rx() -= width;
    // A menu takes a release of any button as a choice; one tracked by the left button
    // must not take the right.
    RightButtonBlocker blocker;
    if (button == PopupButton::Left)
        menu.installEventFilter(&blocker);
    std::optional<DoubleClickGuard> guard;
    if (openedBy)
        menu.installEventFilter(&guard.emplace(*openedBy));
    QAction* chosen = menu.exec(topLeft);
    if (guard)
        menu.removeEventFilter(&*guard);
    menu.removeEventFilter(&blocker);
    return chosen;
}

int CQtModalUi::RunDialog(QDialog& dialog) {
    if (!dialog.parentWidget())
        dialog.setParent(OwnerOr(nullptr), dialog.windowFlags());
    return dialog.exec();
}
