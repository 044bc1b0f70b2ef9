#include "platform/core/CFileAccess.h"

#include <cerrno>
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

} // namespace

void CFileAccess::SetFaultPlan(std::optional<CFileFaultPlan> plan)
{
    s_faultPlan = plan;
}

EFileError CFileAccess::ReadAll(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    CFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0)
        return FileErrorFromErrno(errno);
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        return FileErrorFromErrno(errno);
    if (S_ISDIR(st.st_mode))
        return EFileError::accessDenied;
    if (S_ISREG(st.st_mode))
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileErrorFromErrno(errno);
        }
        if (n == 0)
            return EFileError::none;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

CFileAccess::WriteResult CFileAccess::WriteAtomically(const std::filesystem::path& requested,
                                                      std::span<const std::uint8_t> bytes)
{
    // Replacing a link would cut it; write where it points instead.
    std::error_code ec;
    std::filesystem::path path = requested;
    if (std::filesystem::is_symlink(requested, ec))
        path = std::filesystem::weakly_canonical(requested, ec);
    if (path.filename().empty())
        return {EFileError::badFileName, true};

    struct stat target {};
    bool exists = ::stat(path.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode))
        return {EFileError::accessDenied, true};
    // A read-only ledger stays read-only: renaming over it would bypass that.
    if (exists && ::access(path.c_str(), W_OK) != 0)
        return {FileErrorFromErrno(errno), true};

    std::filesystem::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    CFd fd(::mkstemp(pattern.data()));
    if (fd.Get() < 0)
        return {FileErrorFromErrno(errno), true};
    const std::string tempPath = pattern;

    auto fail = [&](int error) {
        ::unlink(tempPath.c_str());
        return WriteResult{FileErrorFromErrno(error), false};
    };

    ::fchmod(fd.Get(), exists ? (target.st_mode & 07777) : NewFileMode());

    std::size_t written = 0;
    while (written < bytes.size()) {
        std::size_t chunk = bytes.size() - written;
        if (s_faultPlan && s_faultPlan->failAtByte) {
            if (written >= *s_faultPlan->failAtByte)
                return fail(s_faultPlan->error);
            chunk = std::min(chunk, *s_faultPlan->failAtByte - written);
        }
        ssize_t n = ::write(fd.Get(), bytes.data() + written, chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (s_faultPlan && s_faultPlan->failAtByte && written >= *s_faultPlan->failAtByte)
        return fail(s_faultPlan->error);
    if (s_faultPlan && s_faultPlan->failFlush)
        return fail(s_faultPlan->error);
    if (::fsync(fd.Get()) != 0)
        return fail(errno);
    if (::close(fd.Release()) != 0)
        return fail(errno);
    if (s_faultPlan && s_faultPlan->failRename)
        return fail(s_faultPlan->error);
    if (::rename(tempPath.c_str(), path.c_str()) != 0)
        return fail(errno);

    CFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        ::fsync(dir.Get());
    return {};
}
