#pragma once

#include <filesystem>

// The one lock file of a ledger, in the user's lock folder under the
// ledger's key, so that every lock on it holds across a save that puts a new
// file in the ledger's place. Its bytes are the locks: open file description
// locks, which the system drops with the last descriptor, so a process that
// was killed leaves none. Byte 0 is the writers' (CSaveLock), byte 1 the
// mark of unsaved changes (CChangeLock).
class CLockFile {
public:
    static constexpr off_t kWriterByte = 0;
    static constexpr off_t kUnsavedByte = 1;

    static std::filesystem::path PathOf(const std::filesystem::path& ledger);
    // A descriptor of the ledger's lock file, or -1 when none can be made.
    static int Open(const std::filesystem::path& ledger);
    // Sets or clears (F_UNLCK) a lock of type on one byte without waiting.
    static bool Set(int fd, off_t byte, short type, bool wait = false);
    // Whether a lock that another open file description holds stands in the
    // way of a lock of type on the byte.
    static bool IsHeldByOthers(int fd, off_t byte, short type);
};
