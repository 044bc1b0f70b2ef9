#pragma once

#include <cstddef>
#include <functional>
#include <optional>

// Where a save is made to fail, so that tests can prove the old file survives
// every failure, and what another program does to a file while it is read.
// Installed through CFileAccess::SetFaultPlan.
struct CFileFaultPlan {
    std::optional<std::size_t> failAtByte; // writing fails once this many bytes are written
    bool failFlush = false;
    bool failRename = false;
    int error = 5; // EIO
    // Called each time ReadAll has read a file to its end, before it checks
    // that the file stayed as it was.
    std::function<void(const char* path)> whileReading = nullptr;
};
