#pragma once

#include <cstdint>
#include <span>

struct stat;

// One version of a file on disk, as it was read or written: which file it is
// (device and inode), its size and modification time, and a digest of its
// bytes. A file that another program replaced or rewrote no longer matches;
// one merely touched, or written back with the same bytes, still does.
struct CFileStamp {
    std::uint64_t m_device = 0;
    std::uint64_t m_inode = 0;
    std::int64_t m_size = 0;
    std::int64_t m_mtimeSec = 0;
    std::int64_t m_mtimeNsec = 0;
    std::uint64_t m_digest = 0;

    static CFileStamp Of(const struct stat& st, std::span<const std::uint8_t> bytes);
    static std::uint64_t Digest(std::span<const std::uint8_t> bytes);

    bool SameVersion(const struct stat& st) const;
    bool operator==(const CFileStamp&) const = default;
};
