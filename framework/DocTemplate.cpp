#include "framework/DocTemplate.h"

#include "framework/LayerQStrings.h"
#include "framework/MDIChildWnd.h"
#include "framework/MDIFrameWnd.h"
#include "framework/ModalUi.h"
#include "framework/View.h"
#include "framework/WinApp.h"
#include "framework/core/Document.h"
#include "framework/core/LayerStrings.h"
#include "framework/core/StringIds.h"
#include "platform/core/PathName.h"

#include <QMdiArea>

#include <sys/stat.h>

namespace {

// Whether both paths name one existing file (also through a link or another spelling).
bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

} // namespace

CDocTemplate::CDocTemplate(unsigned nIDResource, DocumentFactory makeDocument, ViewFactory makeView)
    : m_nIDResource(nIDResource), m_makeDocument(std::move(makeDocument)),
      m_makeView(std::move(makeView)) {}

std::string CDocTemplate::GetDocString(DocStringIndex index) const {
    const std::string all = framework::LoadString(m_nIDResource);
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = all.find('\n', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    return all.substr(start, all.find('\n', start) - start);
}

QStringList CDocTemplate::GetFileFilters() const {
    return {QString::fromStdString(GetDocString(filterName)),
            framework::LoadQString(IDS_ALL_FILTER)};
}

QString CDocTemplate::GetDefaultSuffix() const {
    QString ext = QString::fromStdString(GetDocString(filterExt));
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    return ext;
}

CMDIChildWnd* CMultiDocTemplate::FindOpenDocument(const std::string& path) const {
    if (!m_pApp || !m_pApp->m_pMainWnd)
        return nullptr;
    const std::string wanted = FullPath(path);
    for (CMDIChildWnd* child : m_pApp->m_pMainWnd->GetChildren()) {
        const std::string& open = child->GetDocument()->GetPathName();
        if (open.empty())
            continue;
        // The same file under another name (a link) is the same document.
        if (FullPath(open) == wanted || SameFile(open, wanted))
            return child;
    }
    return nullptr;
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const std::string& path) {
    if (path.empty()) {
        std::unique_ptr<CDocument> doc = m_makeDocument();
        if (!doc->OnNewDocument())
            return nullptr;
        doc->SetTitle(GetDocString(docName) + std::to_string(++m_nUntitledCount));
        return InitialUpdateFrame(std::move(doc));
    }
    const std::string fullPath = FullPath(path);
    if (CMDIChildWnd* open = FindOpenDocument(fullPath)) {
        if (open->isMinimized())
            open->showNormal();
        open->mdiArea()->setActiveSubWindow(open);
        return open->GetDocument();
    }
    // The file is read before any window exists, so a file that cannot be read leaves none.
    std::unique_ptr<CDocument> doc = m_makeDocument();
    const FileResult result = doc->OnOpenDocument(fullPath);
    if (!result.ok()) {
        // Of one kind whatever the file, so that a burst of them (days handed over by
        // later starts) is counted into one box.
        ModalUi().MessageBox(nullptr, QString::fromStdString(FileErrorMessage(result, fullPath)),
                             MsgIcon::Exclamation, MsgButtons::Ok, FileErrorMessageId(result));
        return nullptr;
    }
    doc->SetPathName(fullPath);
    if (m_pApp)
        m_pApp->AddToRecentFileList(fullPath);
    return InitialUpdateFrame(std::move(doc));
}

CDocument* CMultiDocTemplate::InitialUpdateFrame(std::unique_ptr<CDocument> doc) {
    CMDIFrameWnd* frame = m_pApp->m_pMainWnd;
    CDocument* pDoc = doc.get();
    CView* view = m_makeView();
    view->SetDocument(pDoc);
    auto* child = new CMDIChildWnd(std::move(doc), view, *this);
    child->setWindowIcon(m_docIcon);
    frame->AddChild(child);
    // The first document's window fills the frame; later ones open where the MDI area puts them.
    if (frame->GetChildren().size() == 1)
        child->showMaximized();
    else
        child->show();
    view->OnInitialUpdate();
    frame->GetMDIArea()->setActiveSubWindow(child);
    return pDoc;
}
