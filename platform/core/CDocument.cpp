/*
 * Carries a document between memory and its file, with Serialize turning contents into bytes and
 * back for opening, saving and recovery alike. Setting the modified flag marks the file, counts
 * the change and calls the change handler; clearing it drops the mark and the recovery copy. The
 * stamp of the version last read or written counts only while its path equals the document's, so
 * after a save under another name SetPathName must follow before changes on disk can be noticed.
 */
#include "platform/core/CDocument.h"

#include "platform/core/CArchive.h"
#include "platform/core/CArchiveException.h"
#include "platform/core/CDocumentObserver.h"
#include "platform/core/CFileAccess.h"
#include "platform/core/CFileMessages.h"
#include "platform/core/CSaveTemporary.h"
#include "platform/core/CWindows1252.h"

#include <algorithm>
#include <new>

namespace {

constexpr const char* kUntitled = "Untitled";

} // namespace

CDocument::CDocument()
    : m_strTitle(kUntitled)
{
}

void CDocument::SetPathName(const std::filesystem::path& path)
{
    m_strPathName = path;
    // The mark belongs to the old path, so it goes first; a document with unsaved changes then
    // marks the new one.
    m_changeLock.Release();
    if (m_bModified)
        m_changeLock.Take(path);
    std::string title = CWindows1252::FromUtf8(path.filename().string());
    // Upper-casing goes byte by byte, which works only after the conversion to a one-byte
    // character set.
    std::transform(title.begin(), title.end(), title.begin(), CWindows1252::ToUpper);
    m_strTitle = title;
}

void CDocument::SetTitle(const std::string& title)
{
    m_strTitle = title;
}

void CDocument::SetModifiedFlag(bool modified)
{
    m_bModified = modified;
    if (!modified) {
        m_changeLock.Release();
        m_recovery.Discard();
        m_nCopied = m_nChanges;
        return;
    }
    // A mark that could not be taken is tried again on the next change.
    if (!m_strPathName.empty() && !m_changeLock.IsHeld())
        m_changeLock.Take(m_strPathName);
    // With 4 changes made and copied, the next gives 5 against 4 and NeedsRecoveryCopy turns true.
    // Counting before the handler runs lets a copy written from it cover this change.
    ++m_nChanges;
    if (m_onChange)
        m_onChange();
}

bool CDocument::WriteRecoveryCopy()
{
    std::vector<std::uint8_t> bytes;
    CArchive ar(bytes);
    Serialize(ar);
    // After a save under another name the stamp describes a different file, so the copy is written
    // without one.
    const bool stamped = m_stamp && m_stampedPath == m_strPathName;
    if (!m_recovery.Write(m_strPathName, bytes, stamped ? m_stamp : std::nullopt))
        return false;
    m_nCopied = m_nChanges;
    return true;
}

CDocument::Outcome CDocument::Recover(const std::filesystem::path& copy)
{
    std::vector<std::uint8_t> bytes;
    const EFileError error = CFileAccess::ReadAll(copy, bytes);
    DeleteContents();
    if (error == EFileError::none) {
        try {
            CArchive ar{std::span<const std::uint8_t>(bytes)};
            Serialize(ar);
            m_recovery.Adopt(copy);
            // The changes were made to the ledger as it was then: a save
            // asks before it replaces what another program wrote since.
            if (const auto base = CRecoveryCopy::BaseOf(copy); base && !m_strPathName.empty())
                Stamp(m_strPathName, *base);
            SetModifiedFlag(true);
            return {};
        } catch (const CArchiveException&) {
        } catch (const std::bad_alloc&) {
        }
    }
    DeleteContents();
    UpdateAllViews(0);
    return {false, error == EFileError::none ? CFileMessages::kUnexpectedFormat : CFileMessages::ForLoad(error, copy)};
}

void CDocument::Stamp(const std::filesystem::path& path, const CFileStamp& stamp)
{
    m_stampedPath = path;
    m_stamp = stamp;
}

bool CDocument::IsChangedOnDisk(const std::filesystem::path& path) const
{
    if (!m_stamp || m_strPathName.empty() || m_stampedPath != m_strPathName)
        return false;
    std::error_code ec;
    // Another spelling of the path, or a link to the same file, still counts as the document's
    // file; if the comparison fails, it does not.
    if (path != m_strPathName && !std::filesystem::equivalent(path, m_strPathName, ec))
        return false;
    return CFileAccess::HasChanged(m_strPathName, *m_stamp);
}

bool CDocument::IsChangedElsewhere() const
{
    return !m_strPathName.empty() && m_changeLock.IsHeldElsewhere(m_strPathName);
}

void CDocument::AddView(CDocumentObserver* view)
{
    m_views.push_back(view);
}

void CDocument::RemoveView(CDocumentObserver* view)
{
    std::erase(m_views, view);
}

void CDocument::UpdateAllViews(std::int32_t hint)
{
    // A view must not add or remove views from within this call, since that would invalidate the
    // loop's iterators.
    for (CDocumentObserver* view : m_views)
        view->OnDocumentChanged(hint);
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

CDocument::Outcome CDocument::OnOpenDocument(const std::filesystem::path& path)
{
    std::vector<std::uint8_t> bytes;
    CFileStamp stamp;
    if (EFileError error = CFileAccess::ReadAll(path, bytes, &stamp); error != EFileError::none)
        return {false, CFileMessages::ForLoad(error, path)};
    CSaveTemporary::RemoveStale(path);

    // The file read before is left from here on, also when this one fails.
    m_strPathName.clear();
    DeleteContents();
    // The path is already empty, so this marks no file.
    SetModifiedFlag(true);
    std::string failure;
    try {
        CArchive ar{std::span<const std::uint8_t>(bytes)};
        Serialize(ar);
    } catch (const CArchiveException&) {
        failure = CFileMessages::kUnexpectedFormat;
    } catch (const std::bad_alloc&) {
        failure = CFileMessages::kFailedToOpen;
    }
    if (!failure.empty()) {
        DeleteContents();
        // The base OnNewDocument leaves the title alone, so it is reset here.
        SetTitle(kUntitled);
        OnNewDocument();
        UpdateAllViews(0);
        return {false, failure};
    }
    // Cleared before the path is set, or SetPathName would mark the file just opened as having
    // unsaved changes.
    SetModifiedFlag(false);
    SetPathName(path);
    Stamp(path, stamp);
    return {};
}

CDocument::Outcome CDocument::OnSaveDocument(const std::filesystem::path& path)
{
    std::vector<std::uint8_t> bytes;
    CArchive ar(bytes);
    Serialize(ar);
    CFileStamp stamp;
    CSaveOptions options;
    options.m_bKeepVersion = true;
    auto result = CFileAccess::WriteAtomically(path, bytes, &stamp, options);
    if (result.error != EFileError::none)
        return {false, CFileMessages::ForSave(result.error, result.whileCreating, path)};
    // A failed write has returned by now, leaving the flag, the mark and the recovery copy as they
    // were.
    SetModifiedFlag(false);
    Stamp(path, stamp);
    return {};
}
