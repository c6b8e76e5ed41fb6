#pragma once

#include "framework/ModalUi.h"

#include <QColor>

#include <array>
#include <optional>
#include <vector>

// Answers the view's modal interactions without a person and records what was asked.
// Installed for its lifetime.
class ViewFakeModalUi : public IModalUi {
public:
    ViewFakeModalUi();
    ~ViewFakeModalUi() override;

    struct ColorRequest {
        QColor initial;
        std::array<QColor, 16> customColors;
        bool fullOpen = false;
    };

    std::vector<QString> messages; // every message box text, in order
    std::vector<ColorRequest> colorRequests;
    std::optional<QColor> colorAnswer; // nullopt: the colour dialog is cancelled

    MsgResult MessageBox(QWidget* owner, const QString& text, MsgIcon icon,
                         MsgButtons buttons) override;
    std::optional<QString> GetOpenFileName(QWidget*, const QString&, const QStringList&) override;
    std::optional<QString> GetSaveFileName(QWidget*, const QString&, const QStringList&,
                                           const QString&, const QString&) override;
    std::optional<QColor> ChooseColor(QWidget* owner, QColor initial,
                                      const std::array<QColor, 16>& customColors,
                                      bool fullOpen) override;
    std::optional<QFont> ChooseFont(QWidget*, const QFont&) override;
    bool PrintDialog(QWidget*, QPrinter&) override;
    bool PrintSetupDialog(QWidget*, QPrinter&) override;
    QAction* TrackPopupMenu(QMenu& menu, QPoint globalPos) override;
    int RunDialog(QDialog& dialog) override;
};
