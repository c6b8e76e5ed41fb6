#pragma once

#include <QIcon>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

class CDocument;
class CMDIChildWnd;
class CView;
class CWinApp;

// Makes the documents of one kind with their child windows and views, and carries out
// New and Open for them. Its document string (a string of the string table, fields
// separated by "\n") names the documents and their files.
class CDocTemplate {
public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };
    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
    using ViewFactory = std::function<CView*()>;

    CDocTemplate(unsigned nIDResource, DocumentFactory makeDocument, ViewFactory makeView);
    virtual ~CDocTemplate() = default;

    std::string GetDocString(DocStringIndex index) const;
    // The file dialogs' filters: this kind's own, then "All Files (*.*)".
    QStringList GetFileFilters() const;
    // The extension without its dot ("txt" for ".txt").
    QString GetDefaultSuffix() const;

    // The icon of the documents' child windows.
    void SetDocIcon(const QIcon& icon) { m_docIcon = icon; }

    // The application that owns the template (CWinApp::AddDocTemplate sets it): its main
    // frame holds the documents' child windows, its recent-file list takes their files.
    // A document is put into a window only once the owner has its main frame.
    void SetOwner(CWinApp* app) { m_pApp = app; }
    CWinApp* GetOwner() const { return m_pApp; }

    // An empty path makes a new document titled with the document name and a running number;
    // otherwise the file is opened, or its window activated when it is open already. Null,
    // after a message for a file that cannot be read, when it fails.
    virtual CDocument* OpenDocumentFile(const std::string& path) = 0;

protected:
    unsigned m_nIDResource;
    DocumentFactory m_makeDocument;
    ViewFactory m_makeView;
    QIcon m_docIcon;
    CWinApp* m_pApp = nullptr;
};

// Any number of documents open at once, each in a child window of the main frame.
class CMultiDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;

    CDocument* OpenDocumentFile(const std::string& path) override;

    // The child window of the open document whose file is path, or null.
    CMDIChildWnd* FindOpenDocument(const std::string& path) const;

private:
    // Puts the document into a new child window of the owner's main frame, shows it (maximised when
    // it is the only one) and gives its view its initial update.
    CDocument* InitialUpdateFrame(std::unique_ptr<CDocument> doc);

    int m_nUntitledCount = 0;
};
