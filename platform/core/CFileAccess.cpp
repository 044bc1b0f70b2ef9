#include "platform/core/CFileAccess.h"

#include "platform/core/CFileRights.h"
#include "platform/core/CPreviousVersions.h"
#include "platform/core/CSaveTemporary.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

std::optional<CFileFaultPlan> CFileAccess::s_faultPlan;

namespace {

class CFd {
public:
    explicit CFd(int fd) : m_fd(fd) {}
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    ~CFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Get() const { return m_fd; }
    int Release()
    {
        int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

mode_t NewFileMode()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

EFileError KindOf(const struct stat& st)
{
    if (S_ISDIR(st.st_mode))
        return EFileError::isFolder;
    return S_ISREG(st.st_mode) ? EFileError::none : EFileError::notAFile;
}

// Why a path could not be opened: a socket cannot be opened at all (ENXIO),
// which says nothing of its being no file.
EFileError WhyNotOpened(const std::filesystem::path& path, int error)
{
    struct stat st {};
    if (error == ENXIO && ::stat(path.c_str(), &st) == 0)
        return KindOf(st);
    return FileErrorFromErrno(error);
}

// Another user's file in a sticky folder (as /tmp) cannot be replaced, only
// written in place, whatever its mode says.
bool IsOthersInStickyFolder(const std::filesystem::path& folder, const struct stat& target)
{
    struct stat dir {};
    const uid_t me = ::geteuid();
    return me != 0 && target.st_uid != me && ::stat(folder.c_str(), &dir) == 0 && (dir.st_mode & S_ISVTX) != 0
           && dir.st_uid != me;
}

// The old file's owner and group where the system allows (another user may
// only hand on a group of their own), then its mode: a change of owner
// clears the set-id bits.
void TakeOwnerAndMode(int fd, const struct stat* old, bool bPrivate)
{
    if (old && ::fchown(fd, old->st_uid, old->st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old->st_gid) != 0) {
        // The new file stays the saver's; the mode below still applies.
    }
    ::fchmod(fd, old ? (old->st_mode & 07777) : bPrivate ? 0600 : NewFileMode());
}

// The file from its start to its end, straight into place, with a byte to
// spare so that the end of a file of the length st gives is seen without
// more room; one that grew meanwhile is read on to its end.
EFileError ReadToEnd(int fd, const struct stat& st, std::vector<std::uint8_t>& bytes)
{
    bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(2 * size);
        const ssize_t n = ::pread(fd, bytes.data() + size, bytes.size() - size, static_cast<off_t>(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            bytes.resize(size);
            return FileErrorFromErrno(error);
        }
        if (n == 0)
            break;
        size += static_cast<std::size_t>(n);
    }
    bytes.resize(size);
    return EFileError::none;
}

// Whether the file reads as bytes again, to its end: a writer that rewrites
// it in place, keeping its length, is seen here if not in its times, which
// the system keeps only to a tick of its clock.
bool ReadsTheSame(int fd, std::span<const std::uint8_t> bytes)
{
    std::uint8_t piece[64 * 1024];
    for (std::size_t at = 0;;) {
        const ssize_t n = ::pread(fd, piece, sizeof piece, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0 && at == bytes.size();
        const std::size_t size = static_cast<std::size_t>(n);
        if (size > bytes.size() - at || std::memcmp(piece, bytes.data() + at, size) != 0)
            return false;
        at += size;
    }
}

// Whether nothing wrote the file between the two looks at it.
bool SameVersion(const struct stat& before, const struct stat& after)
{
    return before.st_size == after.st_size && before.st_mtim.tv_sec == after.st_mtim.tv_sec
        && before.st_mtim.tv_nsec == after.st_mtim.tv_nsec && before.st_ctim.tv_sec == after.st_ctim.tv_sec
        && before.st_ctim.tv_nsec == after.st_ctim.tv_nsec;
}

} // namespace

void CFileAccess::SetFaultPlan(std::optional<CFileFaultPlan> plan)
{
    s_faultPlan = plan;
}

EFileError CFileAccess::OpenToRead(const std::filesystem::path& path, int& fd, struct stat& st)
{
    // Without O_NONBLOCK a pipe would be waited on before fstat could refuse it.
    CFd opened(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (opened.Get() < 0)
        return WhyNotOpened(path, errno);
    if (::fstat(opened.Get(), &st) != 0)
        return FileErrorFromErrno(errno);
    if (EFileError kind = KindOf(st); kind != EFileError::none)
        return kind;
    fd = opened.Release();
    return EFileError::none;
}

EFileError CFileAccess::ReadAll(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, CFileStamp* stamp)
{
    bytes.clear();
    int opened = -1;
    struct stat st {};
    if (EFileError error = OpenToRead(path, opened, st); error != EFileError::none)
        return error;
    CFd fd(opened);
    // A writer that finishes while we read leaves a version that the next
    // read takes whole; one that is still at it after a few reads is not
    // waited for.
    constexpr int kReads = 4;
    for (int attempt = 1;; ++attempt) {
        if (EFileError error = ReadToEnd(fd.Get(), st, bytes); error != EFileError::none)
            return error;
        if (s_faultPlan && s_faultPlan->whileReading)
            s_faultPlan->whileReading(path.c_str());
        struct stat after {};
        if (::fstat(fd.Get(), &after) != 0)
            return FileErrorFromErrno(errno);
        // The system's own files claim no length, and are taken as they read.
        const bool whole = st.st_size == 0 || bytes.size() == static_cast<std::size_t>(st.st_size);
        if (whole && SameVersion(st, after) && ReadsTheSame(fd.Get(), bytes))
            break;
        if (attempt == kReads) {
            const bool cut = after.st_size < st.st_size || bytes.size() < static_cast<std::size_t>(st.st_size);
            bytes.clear();
            return cut ? EFileError::cutShortWhileRead : EFileError::changedWhileRead;
        }
        st = after;
    }
    if (stamp)
        *stamp = CFileStamp::Of(st, bytes);
    return EFileError::none;
}

bool CFileAccess::IsNotExpected(const std::filesystem::path& path, const std::optional<CFileStamp>& expected)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno != ENOENT || expected.has_value();
    return !expected || HasChanged(path, *expected);
}

bool CFileAccess::HasChanged(const std::filesystem::path& path, const CFileStamp& stamp)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno != ENOENT;
    if (stamp.SameVersion(st))
        return false;
    // Touched, or written back as it was, loses nothing.
    std::vector<std::uint8_t> bytes;
    CFileStamp now;
    if (ReadAll(path, bytes, &now) != EFileError::none)
        return true;
    return now.m_size != stamp.m_size || now.m_digest != stamp.m_digest;
}

CFileAccess::WriteResult CFileAccess::WriteAtomically(const std::filesystem::path& path,
                                                      std::span<const std::uint8_t> bytes, CFileStamp* stamp,
                                                      const CSaveOptions& options)
{
    bool given = false;
    struct stat onDisk {};
    const WriteResult result = WriteAtomically(
        path,
        [&] {
            const bool first = !given;
            given = true;
            return first ? bytes : std::span<const std::uint8_t>();
        },
        options, onDisk);
    if (result.error == EFileError::none && stamp)
        *stamp = CFileStamp::Of(onDisk, bytes);
    return result;
}

CFileAccess::WriteResult CFileAccess::WriteAtomically(const std::filesystem::path& path,
                                                      const std::function<std::span<const std::uint8_t>()>& next,
                                                      const CSaveOptions& options)
{
    struct stat onDisk {};
    return WriteAtomically(path, next, options, onDisk);
}

CFileAccess::WriteResult CFileAccess::WriteAtomically(const std::filesystem::path& requested,
                                                      const std::function<std::span<const std::uint8_t>()>& next,
                                                      const CSaveOptions& options, struct stat& onDisk)
{
    // Replacing a link would cut it; write where it points instead.
    std::error_code ec;
    std::filesystem::path path = requested;
    if (std::filesystem::is_symlink(requested, ec))
        path = std::filesystem::weakly_canonical(requested, ec);
    if (path.filename().empty())
        return {EFileError::badFileName, true};
    std::filesystem::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    if (path.filename().string().size() > CSaveTemporary::NameMax(folder))
        return {EFileError::badFileName, true};

    struct stat target {};
    bool exists = ::stat(path.c_str(), &target) == 0;
    if (EFileError kind = exists ? KindOf(target) : EFileError::none; kind != EFileError::none)
        return {kind, true};
    // A read-only ledger stays read-only: renaming over it would bypass that.
    if (exists && ::access(path.c_str(), W_OK) != 0)
        return {FileErrorFromErrno(errno), true};
    if (exists && IsOthersInStickyFolder(folder, target))
        return {EFileError::ownedInStickyFolder, true};

    CSaveTemporary::RemoveStale(path);
    std::string tempPath;
    CFd fd(CSaveTemporary::Create(path, tempPath));
    if (fd.Get() < 0) {
        // The file itself may be written (see above): the folder refuses.
        const int error = errno;
        return {error == EACCES || error == EPERM ? EFileError::folderDenied : FileErrorFromErrno(error), true};
    }

    auto fail = [&](int error) {
        ::unlink(tempPath.c_str());
        return WriteResult{FileErrorFromErrno(error), false};
    };

    TakeOwnerAndMode(fd.Get(), exists ? &target : nullptr, options.m_bPrivate);
    // Where the ACL cannot come along the save is refused: the new file
    // would be open to whom the old one kept out.
    if (const int error = exists ? CFileRights::Copy(path, fd.Get()) : 0; error != 0) {
        ::unlink(tempPath.c_str());
        const bool unsupported = error == ENOTSUP || error == EOPNOTSUPP;
        return {unsupported ? EFileError::rightsNotKept : FileErrorFromErrno(error), true};
    }

    std::size_t written = 0;
    for (std::span<const std::uint8_t> piece = next(); !piece.empty(); piece = next()) {
        const std::size_t start = written;
        std::size_t done = 0;
        while (done < piece.size()) {
            std::size_t chunk = piece.size() - done;
            if (s_faultPlan && s_faultPlan->failAtByte) {
                if (written >= *s_faultPlan->failAtByte)
                    return fail(s_faultPlan->error);
                chunk = std::min(chunk, *s_faultPlan->failAtByte - written);
            }
            ssize_t n = ::write(fd.Get(), piece.data() + done, chunk);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return fail(errno);
            }
            done += static_cast<std::size_t>(n);
            written += static_cast<std::size_t>(n);
        }
        // The disk starts on each piece while the next is made, so the sync
        // below waits for less; only a hint, whatever it returns.
        ::sync_file_range(fd.Get(), static_cast<off_t>(start), static_cast<off_t>(piece.size()), SYNC_FILE_RANGE_WRITE);
    }
    if (s_faultPlan && s_faultPlan->failAtByte && written >= *s_faultPlan->failAtByte)
        return fail(s_faultPlan->error);
    if (s_faultPlan && s_faultPlan->failFlush)
        return fail(s_faultPlan->error);
    if (::fsync(fd.Get()) != 0)
        return fail(errno);
    if (::fstat(fd.Get(), &onDisk) != 0)
        return fail(errno);
    if (s_faultPlan && s_faultPlan->failRename)
        return fail(s_faultPlan->error);
    if (options.m_bCheckExpected && IsNotExpected(path, options.m_expected)) {
        ::unlink(tempPath.c_str());
        return {EFileError::changedOnDisk, false};
    }
    // The version replaced is kept before it goes; a version that cannot be
    // kept does not stop the save.
    const std::filesystem::path kept = options.m_bKeepVersion && exists ? CPreviousVersions::Keep(path, fd.Get()) : "";
    // The temporary stays open, and so locked, until it has its place: a
    // sweep of stale temporaries must not take it away before.
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        const int error = errno;
        if (!kept.empty())
            ::unlink(kept.c_str());
        return fail(error);
    }
    ::close(fd.Release());
    if (!kept.empty())
        CPreviousVersions::Prune(path);

    CFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        ::fsync(dir.Get());
    return {EFileError::none, false};
}
