#include "platform/core/CLockFile.h"

#include "platform/core/CUserFolders.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int CLockFile::Open(const std::filesystem::path& ledger)
{
    const std::filesystem::path folder = CUserFolders::Locks();
    if (!CUserFolders::Make(folder))
        return -1;
    const std::filesystem::path path = folder / (CUserFolders::KeyOf(ledger) + ".lock");
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool CLockFile::Set(int fd, off_t byte, short type, bool wait)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    for (;;) {
        if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

bool CLockFile::IsHeldByOthers(int fd, off_t byte, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}
