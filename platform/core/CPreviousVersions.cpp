#include "platform/core/CPreviousVersions.h"

#include "platform/core/CFileRights.h"
#include "platform/core/CSaveTemporary.h"
#include "platform/core/CUserFolders.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::system_clock;

// "20270104T021649.123456789Z.fvn": in UTC, so that names sort as times do.
std::string NameFor(Clock::time_point when)
{
    const auto since = when.time_since_epoch();
    const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() % 1000000000;
    std::tm utc {};
    ::gmtime_r(&seconds, &utc);
    char text[96]; // room for any int the compiler can see, though a year has four digits
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d.%09lldZ.fvn", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<long long>(nanoseconds));
    return text;
}

std::optional<Clock::time_point> TimeOf(const std::string& name)
{
    std::tm utc {};
    long long nanoseconds = 0;
    int used = 0;
    if (name.size() != 30
        || std::sscanf(name.c_str(), "%4d%2d%2dT%2d%2d%2d.%9lldZ.fvn%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                       &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &nanoseconds, &used)
               != 7
        || used != 30)
        return std::nullopt;
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    return Clock::from_time_t(::timegm(&utc)) + std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(nanoseconds));
}

// Every version, newest first.
std::vector<CPreviousVersions::CVersion> All(const std::filesystem::path& folder)
{
    std::vector<CPreviousVersions::CVersion> versions;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (const auto when = TimeOf(entry.path().filename().string()))
            versions.push_back({entry.path(), *when});
    std::sort(versions.begin(), versions.end(), [](const auto& a, const auto& b) { return a.m_replaced > b.m_replaced; });
    return versions;
}

// A copy's temporary, named for no version: a killed copy leaves it
// unlocked, and the next save of the ledger sweeps it.
std::filesystem::path TemporaryTarget(const std::filesystem::path& folder)
{
    return folder / "version";
}

// The one write a version costs where no link can be made.
bool CopyInto(const std::filesystem::path& from, const std::filesystem::path& to)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat st {};
    std::string temp;
    const int out = ::fstat(in, &st) == 0 ? CSaveTemporary::Create(TemporaryTarget(to.parent_path()), temp) : -1;
    bool done = out >= 0 && ::fchmod(out, st.st_mode & 0777) == 0 && CFileRights::Copy(from, out) == 0;
    char buf[65536];
    for (ssize_t n = 0; done && (n = ::read(in, buf, sizeof buf)) != 0;)
        done = n > 0 && ::write(out, buf, static_cast<std::size_t>(n)) == n;
    ::close(in);
    // On disk, name and all, before the save lets the old file go: a crash
    // just after the ledger's rename must not take the version too.
    done = done && ::fsync(out) == 0;
    // Renamed while still open, and so locked, as a save's temporary is.
    done = done && ::rename(temp.c_str(), to.c_str()) == 0;
    if (!done && out >= 0)
        ::unlink(temp.c_str());
    if (out >= 0)
        ::close(out);
    if (const int folder = done ? ::open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return done;
}

// Whether the file at path holds the bytes the open file fd holds.
bool SameBytes(const std::filesystem::path& path, int fd)
{
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat a {};
    struct stat b {};
    bool same = ::fstat(in, &a) == 0 && ::fstat(fd, &b) == 0 && a.st_size == b.st_size;
    char mine[65536];
    char theirs[sizeof mine];
    for (off_t at = 0; same && at < a.st_size;) {
        const ssize_t n = ::pread(in, mine, sizeof mine, at);
        same = n > 0 && ::pread(fd, theirs, static_cast<std::size_t>(n), at) == n
               && std::memcmp(mine, theirs, static_cast<std::size_t>(n)) == 0;
        at += n;
    }
    ::close(in);
    return same;
}

} // namespace

std::filesystem::path CPreviousVersions::FolderOf(const std::filesystem::path& ledger)
{
    return CUserFolders::Data() / "versions" / CUserFolders::KeyOf(ledger);
}

std::filesystem::path CPreviousVersions::Keep(const std::filesystem::path& ledger, int replacement)
{
    // Saved again as it was: nothing goes, and a kept version that matters
    // is not pushed out by repeated saves.
    if (SameBytes(ledger, replacement))
        return {};
    const std::filesystem::path folder = FolderOf(ledger);
    if (!CUserFolders::Make(folder))
        return {};
    CSaveTemporary::RemoveStale(TemporaryTarget(folder));
    // Versions keep the order of the saves that replaced them even when the
    // clock was set back since: the newest is never the first pruned.
    auto when = Clock::now();
    if (const std::vector<CVersion> kept = All(folder); !kept.empty() && kept.front().m_replaced >= when)
        when = kept.front().m_replaced + std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(1));
    const std::filesystem::path version = folder / NameFor(when);
    // The old file itself, which the save is about to let go of: its bytes,
    // mode, owner and ACL as they were, for no write at all.
    if (::link(ledger.c_str(), version.c_str()) == 0 || CopyInto(ledger, version))
        return version;
    return {};
}

void CPreviousVersions::Prune(const std::filesystem::path& ledger)
{
    const auto oldest = Clock::now() - kMaxAge;
    const std::vector<CVersion> versions = All(FolderOf(ledger));
    for (std::size_t i = 0; i < versions.size(); ++i)
        if (i >= kKept || versions[i].m_replaced < oldest)
            ::unlink(versions[i].m_path.c_str());
}

std::vector<CPreviousVersions::CVersion> CPreviousVersions::List(const std::filesystem::path& ledger)
{
    const auto oldest = Clock::now() - kMaxAge;
    std::vector<CVersion> versions = All(FolderOf(ledger));
    std::erase_if(versions, [&](const CVersion& version) { return version.m_replaced < oldest; });
    if (versions.size() > kKept)
        versions.resize(kKept);
    return versions;
}
