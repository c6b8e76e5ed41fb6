#pragma once

#include <QUrl>
#include <QWidget>

class QAction;
struct HelpManual;
class QTextBrowser;

// The manual's window: a page with Back, Forward and Index, beside the program's windows
// rather than over them (it is neither modal nor owned by another window).
class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    // A window over the pages of manual, with its icon.
    explicit CHelpWindow(const HelpManual& manual, QWidget* parent = nullptr);

    // Shows url (a page of the manual, with an optional place on it) and brings the window
    // to the front.
    void ShowUrl(const QUrl& url);
    // The page now shown, with its place.
    QUrl CurrentUrl() const;

private:
    void UpdateTitle();

    QUrl m_indexUrl;
    QTextBrowser* m_browser;
    QAction* m_back;
    QAction* m_forward;
};
