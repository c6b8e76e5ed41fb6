#include "framework/WinApp.h"

#include "framework/CommandRouter.h"
#include "framework/DocTemplate.h"
#include "framework/LayerQStrings.h"
#include "framework/MDIChildWnd.h"
#include "framework/MDIFrameWnd.h"
#include "framework/ModalUi.h"
#include "framework/ReadableColor.h"
#include "framework/View.h"
#include "framework/core/CommandIds.h"
#include "framework/core/Profile.h"
#include "framework/core/StringIds.h"

#include <QApplication>
#include <QPalette>
#include <QPrinter>

#include <algorithm>

namespace {

CWinApp* g_pApp = nullptr;
// The button face a dialog's light palette is built from (with white fields, black texts).
const QColor LIGHT_BUTTON_FACE(240, 240, 240);

} // namespace

CWinApp::CWinApp() {
    g_pApp = this;
    OnCommand(ID_FILE_NEW, [this](unsigned) { OnFileNew(); });
    OnCommand(ID_FILE_OPEN, [this](unsigned) { OnFileOpen(); });
    OnCommand(ID_FILE_PRINT_SETUP, [this](unsigned) { OnFilePrintSetup(); });
    OnCommand(ID_APP_EXIT, [this](unsigned) { OnAppExit(); });
    OnCommand(
        ID_FILE_MRU_FILE1, [this](unsigned nID) { OnOpenRecentFile(nID); },
        [this](CCmdUI& ui) {
            ui.Enable(int(ui.m_nID - ID_FILE_MRU_FILE1) < m_recentFileList.GetSize());
        },
        ID_FILE_MRU_FILE4);
}

CWinApp::~CWinApp() {
    delete m_pMainWnd;
    if (g_pApp == this)
        g_pApp = nullptr;
}

CWinApp* CWinApp::Instance() {
    return g_pApp;
}

int CWinApp::ExitInstance() {
    delete m_pMainWnd;
    m_pMainWnd = nullptr;
    return 0;
}

int CWinApp::Run(int argc, char* argv[]) {
    // The arguments as the system gave them: Qt's own list holds them as text, which loses
    // the bytes of a file name that is not UTF-8.
    SetCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (!InitInstance())
        return ExitInstance();
    // The program ends with its frame, whatever other windows (the manual) are still open.
    QObject::connect(m_pMainWnd, &CMDIFrameWnd::frameClosed, qApp, &QCoreApplication::quit);
    QApplication::exec();
    return ExitInstance();
}

void CWinApp::SetDialogBkColor(QColor background, QColor text) {
    // Only the roles of dialog backgrounds and their texts: edit fields, lists and push
    // buttons keep their own colours, and disabled texts stay gray. Those colours are the
    // desktop's on a light desktop; a dark desktop's would be light texts and dark fields on
    // the forced background, so there they are a light palette's.
    QPalette palette = QApplication::palette();
    // A desktop theme may give labels, buttons and fields palettes of their own, which would
    // win over the dialog's; setting the application's palette again drops them.
    QPalette desktop = palette;
    desktop.setResolveMask(~QPalette::ResolveMask(0));
    QApplication::setPalette(desktop);
    if (IsDarkBase(palette.color(QPalette::Window)))
        palette = QPalette(LIGHT_BUTTON_FACE);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::WindowText, text);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, background);
    QApplication::setPalette(palette, "QDialog");
    // An application style sheet (a desktop theme may set one) stops the dialog's palette
    // from reaching its labels, which would then draw the desktop's text colour on the
    // forced background.
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
}

void CWinApp::LoadStdProfileSettings() {
    m_recentFileList.ReadList();
}

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate) {
    docTemplate->SetOwner(this);
    m_pDocTemplate = std::move(docTemplate);
}

CDocument* CWinApp::OpenDocumentFile(const std::string& path) {
    return m_pDocTemplate ? m_pDocTemplate->OpenDocumentFile(path) : nullptr;
}

void CWinApp::AddToRecentFileList(const std::string& path) {
    m_recentFileList.Add(path);
    RequestCommandUIUpdate();
}

bool CWinApp::SaveAllModified() {
    if (!m_pMainWnd)
        return true;
    for (CMDIChildWnd* child : m_pMainWnd->GetChildren()) {
        if (!child->GetDocCmdTarget().SaveModified())
            return false;
    }
    return true;
}

QPrinter& CWinApp::GetPrinter() {
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pPrinter;
}

std::vector<CCmdTarget*> CWinApp::GetRoutingChain() {
    std::vector<CCmdTarget*> chain;
    if (m_pMainWnd) {
        if (CMDIChildWnd* child = m_pMainWnd->MDIGetActive()) {
            if (CView* view = child->GetView())
                chain.push_back(view);
            chain.push_back(&child->GetDocCmdTarget());
        }
        chain.push_back(m_pMainWnd);
    }
    chain.push_back(this);
    return chain;
}

void CWinApp::UpdateCommandUI() {
    if (m_pMainWnd)
        m_pMainWnd->UpdateCommandUI();
}

void CWinApp::OnFileNew() {
    if (m_pDocTemplate)
        m_pDocTemplate->OpenDocumentFile({});
}

void CWinApp::OnFileOpen() {
    if (!m_pDocTemplate)
        return;
    const auto path = ModalUi().GetOpenFileName(
        nullptr, framework::LoadQString(IDS_OPEN_FILE_TITLE), m_pDocTemplate->GetFileFilters());
    if (path)
        OpenDocumentFile(path->toStdString());
}

QPrinter* CWinApp::GetPrinterDeviceDefaults() {
    QPrinter& printer = GetPrinter();
    return printer.isValid() ? &printer : nullptr;
}

std::optional<CWinApp::PrinterResolution> CWinApp::GetPrinterResolution(QPrinter& printer) {
    const int dpi = printer.resolution();
    if (dpi <= 0 || printer.pageLayout().paintRectPixels(dpi).isEmpty())
        return std::nullopt;
    return PrinterResolution{printer.logicalDpiX(), printer.logicalDpiY()};
}

void CWinApp::OnFilePrintSetup() {
    ModalUi().PrintSetupDialog(nullptr, GetPrinter());
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd)
        m_pMainWnd->close();
}

void CWinApp::OnOpenRecentFile(unsigned nID) {
    const int index = int(nID - ID_FILE_MRU_FILE1);
    if (index >= m_recentFileList.GetSize())
        return;
    // A file that can no longer be opened leaves the list.
    const std::string path = m_recentFileList[index];
    if (!OpenDocumentFile(path))
        m_recentFileList.Remove(index);
}
