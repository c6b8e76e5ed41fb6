#pragma once

#include "framework/core/FileError.h"

#include <string>

// The document base: title, path and modified flag, with the hooks the document
// commands (New, Open, Save, Save As, Close) call. Plain C++: the commands and their
// dialogs live in the Qt layer, the document's data and file format in the model.
class CDocument {
public:
    virtual ~CDocument() = default;

    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& title) { m_strTitle = title; }

    const std::string& GetPathName() const { return m_strPathName; }
    // Takes the path and the path's file name (without folder) as the title.
    void SetPathName(const std::string& path);

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // A fresh document: contents deleted, not modified, no path.
    virtual bool OnNewDocument();
    // Loads the file: the whole document or, on failure, the contents as before.
    // Clears the modified flag on success.
    virtual FileResult OnOpenDocument(const std::string& path) = 0;
    // Writes the document to path; clears the modified flag on success.
    virtual FileResult OnSaveDocument(const std::string& path) = 0;
    virtual void DeleteContents() {}

private:
    std::string m_strTitle;
    std::string m_strPathName;
    bool m_bModified = false;
};
