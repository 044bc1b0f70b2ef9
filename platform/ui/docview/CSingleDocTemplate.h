#pragma once

#include "platform/ui/docview/CDocTemplate.h"
#include "platform/ui/docview/CDocumentCommands.h"

#include <memory>

// One document at a time in one main window. The document object is made
// once and reused by New and Open; the frame is made with the first document.
class CSingleDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;
    ~CSingleDocTemplate() override;

    CDocument* OpenDocumentFile(const std::optional<std::filesystem::path>& path) override;

    CDocument* GetDocument() const { return m_pOnlyDoc.get(); }
    CFrameWnd* GetFrame() const { return m_pFrame.get(); }
    CDocumentCommands* GetDocumentCommands() const { return m_pCommands.get(); }

private:
    void DropFrame();
    // A message over the main window, when there is an application to show it.
    void Tell(const std::string& text, unsigned nType) const;

    std::unique_ptr<CDocument> m_pOnlyDoc;
    std::unique_ptr<CDocumentCommands> m_pCommands;
    std::unique_ptr<CFrameWnd> m_pFrame;
};
