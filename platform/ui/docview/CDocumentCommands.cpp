#include "platform/ui/docview/CDocumentCommands.h"

#include "platform/ui/docview/CDocTemplate.h"
#include "platform/ui/dialog/CFileDialog.h"
#include "platform/ui/docview/CFrameHost.h"
#include "platform/ui/dialog/CMessageBox.h"
#include "platform/ui/window/FrameworkIds.h"
#include "platform/core/CDocument.h"
#include "platform/core/CFileMessages.h"
#include "platform/core/CSaveLock.h"
#include "platform/core/CWindows1252.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Long enough for an import of the largest ledger to end; a window that
// waited longer would seem to hang.
constexpr std::chrono::seconds kLockWait{10};

} // namespace

CDocumentCommands::CDocumentCommands(CDocument& document, CDocTemplate& docTemplate)
    : m_document(document)
    , m_template(docTemplate)
{
}

void CDocumentCommands::SetFrame(CWnd* pFrame, std::function<void()> updateTitle)
{
    m_pFrame = pFrame;
    m_updateTitle = std::move(updateTitle);
}

int CDocumentCommands::Ask(const std::string& utf8Text, unsigned type) const
{
    CFrameHost* host = m_template.GetHost();
    return host ? host->DoMessageBoxUtf8(utf8Text, type) : CMessageBox::ShowUtf8(nullptr, utf8Text, "", type);
}

std::span<const CCmdTarget::CommandEntry> CDocumentCommands::GetCommandMap() const
{
    static constexpr CommandEntry map[] = {
        Command<CDocumentCommands, &CDocumentCommands::OnFileSave>(ID_FILE_SAVE),
        Command<CDocumentCommands, &CDocumentCommands::OnFileSaveAs>(ID_FILE_SAVE_AS),
    };
    return map;
}

bool CDocumentCommands::SaveModified()
{
    if (!m_document.IsModified())
        return true;
    // A document without a path goes by its title, which is Windows-1252 and must be converted; a
    // path is already in the file system's spelling.
    const std::string name = m_document.GetPathName().empty() ? CWindows1252::ToUtf8(m_document.GetTitle())
                                                              : m_document.GetPathName().native();
    switch (Ask("Save Changes to " + name + "?", MB_YESNOCANCEL)) {
    case IDCANCEL:
        return false;
    case IDYES:
        return DoFileSave();
    default:
        return true;
    }
}

bool CDocumentCommands::DoFileSave()
{
    const std::filesystem::path& path = m_document.GetPathName();
    std::error_code ec;
    // With the error_code, a file check that fails returns false instead of throwing, so a
    // vanished or unreachable file leads to the prompt, as a read-only one does.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec) || ::access(path.c_str(), W_OK) != 0)
        return DoSave(std::nullopt);
    return DoSave(path);
}

std::filesystem::path CDocumentCommands::ProposedName() const
{
    if (!m_document.GetPathName().empty())
        return m_document.GetPathName();
    std::string name = m_document.GetTitle().substr(0, 8);
    // Cuts the eight bytes at the first character unwanted in a proposed name: "Report 12" gives
    // "Report 1", then "Report". With none found, npos loses to the size and the name stays whole.
    name.resize(std::min(name.size(), name.find_first_of(" #%;/\\")));
    return CWindows1252::ToUtf8(name) + m_template.GetDocString(CDocTemplate::filterExt).value_or("");
}

bool CDocumentCommands::DoSave(const std::optional<std::filesystem::path>& newName)
{
    std::filesystem::path target;
    if (newName) {
        target = *newName;
    } else {
        CFileDialogRequest request;
        request.m_pOwner = m_pFrame;
        request.m_bOpen = false;
        request.m_strTitle = "File Save As";
        if (auto filter = m_template.GetDocString(CDocTemplate::filterName))
            if (auto ext = m_template.GetDocString(CDocTemplate::filterExt)) {
                request.m_filters.push_back({*filter, "*" + *ext});
                request.m_strDefExt = ext->substr(1);
            }
        request.m_filters.push_back({"All Files (*.*)", "*.*"});
        request.m_proposed = ProposedName();
        request.m_dwFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
        auto chosen = CFileDialog::Prompt(request);
        if (!chosen)
            return false;
        target = std::filesystem::absolute(*chosen).lexically_normal();
    }
    // From the last look at the file to the new file in place no other
    // writer comes in between; one at work is waited for, and what it leaves
    // is asked about.
    CSaveLock lock;
    std::optional<CFileStamp> replacing;
    for (;;) {
        if (lock.Take(target, kLockWait) == CSaveLock::EResult::busy) {
            Ask(CFileMessages::ForBusy(target), MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        if (!m_document.IsChangedOnDisk(target))
            break;
        // Yes was said to the file there now: it may go.
        struct stat now {};
        const bool there = ::stat(target.c_str(), &now) == 0;
        if (replacing && (!there || replacing->SameVersion(now)))
            break;
        // The answer may take long: other writers go on meanwhile, and what
        // they leave is asked about again.
        lock.Release();
        // Another program's changes to the file would be lost without a word.
        // No keeps the file and the changes here, to be saved under another name.
        if (Ask(CFileMessages::ForChangedOnDisk(target), MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDYES) {
            // Still modified: the new file carries the mark from now on.
            m_document.SetModifiedFlag(true);
            return false;
        }
        replacing = CFileStamp::Of(now, {});
    }
    // A failed save leaves the file it would have replaced as it was, so
    // there is nothing to remove.
    const CDocument::Outcome outcome = m_document.OnSaveDocument(target);
    if (!outcome.ok) {
        Ask(outcome.message, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    m_document.SetPathName(target);
    if (CFrameHost* host = m_template.GetHost())
        host->AddToRecentFileList(target);
    if (m_updateTitle)
        m_updateTitle();
    return true;
}

void CDocumentCommands::OnFileSave()
{
    DoFileSave();
}

void CDocumentCommands::OnFileSaveAs()
{
    DoSave(std::nullopt);
}
