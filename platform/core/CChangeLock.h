#pragma once

#include <filesystem>

// An advisory lock on a document's file, held while the document has changes
// that are not saved yet, so that another running copy opening the same file
// can say so. The system drops it with the process: a copy that crashed or
// was killed never leaves it behind. Every holder shares it; asking takes it
// whole for an instant, which any holder refuses. It lies on the file, not on
// its name: when another program puts a new file in its place, the holder
// takes it again on the new one (Follow).
class CChangeLock {
public:
    CChangeLock() = default;
    ~CChangeLock();
    CChangeLock(const CChangeLock&) = delete;
    CChangeLock& operator=(const CChangeLock&) = delete;

    // Best effort: a file that cannot be opened is simply not marked.
    void Take(const std::filesystem::path& path);
    // Takes it on the file now at path, unless it is held there already.
    void Follow(const std::filesystem::path& path);
    void Release();

    // Whether another holder, in this or another process, has it on the file
    // at path.
    bool IsHeldElsewhere(const std::filesystem::path& path) const;

private:
    int m_fd = -1;
};
