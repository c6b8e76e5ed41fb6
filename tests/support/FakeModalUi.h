#pragma once

#include "framework/ModalUi.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// A scripted stand-in for every modal interaction, for tests. Constructing it installs it
// (SetModalUi) and destroying it puts back what was installed before. Each call is
// recorded and answered by the next scripted answer, which must be of the call's kind;
// a call that no answer awaits fails the test and is answered as if cancelled (Cancel,
// or OK for a box with only OK; no path, colour or font; false; no menu item; Rejected).
// Answers left over when the fake is destroyed fail the test too.
class FakeModalUi : public IModalUi {
public:
    enum class Kind {
        MessageBox,
        OpenFile,
        SaveFile,
        Color,
        Font,
        Print,
        PrintSetup,
        Popup,
        Dialog
    };

    // What one call asked; only the fields of its kind are set.
    struct Call {
        explicit Call(Kind k) : kind(k) {}
        Kind kind;
        QString text;                        // MessageBox: as asked
        MsgIcon icon = MsgIcon::None;        // MessageBox
        MsgButtons buttons = MsgButtons::Ok; // MessageBox
        unsigned messageKind = 0;            // MessageBox: the kind number asked with
        QString shownText;     // MessageBox: the box's last text, with the messages counted into it
        QString title;         // OpenFile, SaveFile; Dialog: the dialog's window title
        QStringList filters;   // OpenFile, SaveFile
        QString defaultSuffix; // SaveFile
        QString initialPath;   // SaveFile
        QColor color;          // Color: the initial colour
        std::array<QColor, 16> customColors; // Color
        bool fullOpen = false;               // Color: opened with its custom-colour part
        QFont font;                          // Font: the initial font
        QStringList menuItems;   // Popup: the items' texts in order, submenus' after their title
        QStringList grayedItems; // Popup: the texts of the items that cannot be chosen
        QPoint pos;              // Popup
        PopupAlign align = PopupAlign::Left;    // Popup
        PopupButton button = PopupButton::Left; // Popup
        std::optional<PopupPress> openedBy;     // Popup
        QString className;                      // Dialog: the dialog's class
    };

    FakeModalUi();
    ~FakeModalUi() override;
    FakeModalUi(const FakeModalUi&) = delete;
    FakeModalUi& operator=(const FakeModalUi&) = delete;

    // whileShown, if given, runs while the box is shown, before it is answered: messages that
    // come then are counted into it as into a box on the screen.
    FakeModalUi& AnswerMessageBox(MsgResult result, std::function<void()> whileShown = {});
    FakeModalUi& AnswerOpenFile(std::optional<QString> path);
    FakeModalUi& AnswerSaveFile(std::optional<QString> path);
    FakeModalUi& AnswerColor(std::optional<QColor> color);
    FakeModalUi& AnswerFont(std::optional<QFont> font);
    FakeModalUi& AnswerPrint(bool ok);
    FakeModalUi& AnswerPrintSetup(bool ok);
    // Confirms the print setup dialog after choose has set the printer up, as a user's
    // choices in it would.
    FakeModalUi& AnswerPrintSetupChoosing(std::function<void(QPrinter&)> choose);
    // Picks the item whose text, with or without its "&", is itemText (searched in
    // submenus too), triggering it and returning it as QMenu::exec does; an empty text
    // picks nothing, and so does a grayed item, as a click on it does.
    FakeModalUi& AnswerPopup(const QString& itemText);
    // Runs in place of the dialog's exec (the dialog is built but never shown) and gives
    // its result: the test can look at the dialog, fill it in and accept it.
    FakeModalUi& AnswerDialog(std::function<int(QDialog&)> run);

    const std::vector<Call>& Calls() const { return m_calls; }
    // The kinds of the calls in order, for a compact check.
    std::vector<Kind> CallKinds() const;
    // The texts of the message boxes asked for, in order.
    std::vector<QString> MessageTexts() const;
    size_t PendingAnswers() const { return m_answers.size(); }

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
    struct Answer {
        explicit Answer(Kind k) : kind(k) {}
        Kind kind;
        MsgResult result = MsgResult::Cancel;
        std::optional<QString> path;
        std::optional<QColor> color;
        std::optional<QFont> font;
        bool ok = false;
        QString itemText;
        std::function<int(QDialog&)> run;
        std::function<void(QPrinter&)> choose;
        std::function<void()> whileShown;
    };
    // The answer for call, recorded first; nullopt (after a test failure) when none awaits.
    std::optional<Answer> Take(Call call);

    IModalUi* m_pPrevious;
    std::vector<Call> m_calls;
    std::deque<Answer> m_answers;
    // The calls of the message boxes shown now, the first one first.
    std::vector<size_t> m_shownBoxes;
};

const char* KindName(FakeModalUi::Kind kind);
