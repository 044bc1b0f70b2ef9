/*
 * Marks a file with a shared flock on a descriptor kept in m_fd, and finds other holders by trying
 * for the exclusive lock without waiting. Such a lock belongs to the open file, not to the
 * process, so a second CChangeLock in this process counts as another holder. Closing the
 * descriptor drops the mark; -1 means none is held.
 */
#include "platform/core/CChangeLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Never blocks, whatever the path names; only a regular file is marked.
int OpenRegular(const std::filesystem::path& path)
{
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

CChangeLock::~CChangeLock()
{
    Release();
}

void CChangeLock::Take(const std::filesystem::path& path)
{
    Release();
    const int fd = OpenRegular(path);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
}

void CChangeLock::Follow(const std::filesystem::path& path)
{
    struct stat mine {};
    struct stat there {};
    if (m_fd >= 0 && ::fstat(m_fd, &mine) == 0 && ::stat(path.c_str(), &there) == 0 && mine.st_dev == there.st_dev
        && mine.st_ino == there.st_ino)
        return;
    Take(path);
}

void CChangeLock::Release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool CChangeLock::IsHeldElsewhere(const std::filesystem::path& path) const
{
    const int fd = OpenRegular(path);
    if (fd < 0)
        return false;
    struct stat mine {};
    struct stat there {};
    const bool own = m_fd >= 0 && ::fstat(m_fd, &mine) == 0 && ::fstat(fd, &there) == 0
                     && mine.st_dev == there.st_dev && mine.st_ino == there.st_ino;
    // A holder of its own may take it whole only when nobody else shares it.
    const int probe = own ? m_fd : fd;
    // Changing a lock's kind is not atomic, and a refused change can lose the shared lock already
    // held, so an own lock is taken again as shared whatever the answer.
    const bool held = ::flock(probe, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::flock(probe, own ? LOCK_SH | LOCK_NB : LOCK_UN);
    ::close(fd);
    return held;
}
