#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class QDialog;
class QMenu;
class QPrinter;
class QWidget;

enum class MsgIcon { None, Exclamation, Stop, Information, Question };
enum class MsgButtons { Ok, YesNoCancel };
enum class MsgResult { Ok, Yes, No, Cancel };
// Which point of a popup menu's top edge lies at the point it is shown at.
enum class PopupAlign { Left, Center, Right };
// The mouse button that chooses an item of a popup menu: Left takes the left button
// only, Right takes either.
enum class PopupButton { Left, Right };
// The mouse press that opened a popup menu: its point on the screen and its event time.
struct PopupPress {
    QPoint globalPos;
    quint64 timestamp = 0;
};

// Every modal interaction of the program goes through this one interface, so that a
// test can answer it without a person and see what was asked. The Qt implementation
// is installed at start; a test installs its own.
class IModalUi {
public:
    virtual ~IModalUi() = default;

    // A message box titled with the program's title. kind is the number of the message's
    // form in the string table (a file message's, whatever the file), or 0 for a message of
    // its own. A message with only OK that comes while a box of its kind is shown (a burst,
    // such as the open messages of thousands of missing files that later starts hand over)
    // is not shown over it but counted into it, which then says how many more came; it is
    // answered OK at once. Of one kind are messages with the same icon and the same kind
    // number, or with kind 0, the same text.
    MsgResult MessageBox(QWidget* owner, const QString& text, MsgIcon icon, MsgButtons buttons,
                         unsigned kind = 0);
    // nullopt when cancelled.
    virtual std::optional<QString> GetOpenFileName(QWidget* owner, const QString& title,
                                                   const QStringList& filters) = 0;
    virtual std::optional<QString> GetSaveFileName(QWidget* owner, const QString& title,
                                                   const QStringList& filters,
                                                   const QString& defaultSuffix,
                                                   const QString& initialPath) = 0;
    virtual std::optional<QColor> ChooseColor(QWidget* owner, QColor initial,
                                              const std::array<QColor, 16>& customColors,
                                              bool fullOpen) = 0;
    virtual std::optional<QFont> ChooseFont(QWidget* owner, const QFont& initial) = 0;
    // The print dialog (true when the user confirmed) and the print setup dialog.
    virtual bool PrintDialog(QWidget* owner, QPrinter& printer) = 0;
    virtual bool PrintSetupDialog(QWidget* owner, QPrinter& printer) = 0;
    // Shows a popup menu with its top edge at a screen point, placed across it as align
    // says, items chosen by button; returns the chosen action (triggered too), or null.
    // For a menu that a press opened, openedBy is that press: a press that follows it
    // within the double-click interval, at the same place, is the second half of a double
    // click and chooses nothing, although the menu may have opened with an item under it.
    virtual class QAction* TrackPopupMenu(QMenu& menu, QPoint globalPos, PopupAlign align,
                                          PopupButton button,
                                          std::optional<PopupPress> openedBy) = 0;
    // The same for a menu that no press opened.
    class QAction* TrackPopupMenu(QMenu& menu, QPoint globalPos, PopupAlign align,
                                  PopupButton button) {
        return TrackPopupMenu(menu, globalPos, align, button, std::nullopt);
    }
    // The same with the menu's top left corner at the point, chosen by the left button.
    class QAction* TrackPopupMenu(QMenu& menu, QPoint globalPos) {
        return TrackPopupMenu(menu, globalPos, PopupAlign::Left, PopupButton::Left);
    }
    // Runs a dialog of the program (an About box, ...) modally; returns its result code.
    virtual int RunDialog(QDialog& dialog) = 0;

protected:
    // Shows one message box and returns its answer.
    virtual MsgResult DoMessageBox(QWidget* owner, const QString& text, MsgIcon icon,
                                   MsgButtons buttons, unsigned kind) = 0;
    // Gives a box that DoMessageBox shows now a new text: depth 0 is the first of the boxes
    // shown, 1 the one shown over it, and so on.
    virtual void SetMessageBoxText(size_t depth, const QString& text) = 0;

private:
    // A message whose box is shown now, and how many of its kind came since.
    struct ShownMessage {
        QString text;
        MsgIcon icon;
        MsgButtons buttons;
        unsigned kind;
        int more = 0;
    };
    std::vector<ShownMessage> m_shown;
};

// The interface in force. Never null.
IModalUi& ModalUi();
// Installs ui (not owned) in place of the Qt implementation; null restores it.
void SetModalUi(IModalUi* ui);
