/*
 * Takes the title from the path's last part, "/a/b.txt" giving "b.txt"; OnNewDocument itself
 * clears the path but not the title.
 */
#include "framework/core/Document.h"

#include <filesystem>

void CDocument::SetPathName(const std::string& path) {
    m_strPathName = path;
    m_strTitle = std::filesystem::path(path).filename().string();
}

bool CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}
