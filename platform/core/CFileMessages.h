#pragma once

#include "platform/core/EFileError.h"

#include <filesystem>
#include <string>

// The words the user is shown when a document cannot be read or written, in
// UTF-8: a path in them stands byte for byte as the file system spells it.
class CFileMessages {
public:
    static constexpr const char* kUnexpectedFormat = "Unexpected file format.";
    static constexpr const char* kFailedToOpen = "Failed to open document.";

    static std::string ForLoad(EFileError error, const std::filesystem::path& path);
    static std::string ForSave(EFileError error, bool whileCreating, const std::filesystem::path& path);
    // The question before a save replaces a file that another program changed.
    static std::string ForChangedOnDisk(const std::filesystem::path& path);
    // Said on opening a file that another running copy holds with unsaved changes.
    static std::string ForChangedElsewhere(const std::filesystem::path& path);
    // Said when another writer of the file kept it too long for a save to wait.
    static std::string ForBusy(const std::filesystem::path& path);
    // Asked on opening a ledger whose unsaved changes a run that ended kept;
    // name is its path, or its title when it has none.
    static std::string ForRecoveryCopy(const std::string& name);
    // Said when another program cuts a file short while it is read.
    static std::string ForCutShort(const std::filesystem::path& path);
};
