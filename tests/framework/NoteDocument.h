#pragma once

#include "framework/core/Document.h"

#include <string>

// The document the layer's tests open, save and close in place of the program's: a text,
// kept in a file that is the line "note" followed by the text. A file without that line is
// not one (a format error). The layer knows no more of any document than this one gives.
class CNoteDocument : public CDocument {
public:
    // The file of a note with that text.
    static std::string FileBytes(const std::string& text);

    FileResult OnOpenDocument(const std::string& path) override;
    FileResult OnSaveDocument(const std::string& path) override;
    void DeleteContents() override { m_text.clear(); }

    std::string m_text;
};
