#pragma once

#include <chrono>
#include <filesystem>
#include <vector>

// The versions of a ledger that saves replaced, so that a slip saved can be
// undone: the last kKept, none older than kMaxAge, in the user's data folder
// (versions/ and the ledger's key, CUserFolders), never beside the ledger.
// Each is named by the time it was replaced, or just after the newest kept
// where the clock has since been set back, so names sort as saves came. Keeping one costs a save at
// most one more write: a hard link to the file being replaced where the
// file system allows, else one copy with its mode and ACL; either way it is
// readable only by whom the ledger was.
class CPreviousVersions {
public:
    static constexpr std::size_t kKept = 10;
    static constexpr std::chrono::hours kMaxAge{24 * 365};

    struct CVersion {
        std::filesystem::path m_path;
        std::chrono::system_clock::time_point m_replaced;
    };

    static std::filesystem::path FolderOf(const std::filesystem::path& ledger);
    // Keeps the file now at ledger as its newest version, replaced now, by
    // the open file replacement, unless both hold the same bytes: the
    // version's path, or an empty one when none was kept.
    static std::filesystem::path Keep(const std::filesystem::path& ledger, int replacement);
    // Removes all but the newest kKept and those older than kMaxAge.
    static void Prune(const std::filesystem::path& ledger);
    // Newest first, none older than kMaxAge.
    static std::vector<CVersion> List(const std::filesystem::path& ledger);
};
