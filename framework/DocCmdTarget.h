#pragma once

#include "framework/core/CmdTarget.h"

#include <string>

class CDocTemplate;
class CDocument;
class CMDIChildWnd;

// The document's step of the command routing: Close, Save and Save As of one document,
// with the question whether to save a modified document before it closes.
class CDocCmdTarget : public CCmdTarget {
public:
    CDocCmdTarget(CDocument& doc, CMDIChildWnd& frame, CDocTemplate& docTemplate);

    // True when the document may close: it is not modified, or the user said No, or said
    // Yes and the save succeeded.
    bool SaveModified();
    // Saves to path, or asks for one ("File Save As") when path is empty; on success the
    // document takes the path as its name and the file goes to the top of the recent
    // files. On failure reports why; the document stays as it was, modified.
    bool DoSave(const std::string& path);

    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

private:
    CDocument& m_doc;
    CMDIChildWnd& m_frame;
    CDocTemplate& m_template;
};
