#pragma once

#include "platform/core/CIniFile.h"

#include <filesystem>
#include <memory>

// Parsed profile files, each kept while the file on disk is unchanged (same
// modification time, size and inode), so reading a value afresh costs one stat.
class CProfileCache {
public:
    // An empty profile when the file does not exist, is not a regular file
    // or is larger than a profile may be.
    static std::shared_ptr<const CIniFile> Load(const std::filesystem::path& path);
};
