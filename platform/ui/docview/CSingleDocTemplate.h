#pragma once

#include "platform/ui/docview/CDocTemplate.h"
#include "platform/ui/docview/CDocumentCommands.h"

#include <chrono>
#include <memory>

class QTimer;

// One document at a time in one main window. The document object is made
// once and reused by New and Open; the frame is made with the first document.
// While the document has unsaved changes it keeps a recovery copy of them,
// written as soon as it changes and then at most every few seconds while it
// keeps changing; opening a ledger (or a new one) whose copy a run that ended
// left offers it back.
class CSingleDocTemplate : public CDocTemplate {
public:
    CSingleDocTemplate(unsigned nIDResource, std::string docStrings, DocumentFactory newDocument,
                       FrameFactory newFrame, ViewFactory newView);
    ~CSingleDocTemplate() override;

    CDocument* OpenDocumentFile(const std::optional<std::filesystem::path>& path) override;
    void WriteRecoveryCopies() override;

    CDocument* GetDocument() const { return m_pOnlyDoc.get(); }
    CFrameWnd* GetFrame() const { return m_pFrame.get(); }
    CDocumentCommands* GetDocumentCommands() const { return m_pCommands.get(); }

private:
    void DropFrame();
    void ScheduleRecoveryCopy();
    void OnRecoveryTimer();
    void OfferRecoveryCopy(bool named);
    // A message over the main window, when there is an application to show
    // it; the button pressed, else IDCANCEL.
    int Tell(const std::string& text, unsigned nType) const;

    std::unique_ptr<CDocument> m_pOnlyDoc;
    std::unique_ptr<CDocumentCommands> m_pCommands;
    std::unique_ptr<CFrameWnd> m_pFrame;
    std::unique_ptr<QTimer> m_pRecoveryTimer;
    std::chrono::steady_clock::time_point m_lastRecoveryCopy;
};
