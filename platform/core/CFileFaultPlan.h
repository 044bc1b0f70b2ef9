#pragma once

#include <cstddef>
#include <optional>

// Where a save is made to fail, so that tests can prove the old file survives
// every failure. Installed through CFileAccess::SetFaultPlan.
struct CFileFaultPlan {
    std::optional<std::size_t> failAtByte; // writing fails once this many bytes are written
    bool failFlush = false;
    bool failRename = false;
    int error = 5; // EIO
};
