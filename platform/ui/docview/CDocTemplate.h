#pragma once

#include "platform/ui/docview/CCreateContext.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CDocument;
class CFrameHost;
class CFrameWnd;
class CWnd;

// How one kind of document is made and shown: its resource number, its
// document strings (string nIDResource: window title, document name, type
// name, filter name, extension, registry id and registry name, one per line),
// and the classes of document, frame and view.
class CDocTemplate {
public:
    enum DocStringIndex {
        windowTitle = 0,
        docName = 1,
        fileNewName = 2,
        filterName = 3,
        filterExt = 4,
        regFileTypeId = 5,
        regFileTypeName = 6,
    };

    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
    using FrameFactory = std::function<std::unique_ptr<CFrameWnd>()>;
    using ViewFactory = std::function<CWnd*()>;

    CDocTemplate(unsigned nIDResource, std::string docStrings, DocumentFactory newDocument, FrameFactory newFrame,
                 ViewFactory newView);
    virtual ~CDocTemplate() = default;

    // The substring, or nothing when the string has no such part or it is empty.
    std::optional<std::string> GetDocString(DocStringIndex index) const;

    // Opens the file, or makes a new document when the path is empty; returns
    // the document, or null when it failed (the user has been told why).
    virtual CDocument* OpenDocumentFile(const std::optional<std::filesystem::path>& path) = 0;
    // Keeps what its documents hold that is not saved yet as recovery copies.
    virtual void WriteRecoveryCopies() = 0;

    // The application that took the template (CWinApp::AddDocTemplate), or null.
    CFrameHost* GetHost() const { return m_pHost; }
    void SetHost(CFrameHost* pHost) { m_pHost = pHost; }

protected:
    CFrameHost* m_pHost = nullptr;
    unsigned m_nIDResource;
    std::string m_strDocStrings;
    DocumentFactory m_newDocument;
    FrameFactory m_newFrame;
    ViewFactory m_newView;
};
