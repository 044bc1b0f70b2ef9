/*
 * Makes the temporary a save writes to and sweeps away abandoned ones. Create and RemoveStale
 * derive the same prefix from the target's name and the folder's name limit, so a sweep recognises
 * what a save made. The file lock keeps the two apart: a sweep unlinks only while it holds the
 * lock, and Create, once its lock call returns, checks that the file still has a name and
 * otherwise starts again.
 */
#include "platform/core/CSaveTemporary.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kMarker = ".~folvane-";
constexpr std::size_t kRandom = 6; // mkstemp's XXXXXX

std::filesystem::path FolderOf(const std::filesystem::path& target)
{
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// "." + as much of the target's name as fits + the marker.
std::string Prefix(const std::string& fileName, std::size_t nameMax)
{
    // The dot, the 10-byte marker and 6 random characters take 17 bytes. With a limit of 255, 238
    // remain for the target's name, so a 250-byte name loses its last 12.
    const std::size_t fixed = 1 + kMarker.size() + kRandom;
    const std::size_t room = nameMax > fixed ? nameMax - fixed : 0;
    return "." + fileName.substr(0, room) + std::string(kMarker);
}

bool IsRandomPart(std::string_view text)
{
    return text.size() == kRandom
           && std::all_of(text.begin(), text.end(), [](char c) {
                  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
              });
}

} // namespace

std::size_t CSaveTemporary::NameMax(const std::filesystem::path& folder)
{
    const long max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 both for an error and for no limit; NAME_MAX serves for either.
    return max > 0 ? static_cast<std::size_t>(max) : NAME_MAX;
}

bool CSaveTemporary::IsTemporaryOf(const std::string& name, const std::string& fileName, std::size_t nameMax)
{
    const std::string prefix = Prefix(fileName, nameMax);
    return name.size() == prefix.size() + kRandom && name.starts_with(prefix)
           && IsRandomPart(std::string_view(name).substr(prefix.size()));
}

int CSaveTemporary::Create(const std::filesystem::path& target, std::string& tempPath)
{
    const std::filesystem::path folder = FolderOf(target);
    const std::string prefix = Prefix(target.filename().string(), NameMax(folder));
    for (;;) {
        // Built anew on each pass, because mkostemp overwrites the six X's in place. Close-on-exec
        // keeps a child process from inheriting the descriptor and, with it, the lock.
        std::string pattern = (folder / (prefix + "XXXXXX")).string();
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        // A sweep of stale temporaries that came between making and locking
        // has taken the name away: the file is no longer in the folder.
        int locked;
        do
            locked = ::flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        struct stat st {};
        if (locked != 0 || (::fstat(fd, &st) == 0 && st.st_nlink > 0)) {
            tempPath = pattern;
            return fd;
        }
        ::close(fd);
    }
}

void CSaveTemporary::RemoveStale(const std::filesystem::path& target)
{
    const std::filesystem::path folder = FolderOf(target);
    const std::string fileName = target.filename().string();
    const std::size_t nameMax = NameMax(folder);
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::filesystem::path candidate = it->path();
        if (!IsTemporaryOf(candidate.filename().string(), fileName, nameMax))
            continue;
        // Non-blocking so that a pipe of a matching name cannot hang the sweep; a symbolic link
        // fails to open and is skipped.
        const int fd = ::open(candidate.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Only what no live save holds goes, and only the file that was looked at.
        struct stat held {};
        struct stat now {};
        // The name is looked up again after locking: if it now leads to another device or inode,
        // that file is left alone.
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::lstat(candidate.c_str(), &now) == 0 && now.st_dev == held.st_dev && now.st_ino == held.st_ino)
            ::unlink(candidate.c_str());
        ::close(fd);
    }
}
