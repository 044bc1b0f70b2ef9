#pragma once

#include "platform/core/CChangeLock.h"
#include "platform/core/CFileStamp.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

// The copy of a document's unsaved changes that a run which ends without
// saving them (a signal at logout, a crash) leaves for the next run to offer
// back. It lies in the user's state folder (recovery/, CUserFolders), never
// beside the ledger, readable by the user alone, named by the ledger's key
// (or "untitled") and the writer's process id, and marked while its run
// lives as a ledger's unsaved changes are. A copy is its writer's: only the
// writer removes it (once the changes are saved, discarded or closed), so
// a copy another running copy keeps, even of the same ledger, is never
// taken away or written over.
class CRecoveryCopy {
public:
    // The least time between two copies while the document keeps changing.
    static constexpr std::chrono::seconds kInterval{3};

    CRecoveryCopy() = default;
    // A run that ends as it should leaves no copy behind.
    ~CRecoveryCopy() { Discard(); }
    CRecoveryCopy(const CRecoveryCopy&) = delete;
    CRecoveryCopy& operator=(const CRecoveryCopy&) = delete;

    static std::filesystem::path PathOf(const std::filesystem::path& ledger);
    // The copy a run that ended left of the ledger at path, or of an untitled
    // ledger when path is empty, that no living run keeps.
    static std::optional<std::filesystem::path> Find(const std::filesystem::path& ledger);

    // The version of the ledger on disk that a copy's changes were made to,
    // kept beside it, so that a ledger another program changed since is not
    // replaced unasked once the copy is recovered.
    static std::optional<CFileStamp> BaseOf(const std::filesystem::path& copy);
    // Removes a copy and what is kept beside it.
    static void Remove(const std::filesystem::path& copy);

    // Writes bytes as the copy of the ledger at path (an untitled one when
    // empty), made to the version base of the ledger on disk; a copy written
    // before under another name goes.
    bool Write(const std::filesystem::path& ledger, std::span<const std::uint8_t> bytes,
               const std::optional<CFileStamp>& base);
    // Takes a copy a run that ended left as this one's own.
    void Adopt(const std::filesystem::path& copy);
    // Removes this one's copy, if it wrote one.
    void Discard();

private:
    void Hold(const std::filesystem::path& copy);
    bool WriteHere(std::span<const std::uint8_t> bytes, const std::optional<CFileStamp>& base);

    std::filesystem::path m_path;
    std::optional<CFileStamp> m_writtenBase;
    CChangeLock m_mark;
};
