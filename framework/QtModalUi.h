#pragma once

#include "framework/ModalUi.h"

#include <vector>

class QMessageBox;

// The modal interactions as Qt's own dialogs show them (file dialogs are Qt's, not the
// desktop's, so that they look and behave alike everywhere). A dialog given no owner
// belongs to the active window, else to the main frame.
class CQtModalUi : public IModalUi {
public:
    // Keeps Qt's dialogs from writing their own settings file (the file dialog's history,
    // the colour dialog's custom colours) beside the profile: the program keeps its
    // settings in the profile alone.
    CQtModalUi();

    std::optional<QString> GetOpenFileName(QWidget* owner, const QString& title,
                                           const QStringList& filters) override;
    std::optional<QString> GetSaveFileName(QWidget* owner, const QString& title,
                                           const QStringList& filters, const QString& defaultSuffix,
                                           const QString& initialPath) override;
    std::optional<QColor> ChooseColor(QWidget* owner, QColor initial,
                                      const std::array<QColor, 16>& customColors,
                                      bool fullOpen) override;
    std::optional<QFont> ChooseFont(QWidget* owner, const QFont& initial) override;
    bool PrintDialog(QWidget* owner, QPrinter& printer) override;
    bool PrintSetupDialog(QWidget* owner, QPrinter& printer) override;
    using IModalUi::TrackPopupMenu;
    QAction* TrackPopupMenu(QMenu& menu, QPoint globalPos, PopupAlign align, PopupButton button,
                            std::optional<PopupPress> openedBy) override;
    int RunDialog(QDialog& dialog) override;

protected:
    MsgResult DoMessageBox(QWidget* owner, const QString& text, MsgIcon icon, MsgButtons buttons,
                           unsigned kind) override;
    void SetMessageBoxText(size_t depth, const QString& text) override;

private:
    // The message boxes shown now, the first one first.
    std::vector<QMessageBox*> m_boxes;
};
