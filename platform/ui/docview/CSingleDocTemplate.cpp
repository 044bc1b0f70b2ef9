#include "platform/ui/docview/CSingleDocTemplate.h"

#include "platform/ui/docview/CFrameHost.h"
#include "platform/ui/docview/CFrameWnd.h"
#include "platform/ui/dialog/CMessageBoxRequest.h"
#include "platform/core/CDocument.h"
#include "platform/core/CFileMessages.h"

CSingleDocTemplate::~CSingleDocTemplate()
{
    // The views of the frame let go of the document first.
    m_pFrame.reset();
    if (m_pOnlyDoc)
        m_pOnlyDoc->DeleteContents();
}

void CSingleDocTemplate::DropFrame()
{
    if (m_pFrame)
        m_pFrame->DestroyWindow();
    m_pFrame.reset();
}

void CSingleDocTemplate::Tell(const std::string& text, unsigned nType) const
{
    if (m_pHost)
        m_pHost->DoMessageBoxUtf8(text, nType);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const std::optional<std::filesystem::path>& path)
{
    if (m_pOnlyDoc && m_pFrame && !m_pCommands->SaveModified())
        return nullptr;
    if (!m_pOnlyDoc) {
        m_pOnlyDoc = m_newDocument();
        m_pCommands = std::make_unique<CDocumentCommands>(*m_pOnlyDoc, *this);
    }
    bool createdFrame = false;
    if (!m_pFrame) {
        m_pFrame = m_newFrame();
        CCreateContext context{m_pOnlyDoc.get(), m_newView, this};
        m_pFrame->SetHost(m_pHost);
        m_pFrame->SetDocumentCommands(m_pCommands.get());
        m_pCommands->SetFrame(m_pFrame.get(), [frame = m_pFrame.get()] { frame->OnUpdateFrameTitle(); });
        if (!m_pFrame->LoadFrame(m_nIDResource, &context)) {
            Tell("Failed to create empty document.", MB_OK | MB_ICONEXCLAMATION);
            DropFrame();
            return nullptr;
        }
        createdFrame = true;
        if (m_pHost)
            m_pHost->OnFrameCreated(m_pFrame.get());
    }

    if (!path) {
        m_pOnlyDoc->SetTitle("Untitled");
        if (!m_pOnlyDoc->OnNewDocument()) {
            Tell("Failed to create empty document.", MB_OK | MB_ICONEXCLAMATION);
            if (createdFrame)
                DropFrame();
            return nullptr;
        }
    } else {
        const std::filesystem::path full = std::filesystem::absolute(*path).lexically_normal();
        const CDocument::Outcome outcome = m_pOnlyDoc->OnOpenDocument(full);
        if (!outcome.ok) {
            // The new window, and the splash over it, go first: nothing
            // stands over the message.
            if (createdFrame)
                DropFrame();
            else
                m_pFrame->OnUpdateFrameTitle();
            Tell(outcome.message, MB_OK | MB_ICONEXCLAMATION);
            return nullptr;
        }
        if (m_pHost)
            m_pHost->AddToRecentFileList(full);
    }
    m_pFrame->InitialUpdateFrame(m_pOnlyDoc.get(), createdFrame);
    // Both copies may save: whichever saves second is asked before it
    // replaces the other's work.
    if (path && m_pOnlyDoc->IsChangedElsewhere())
        Tell(CFileMessages::ForChangedElsewhere(m_pOnlyDoc->GetPathName()), MB_OK | MB_ICONINFORMATION);
    return m_pOnlyDoc.get();
}
