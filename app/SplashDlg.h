#pragma once

#include <QDialog>

class CIconButton;

// The start-up notice: the program's title and version over the main window
// for a moment after start. A modeless window without a caption that draws its own
// dialog frame and does not take the focus from the main window.
class CSplashDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSplashDlg(QWidget* mainWindow);

    // The width of the frame drawn around the notice's client area.
    static constexpr int FRAME = 4;

    // Centres the notice over the main window and shows it painted at once.
    void ShowOverMainWindow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CIconButton* m_icon;
};
