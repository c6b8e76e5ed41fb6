#include "framework/DocCmdTarget.h"

#include "framework/DocTemplate.h"
#include "framework/LayerQStrings.h"
#include "framework/MDIChildWnd.h"
#include "framework/ModalUi.h"
#include "framework/WinApp.h"
#include "framework/core/CommandIds.h"
#include "framework/core/Document.h"
#include "framework/core/LayerStrings.h"
#include "framework/core/StringIds.h"
#include "platform/core/PathName.h"

namespace {

// The name the Save As dialog proposes for a document never saved: its title up to the
// first character that a file name should not hold, with the extension.
std::string ProposedFileName(const std::string& title, const std::string& extension) {
    return title.substr(0, title.find_first_of(" #%;/\\")) + extension;
}

// The file dialog knows paths only as text, and text cannot hold every file name (a byte
// that is not UTF-8 shows as U+FFFD). So a chosen path that shows as the proposed one is
// the proposed file, and a name chosen in the folder that shows as the proposed one's lies
// in that folder.
std::string ChosenPath(const QString& chosen, const std::string& proposed) {
    if (chosen == QString::fromStdString(proposed))
        return FullPath(proposed);
    const size_t slash = proposed.rfind('/');
    const qsizetype chosenSlash = chosen.lastIndexOf(QLatin1Char('/'));
    if (slash != std::string::npos && slash > 0 && chosenSlash > 0) {
        const std::string folder = proposed.substr(0, slash);
        if (chosen.left(chosenSlash) == QString::fromStdString(folder))
            return FullPath(folder + chosen.mid(chosenSlash).toStdString());
    }
    return FullPath(chosen.toStdString());
}

} // namespace

CDocCmdTarget::CDocCmdTarget(CDocument& doc, CMDIChildWnd& frame, CDocTemplate& docTemplate)
    : m_doc(doc), m_frame(frame), m_template(docTemplate) {
    OnCommand(ID_FILE_CLOSE, [this](unsigned) { OnFileClose(); });
    OnCommand(ID_FILE_SAVE, [this](unsigned) { OnFileSave(); });
    OnCommand(ID_FILE_SAVE_AS, [this](unsigned) { OnFileSaveAs(); });
}

bool CDocCmdTarget::SaveModified() {
    if (!m_doc.IsModified())
        return true;
    const std::string name =
        m_doc.GetPathName().empty() ? framework::LoadString(IDS_UNTITLED) : m_doc.GetPathName();
    const QString prompt = QString::fromStdString(framework::FormatString1(IDP_ASK_TO_SAVE, name));
    switch (ModalUi().MessageBox(nullptr, prompt, MsgIcon::Exclamation, MsgButtons::YesNoCancel)) {
    case MsgResult::Yes:
        return DoSave(m_doc.GetPathName());
    case MsgResult::No:
        return true;
    default:
        return false;
    }
}

bool CDocCmdTarget::DoSave(const std::string& path) {
    std::string newName = path;
    if (newName.empty()) {
        std::string proposed = m_doc.GetPathName();
        if (proposed.empty())
            proposed = ProposedFileName(m_doc.GetTitle(),
                                        m_template.GetDocString(CDocTemplate::filterExt));
        const auto chosen = ModalUi().GetSaveFileName(
            nullptr, framework::LoadQString(IDS_SAVE_AS_TITLE), m_template.GetFileFilters(),
            m_template.GetDefaultSuffix(), QString::fromStdString(proposed));
        if (!chosen)
            return false;
        newName = ChosenPath(*chosen, proposed);
    }
    const FileResult result = m_doc.OnSaveDocument(newName);
    if (!result.ok()) {
        // The file is written beside the old one and renamed over it, so a failed save has
        // left the old file as it was: nothing to remove here.
        ModalUi().MessageBox(nullptr, QString::fromStdString(FileErrorMessage(result, newName)),
                             MsgIcon::Exclamation, MsgButtons::Ok);
        return false;
    }
    m_doc.SetPathName(newName);
    m_frame.OnUpdateFrameTitle();
    if (CWinApp* app = m_template.GetOwner())
        app->AddToRecentFileList(newName);
    return true;
}

void CDocCmdTarget::OnFileClose() {
    if (SaveModified())
        m_frame.CloseConfirmed();
}

void CDocCmdTarget::OnFileSave() {
    DoSave(m_doc.GetPathName());
}

void CDocCmdTarget::OnFileSaveAs() {
    DoSave({});
}
