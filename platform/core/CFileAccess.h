#pragma once

#include "platform/core/CFileFaultPlan.h"
#include "platform/core/EFileError.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

// Whole-file reads and writes. A write goes to a temporary file in the same
// folder that replaces the target only once it is complete on disk, so a
// failure at any point leaves the old file as it was.
class CFileAccess {
public:
    struct WriteResult {
        EFileError error = EFileError::none;
        bool whileCreating = false; // failed before any byte could be written
    };

    static EFileError ReadAll(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);
    static WriteResult WriteAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

    static void SetFaultPlan(std::optional<CFileFaultPlan> plan);

private:
    static std::optional<CFileFaultPlan> s_faultPlan;
};
