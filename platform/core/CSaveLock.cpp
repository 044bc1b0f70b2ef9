/*
 * Holds a writer's lock as an open descriptor on the ledger's lock file: m_fd is set only once the
 * lock is taken, and closing it gives the lock up.
 */
#include "platform/core/CSaveLock.h"

#include "platform/core/CLockFile.h"

#include <fcntl.h>
#include <thread>
#include <unistd.h>

CSaveLock::~CSaveLock()
{
    Release();
}

CSaveLock::EResult CSaveLock::Take(const std::filesystem::path& ledger, std::optional<std::chrono::milliseconds> wait)
{
    Release();
    const int fd = CLockFile::Open(ledger);
    if (fd < 0)
        return EResult::unavailable;
    // With no limit given, until is already past below, so a failure of this waiting call comes
    // back as busy without a retry.
    bool taken = CLockFile::Set(fd, CLockFile::kWriterByte, F_WRLCK, !wait);
    // A bounded wait has no call of its own: ask again a few times a second.
    const auto until = std::chrono::steady_clock::now() + wait.value_or(std::chrono::milliseconds(0));
    while (!taken && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        taken = CLockFile::Set(fd, CLockFile::kWriterByte, F_WRLCK);
    }
    if (!taken) {
        ::close(fd);
        return EResult::busy;
    }
    m_fd = fd;
    return EResult::taken;
}

void CSaveLock::Release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}
