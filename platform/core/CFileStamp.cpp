#include "platform/core/CFileStamp.h"

#include <cstring>
#include <sys/stat.h>

CFileStamp CFileStamp::Of(const struct stat& st, std::span<const std::uint8_t> bytes)
{
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
            static_cast<std::int64_t>(st.st_mtim.tv_nsec), Digest(bytes)};
}

std::uint64_t CFileStamp::Digest(std::span<const std::uint8_t> bytes)
{
    // FNV-1a over eight bytes at a time: it only has to tell two versions of
    // one file apart, and costs little beside the write.
    constexpr std::uint64_t kPrime = 0x100000001B3ull;
    std::uint64_t hash = 0xCBF29CE484222325ull ^ bytes.size();
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        hash = (hash ^ word) * kPrime;
        hash ^= hash >> 29;
    }
    for (; i < bytes.size(); ++i)
        hash = (hash ^ bytes[i]) * kPrime;
    return hash;
}

bool CFileStamp::SameVersion(const struct stat& st) const
{
    return static_cast<std::uint64_t>(st.st_dev) == m_device && static_cast<std::uint64_t>(st.st_ino) == m_inode
           && static_cast<std::int64_t>(st.st_size) == m_size
           && static_cast<std::int64_t>(st.st_mtim.tv_sec) == m_mtimeSec
           && static_cast<std::int64_t>(st.st_mtim.tv_nsec) == m_mtimeNsec;
}
