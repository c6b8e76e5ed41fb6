#pragma once

#include "ModalUi.h"

// The modal interactions as Qt's own dialogs show them (file dialogs are Qt's, not the
// desktop's, so that they look and behave alike everywhere). A dialog given no owner
// belongs to the active window, else to the main frame.
class CQtModalUi : public IModalUi {
public:
    MsgResult MessageBox(QWidget* owner, const QString& text, MsgIcon icon,
                         MsgButtons buttons) override;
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
    QAction* TrackPopupMenu(QMenu& menu, QPoint globalPos) override;
    int RunDialog(QDialog& dialog) override;
};
