#pragma once

#include "platform/core/EFileError.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// A regular file's bytes mapped read-only, for a reader that would otherwise
// copy them whole into memory of its own: the system's cached pages serve
// directly. Another program that cuts the file short while it is mapped makes
// a read past its new end fault; rather than crash, the process then writes
// the message given to Open on standard error and ends with status 1. So only
// a reader that loses nothing by ending there may map a file, one file at a
// time: one that writes nothing meanwhile, or only a save's temporary that is
// swept away as a killed save's.
class CMappedFile {
public:
    CMappedFile() = default;
    CMappedFile(const CMappedFile&) = delete;
    CMappedFile& operator=(const CMappedFile&) = delete;
    ~CMappedFile();

    // Refuses what ReadAll refuses, with the same errors; a file mapped
    // before is let go first. A file the system cannot map, or one that
    // claims no size (as the system's own files do), is read by ReadAll.
    EFileError Open(const std::filesystem::path& path, std::string cutShort);
    std::span<const std::uint8_t> Bytes() const { return m_pBytes ? std::span(m_pBytes, m_nSize) : std::span(m_copy); }

private:
    void Release();

    const std::uint8_t* m_pBytes = nullptr;
    std::size_t m_nSize = 0;
    std::size_t m_nMapped = 0;
    std::string m_strCutShort;
    std::vector<std::uint8_t> m_copy;
};
