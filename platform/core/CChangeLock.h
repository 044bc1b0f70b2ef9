#pragma once

#include <filesystem>

// The mark a document puts on its ledger while it has changes that are not
// saved yet, so that another running copy opening the same ledger, or an
// import into it, can say so. Every holder shares it; it lies on the
// ledger's lock file (CLockFile), which follows the ledger's path, so it
// stays when a save, by whichever program, puts a new file in the ledger's
// place. The system drops it with the process: a copy that crashed or was
// killed never leaves it behind.
class CChangeLock {
public:
    CChangeLock() = default;
    ~CChangeLock();
    CChangeLock(const CChangeLock&) = delete;
    CChangeLock& operator=(const CChangeLock&) = delete;

    // Best effort: where no lock file can be made the ledger is not marked.
    void Take(const std::filesystem::path& path);
    void Release();
    bool IsHeld() const { return m_fd >= 0; }

    // Whether another holder, in this or another process, marks the ledger
    // at path; a holder asks about its own ledger only.
    bool IsHeldElsewhere(const std::filesystem::path& path) const;

private:
    int m_fd = -1;
};
