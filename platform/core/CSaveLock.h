#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

// The lock every writer of a ledger holds for the whole of reading it,
// working and putting the new file in its place: the window's Save, import,
// restore. One holder at a time, in any process; a second writer waits for
// it, then reads what the first one left. Held until the object goes (or the
// process, however it ends).
class CSaveLock {
public:
    enum class EResult {
        taken,
        busy,        // another writer held it for longer than the wait allowed
        unavailable, // no lock file can be made: nothing to coordinate with
    };

    CSaveLock() = default;
    ~CSaveLock();
    CSaveLock(const CSaveLock&) = delete;
    CSaveLock& operator=(const CSaveLock&) = delete;

    // Waits at most wait for the ledger's lock, or as long as it takes
    // without one.
    EResult Take(const std::filesystem::path& ledger,
                 std::optional<std::chrono::milliseconds> wait = std::nullopt);
    void Release();

private:
    int m_fd = -1;
};
