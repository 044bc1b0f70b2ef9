#include "platform/core/CChangeLock.h"

#include "platform/core/CLockFile.h"

#include <fcntl.h>
#include <unistd.h>

CChangeLock::~CChangeLock()
{
    Release();
}

void CChangeLock::Take(const std::filesystem::path& path)
{
    Release();
    const int fd = CLockFile::Open(path);
    if (fd < 0)
        return;
    if (!CLockFile::Set(fd, CLockFile::kUnsavedByte, F_RDLCK)) {
        ::close(fd);
        return;
    }
    m_fd = fd;
}

void CChangeLock::Release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool CChangeLock::IsHeldElsewhere(const std::filesystem::path& path) const
{
    // A holder asks through its own description, whose mark is never in its
    // own way; others ask through a new one.
    const int fd = m_fd >= 0 ? -1 : CLockFile::Open(path);
    if (m_fd < 0 && fd < 0)
        return false;
    const bool held = CLockFile::IsHeldByOthers(m_fd >= 0 ? m_fd : fd, CLockFile::kUnsavedByte, F_WRLCK);
    if (fd >= 0)
        ::close(fd);
    return held;
}
