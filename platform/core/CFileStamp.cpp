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
    // FNV-1a in four lanes of eight bytes, which the processor runs side by
    // side: it only has to tell two versions of one file apart, and costs
    // little beside the write. Digests are stored only beside recovery
    // copies, where a changed form costs one needless question at most.
    constexpr std::uint64_t kPrime = 0x100000001B3ull;
    constexpr std::size_t kLanes = 4;
    std::uint64_t lanes[kLanes];
    for (std::size_t k = 0; k < kLanes; ++k)
        lanes[k] = (0xCBF29CE484222325ull + k) ^ bytes.size();
    std::size_t i = 0;
    for (; i + 8 * kLanes <= bytes.size(); i += 8 * kLanes) {
        for (std::size_t k = 0; k < kLanes; ++k) {
            std::uint64_t word;
            std::memcpy(&word, bytes.data() + i + 8 * k, 8);
            lanes[k] = (lanes[k] ^ word) * kPrime;
            lanes[k] ^= lanes[k] >> 29;
        }
    }
    std::uint64_t hash = lanes[0];
    for (std::size_t k = 1; k < kLanes; ++k)
        hash = (hash ^ lanes[k]) * kPrime;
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
