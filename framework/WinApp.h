#pragma once

#include "framework/core/CmdTarget.h"
#include "framework/core/RecentFileList.h"

#include <QColor>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDocTemplate;
class CDocument;
class CMDIFrameWnd;
class QPrinter;

// The application object's base: the last command target of the routing. It carries
// the framework's application commands: New, Open, the recent files, Print Setup, Exit.
class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    // The one application object, or null before it exists.
    static CWinApp* Instance();

    // Start-up: false ends the program at once.
    virtual bool InitInstance() { return true; }
    // After the event loop: destroys the main frame and with it every open document.
    virtual int ExitInstance();
    // The command line from the process arguments (argv as left by QApplication, which took
    // out its own options), InitInstance, the event loop, ExitInstance.
    int Run(int argc, char* argv[]);

    // The command line: the arguments after the program's name, as the bytes the system
    // gave, each as it stands.
    void SetCommandLine(const std::vector<std::string>& args) { m_arguments = args; }
    const std::vector<std::string>& GetCommandLine() const { return m_arguments; }

    // The main frame, owned by the application once set.
    CMDIFrameWnd* m_pMainWnd = nullptr;

    // The given background and text colours in every dialog and message box, the labels in
    // them included, also on a dark desktop and under an application style sheet.
    void SetDialogBkColor(QColor background, QColor text);
    // The recent-file list from the profile (the program has no print preview, so the
    // preview page count is not read).
    void LoadStdProfileSettings();

    void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate);

    // Opens the document file (or activates its window when it is open already); on failure
    // reports why and returns null, leaving no window behind.
    CDocument* OpenDocumentFile(const std::string& path);
    void AddToRecentFileList(const std::string& path);
    CRecentFileList& GetRecentFileList() { return m_recentFileList; }

    // Asks for every modified document, in the order they were opened, whether to save it;
    // false when the user cancelled or a save failed.
    bool SaveAllModified();

    // The printer that printing and Print Setup share, made when first asked for.
    QPrinter& GetPrinter();
    // The printer's default settings: the shared printer, or null when it names no printer
    // the system has and no file to print into.
    virtual QPrinter* GetPrinterDeviceDefaults();
    // A printer's resolution in device units per inch, as a device context of it gives it;
    // nullopt when it gives none (no resolution, or a page with no room to draw on).
    struct PrinterResolution {
        int x = 0;
        int y = 0;
    };
    virtual std::optional<PrinterResolution> GetPrinterResolution(QPrinter& printer);

    // The command targets in routing order: active view, its document, main frame, this.
    std::vector<CCmdTarget*> GetRoutingChain();
    // Asks every command's state handler and applies the answers to menus and toolbar.
    void UpdateCommandUI();

protected:
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnOpenRecentFile(unsigned nID);

private:
    std::vector<std::string> m_arguments;
    std::unique_ptr<CDocTemplate> m_pDocTemplate;
    CRecentFileList m_recentFileList;
    std::unique_ptr<QPrinter> m_pPrinter;
};
