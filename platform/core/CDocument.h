#pragma once

#include "platform/core/CChangeLock.h"
#include "platform/core/CFileStamp.h"
#include "platform/core/CObject.h"
#include "platform/core/CRecoveryCopy.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CDocumentObserver;

// A document read from and written to one file: its path, its title, whether
// it has changed since, and the views that show it. It remembers the version
// of the file it last read or wrote, to tell when another program has changed
// the file since, and marks the file while it has unsaved changes (see
// CChangeLock), to tell a running copy that opens the file too. While it has
// them, it keeps a recovery copy of them when asked (CRecoveryCopy), which
// goes once they are saved or given up.
class CDocument : public CObject {
public:
    struct Outcome {
        bool ok = true;
        std::string message; // what the user is told when ok is false, UTF-8
    };

    CDocument();

    const std::filesystem::path& GetPathName() const { return m_strPathName; }
    // The file's name in capitals, or "Untitled".
    const std::string& GetTitle() const { return m_strTitle; }
    void SetPathName(const std::filesystem::path& path);
    void SetTitle(const std::string& title);
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true);
    // Called on every change, after it is made: the program's cue to keep a
    // recovery copy.
    void SetChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }

    // Whether the document has changes its recovery copy does not hold yet.
    bool NeedsRecoveryCopy() const { return m_bModified && m_nCopied != m_nChanges; }
    bool WriteRecoveryCopy();
    // Takes the entries of a recovery copy a run that ended left (see
    // CRecoveryCopy::Find) in place of the document's, as changes not saved
    // yet, and the copy as its own. When the copy cannot be read the
    // document is left empty.
    Outcome Recover(const std::filesystem::path& copy);

    void AddView(CDocumentObserver* view);
    void RemoveView(CDocumentObserver* view);
    void UpdateAllViews(std::int32_t hint);

    virtual void DeleteContents() {}
    virtual bool OnNewDocument();

    // Reads the file. When it cannot be opened nothing changes; when reading
    // fails part way, the document is left empty and untitled.
    Outcome OnOpenDocument(const std::filesystem::path& path);
    // Writes the file whole or not at all; the document stays modified on failure.
    Outcome OnSaveDocument(const std::filesystem::path& path);

    // Whether path is the document's file and another program has changed it
    // since the document read or wrote it: a save would lose those changes.
    bool IsChangedOnDisk(const std::filesystem::path& path) const;
    // Whether another document, in this or another running copy, has the
    // document's file open with changes that are not saved yet.
    bool IsChangedElsewhere() const;

private:
    void Stamp(const std::filesystem::path& path, const CFileStamp& stamp);

    std::filesystem::path m_strPathName;
    std::string m_strTitle;
    bool m_bModified = false;
    std::vector<CDocumentObserver*> m_views;
    std::filesystem::path m_stampedPath;
    std::optional<CFileStamp> m_stamp;
    CChangeLock m_changeLock;
    std::function<void()> m_onChange;
    std::uint64_t m_nChanges = 0;
    std::uint64_t m_nCopied = 0;
    CRecoveryCopy m_recovery;
};
