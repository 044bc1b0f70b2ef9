/*
 * Takes New and Open down one path: OpenDocumentFile settles unsaved changes, makes whichever of
 * document, commands and frame is missing, fills the document, then updates the frame and offers a
 * recovery copy. The document's change handler arms a timer, whose handler writes the recovery
 * copy and notes the time that spaces the next one. A frame that fails on its first use is
 * dropped, while the document and its commands stay for the next attempt.
 */
#include "platform/ui/docview/CSingleDocTemplate.h"

#include "platform/ui/docview/CFrameHost.h"
#include "platform/ui/docview/CFrameWnd.h"
#include "platform/ui/dialog/CMessageBoxRequest.h"
#include "platform/ui/window/FrameworkIds.h"
#include "platform/core/CDocument.h"
#include "platform/core/CFileMessages.h"
#include "platform/core/CRecoveryCopy.h"
#include "platform/core/CWindows1252.h"

#include <QTimer>


CSingleDocTemplate::CSingleDocTemplate(unsigned nIDResource, std::string docStrings, DocumentFactory newDocument,
                                       FrameFactory newFrame, ViewFactory newView)
    : CDocTemplate(nIDResource, std::move(docStrings), std::move(newDocument), std::move(newFrame), std::move(newView))
    , m_pRecoveryTimer(std::make_unique<QTimer>())
{
    m_pRecoveryTimer->setSingleShot(true);
    QObject::connect(m_pRecoveryTimer.get(), &QTimer::timeout, [this] { OnRecoveryTimer(); });
}

// The remaining members go in reverse order of declaration, so the commands, built on a reference
// to the document, go before it.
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

int CSingleDocTemplate::Tell(const std::string& text, unsigned nType) const
{
    // Without a host, a yes/no question counts as not answered with yes.
    return m_pHost ? m_pHost->DoMessageBoxUtf8(text, nType) : IDCANCEL;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const std::optional<std::filesystem::path>& path)
{
    if (m_pOnlyDoc && m_pFrame && !m_pCommands->SaveModified())
        return nullptr;
    if (!m_pOnlyDoc) {
        m_pOnlyDoc = m_newDocument();
        m_pCommands = std::make_unique<CDocumentCommands>(*m_pOnlyDoc, *this);
        m_pOnlyDoc->SetChangeHandler([this] { ScheduleRecoveryCopy(); });
    }
    bool createdFrame = false;
    if (!m_pFrame) {
        m_pFrame = m_newFrame();
        CCreateContext context{m_pOnlyDoc.get(), m_newView, this};
        m_pFrame->SetHost(m_pHost);
        m_pFrame->SetDocumentCommands(m_pCommands.get());
        // The commands outlive a dropped frame, so each new frame has to be handed to them again.
        m_pCommands->SetFrame(m_pFrame.get(), [frame = m_pFrame.get()] { frame->OnUpdateFrameTitle(); });
        if (!m_pFrame->LoadFrame(m_nIDResource, &context)) {
            Tell("Failed to create empty document.", MB_OK | MB_ICONEXCLAMATION);
            DropFrame();
            return nullptr;
        }
        // A later failure drops only a window made by this call; one that was already open stays.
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
        // With /home/a as current folder, "../b/./x" becomes /home/b/x. The recent file list
        // compares spellings, so one file reached by different relative paths is listed once.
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
        // Reached only after a successful open, so a name that failed is not added.
        if (m_pHost)
            m_pHost->AddToRecentFileList(full);
    }
    m_pFrame->InitialUpdateFrame(m_pOnlyDoc.get(), createdFrame);
    // Both copies may save: whichever saves second is asked before it
    // replaces the other's work.
    if (path && m_pOnlyDoc->IsChangedElsewhere())
        Tell(CFileMessages::ForChangedElsewhere(m_pOnlyDoc->GetPathName()), MB_OK | MB_ICONINFORMATION);
    else
        OfferRecoveryCopy(path.has_value());
    return m_pOnlyDoc.get();
}

void CSingleDocTemplate::OfferRecoveryCopy(bool named)
{
    // An empty path stands for a document that has no file yet.
    const std::filesystem::path ledger = named ? m_pOnlyDoc->GetPathName() : std::filesystem::path();
    const auto copy = CRecoveryCopy::Find(ledger);
    if (!copy)
        return;
    const std::string name = named ? ledger.native() : CWindows1252::ToUtf8(m_pOnlyDoc->GetTitle());
    // Any answer but yes deletes the copy, so it is not offered again.
    if (Tell(CFileMessages::ForRecoveryCopy(name), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        CRecoveryCopy::Remove(*copy);
        return;
    }
    if (const CDocument::Outcome outcome = m_pOnlyDoc->Recover(*copy); !outcome.ok) {
        CRecoveryCopy::Remove(*copy);
        Tell(outcome.message, MB_OK | MB_ICONEXCLAMATION);
        // The ledger as it is on disk, rather than nothing.
        if (named)
            m_pOnlyDoc->OnOpenDocument(ledger);
    }
    m_pFrame->OnUpdateFrameTitle();
}

void CSingleDocTemplate::ScheduleRecoveryCopy()
{
    // One armed timer covers all changes until it fires, because the copy is taken from the
    // document as it stands then.
    if (m_pRecoveryTimer->isActive())
        return;
    // Were the interval 5 s and the last copy 2 s old, the wait would be 3 s. A zero wait still
    // goes through the event loop, so the change handler itself writes nothing.
    const auto since = std::chrono::steady_clock::now() - m_lastRecoveryCopy;
    const auto wait = since >= CRecoveryCopy::kInterval ? std::chrono::steady_clock::duration::zero()
                                                        : CRecoveryCopy::kInterval - since;
    // Rounded up, 2.3 ms to 3 ms, so that the timer is not set shorter than the interval.
    m_pRecoveryTimer->start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}

void CSingleDocTemplate::OnRecoveryTimer()
{
    // Asked again here, since the need may have passed while the timer ran.
    if (m_pOnlyDoc && m_pOnlyDoc->NeedsRecoveryCopy()) {
        m_pOnlyDoc->WriteRecoveryCopy();
        m_lastRecoveryCopy = std::chrono::steady_clock::now();
    }
}

// Writes at once, whatever the timer and interval say: the application calls this on a termination
// signal, just before the process ends.
void CSingleDocTemplate::WriteRecoveryCopies()
{
    if (m_pOnlyDoc && m_pOnlyDoc->NeedsRecoveryCopy())
        m_pOnlyDoc->WriteRecoveryCopy();
}
