/*
 * Answers modal questions at once in place of a person: constructing one registers it through
 * SetModalUi, and message boxes and colour choices are then recorded as they arrive. A message box
 * gets Ok whatever its buttons, a colour request gets colorAnswer, and the remaining questions get
 * the answer of a cancelled dialog or menu.
 */
#include "tests/view/ViewFakeModalUi.h"

ViewFakeModalUi::ViewFakeModalUi() {
    SetModalUi(this);
}

ViewFakeModalUi::~ViewFakeModalUi() {
    // Leaves no modal UI set rather than the previous one, so the lifetimes of two of these must
    // not overlap.
    SetModalUi(nullptr);
}

MsgResult ViewFakeModalUi::MessageBox(QWidget*, const QString& text, MsgIcon, MsgButtons) {
    messages.push_back(text);
    return MsgResult::Ok;
}

std::optional<QString> ViewFakeModalUi::GetOpenFileName(QWidget*, const QString&,
                                                        const QStringList&) {
    return std::nullopt;
}

std::optional<QString> ViewFakeModalUi::GetSaveFileName(QWidget*, const QString&,
                                                        const QStringList&, const QString&,
                                                        const QString&) {
    return std::nullopt;
}

std::optional<QColor> ViewFakeModalUi::ChooseColor(QWidget*, QColor initial,
                                                   const std::array<QColor, 16>& customColors,
                                                   bool fullOpen) {
    // The custom colours are copied, so the record keeps them as they were when asked.
    colorRequests.push_back({initial, customColors, fullOpen});
    return colorAnswer;
}

std::optional<QFont> ViewFakeModalUi::ChooseFont(QWidget*, const QFont&) {
    return std::nullopt;
}

bool ViewFakeModalUi::PrintDialog(QWidget*, QPrinter&) {
    return false;
}

bool ViewFakeModalUi::PrintSetupDialog(QWidget*, QPrinter&) {
    return false;
}

QAction* ViewFakeModalUi::TrackPopupMenu(QMenu&, QPoint) {
    return nullptr;
}

int ViewFakeModalUi::RunDialog(QDialog&) {
    return 0;
}
