#pragma once

#include "platform/core/CFileFaultPlan.h"
#include "platform/core/CFileStamp.h"
#include "platform/core/CSaveOptions.h"
#include "platform/core/EFileError.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// Whole-file reads and writes of regular files only: a device, pipe or socket
// is refused at once and never waited on. A write goes to a temporary file in
// the same folder that replaces the target only once it is complete on disk,
// so a failure at any point leaves the old file as it was; the new file keeps
// the old one's owner, group and mode where the system allows.
class CFileAccess {
public:
    struct WriteResult {
        EFileError error = EFileError::none;
        bool whileCreating = false; // failed before any byte could be written
    };

    // The whole file as one version: it is read twice, and a file that
    // another program changes meanwhile (its length, its times or its bytes)
    // is read again, and refused (cutShortWhileRead, changedWhileRead) when it
    // keeps changing. stamp, when given, receives the version read.
    static EFileError ReadAll(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                              CFileStamp* stamp = nullptr);
    // stamp, when given, receives the version written.
    static WriteResult WriteAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                       CFileStamp* stamp = nullptr, const CSaveOptions& options = {});
    // The same for bytes that come a piece at a time: next returns each piece
    // in turn, valid until it is called again, and an empty one at the end.
    // A large file then passes through a small buffer of the caller's.
    static WriteResult WriteAtomically(const std::filesystem::path& path,
                                       const std::function<std::span<const std::uint8_t>()>& next,
                                       const CSaveOptions& options = {});
    // Opens a regular file for reading, as ReadAll does, with what fstat says
    // of it; the caller closes fd.
    static EFileError OpenToRead(const std::filesystem::path& path, int& fd, struct stat& st);
    // Whether the file at path is no longer the version stamped (a file that
    // is gone has nothing left to lose and counts as unchanged).
    static bool HasChanged(const std::filesystem::path& path, const CFileStamp& stamp);

    // Whether the file at path is not the version expected, or is there
    // when none is expected.
    static bool IsNotExpected(const std::filesystem::path& path, const std::optional<CFileStamp>& expected);

    static void SetFaultPlan(std::optional<CFileFaultPlan> plan);

private:
    static WriteResult WriteAtomically(const std::filesystem::path& path,
                                       const std::function<std::span<const std::uint8_t>()>& next,
                                       const CSaveOptions& options, struct stat& onDisk);

    static std::optional<CFileFaultPlan> s_faultPlan;
};
