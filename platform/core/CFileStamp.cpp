#include "platform/core/CFileStamp.h"

#include <sys/stat.h>

CFileStamp CFileStamp::Of(const struct stat& st, std::span<const std::uint8_t> bytes)
{
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
            static_cast<std::int64_t>(st.st_mtim.tv_nsec), Digest(bytes)};
}

std::uint64_t CFileStamp::Digest(std::span<const std::uint8_t> bytes)
{
    // FNV-1a: it only has to tell two versions of one ledger apart.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (std::uint8_t b : bytes) {
        hash ^= b;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

bool CFileStamp::SameVersion(const struct stat& st) const
{
    return static_cast<std::uint64_t>(st.st_dev) == m_device && static_cast<std::uint64_t>(st.st_ino) == m_inode
           && static_cast<std::int64_t>(st.st_size) == m_size
           && static_cast<std::int64_t>(st.st_mtim.tv_sec) == m_mtimeSec
           && static_cast<std::int64_t>(st.st_mtim.tv_nsec) == m_mtimeNsec;
}
