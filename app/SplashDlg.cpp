#include "app/SplashDlg.h"

#include "app/HelpTopics.h"
#include "app/IconButton.h"
#include "framework/DialogLayout.h"
#include "framework/DialogPlacement.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"

#include <QPainter>

CSplashDlg::CSplashDlg(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_icon(new CIconButton(this)) {
    setModal(false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setProperty(HELP_TOPIC_PROPERTY, QString::fromLatin1(HELP_TOPIC_STARTUP_NOTICE));
    // A notice has no title bar to name it.
    setAccessibleName(res::LoadQString(IDS_ACC_NOTICE));

    // The template gives the client area, inside the frame drawn around it.
    const CDialogLayout layout(*this, QPoint(FRAME, FRAME));
    setFixedSize(layout.ClientSize(237, 92) + QSize(2 * FRAME, 2 * FRAME));

    layout.Place(m_icon, "icon", 6, 6, 38, 40);
    m_icon->SizeToIcon();
    m_icon->setAccessibleName(res::LoadQString(IDS_ACC_PROGRAM_ICON));

    layout.Text(res::LoadQString(IDS_NOTICE_VERSION), "version", 53, 6, 164, 8);
    layout.BlackRect("separator", 53, 30, 184, 1);
    // Six lines of eight units from 53,36 to 53,84.
    constexpr int NUM_NOTICE_LINES = 6;
    for (int i = 0; i < NUM_NOTICE_LINES; ++i) {
        const QByteArray name = "notice" + QByteArray::number(i + 1);
        layout.Text(res::LoadQString(IDS_NOTICE_LINE_BASE + unsigned(i)), name.constData(), 53,
                    36 + 8 * i, 182, 8);
    }
}

void CSplashDlg::ShowOverMainWindow() {
    CentreOverOwner(*this, parentWidget());
    show();
    repaint();
    // Some platforms activate every new window; the keyboard stays with the main window.
    if (QWidget* owner = parentWidget())
        owner->window()->activateWindow();
}

void CSplashDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // A dialog's modal frame: a black outline, then a raised band in the button face.
    QPainter painter(this);
    const QRect outer = rect();
    const QPalette& colours = palette();
    painter.fillRect(outer, Qt::black);
    const QRect band = outer.adjusted(1, 1, -1, -1);
    painter.fillRect(band, colours.color(QPalette::Button));
    painter.fillRect(band.x(), band.y(), band.width(), 1, colours.color(QPalette::Light));
    painter.fillRect(band.x(), band.y(), 1, band.height(), colours.color(QPalette::Light));
    painter.fillRect(band.x(), band.bottom(), band.width(), 1, colours.color(QPalette::Dark));
    painter.fillRect(band.right(), band.y(), 1, band.height(), colours.color(QPalette::Dark));
    painter.fillRect(outer.adjusted(FRAME, FRAME, -FRAME, -FRAME), colours.color(backgroundRole()));
}
