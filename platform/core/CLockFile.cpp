/*
 * Maps a ledger to its lock file and sets, clears or queries one-byte locks through the descriptor
 * Open returns, which the caller must keep open while a lock should last.
 */
#include "platform/core/CLockFile.h"

#include "platform/core/CUserFolders.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

std::filesystem::path CLockFile::PathOf(const std::filesystem::path& ledger)
{
    return CUserFolders::Locks() / (CUserFolders::KeyOf(ledger) + ".lock");
}

int CLockFile::Open(const std::filesystem::path& ledger)
{
    const std::filesystem::path path = PathOf(ledger);
    if (!CUserFolders::Make(path.parent_path()))
        return -1;
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool CLockFile::Set(int fd, off_t byte, short type, bool wait)
{
    // Zeroed because the open file description commands require l_pid to be 0.
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    // A length of 0 would run to the end of the file, so byte 0's lock would cover byte 1 too.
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
