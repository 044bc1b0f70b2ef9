#include "platform/core/CRecoveryCopy.h"

#include "platform/core/CFileAccess.h"
#include "platform/core/CLockFile.h"
#include "platform/core/CUserFolders.h"

#include <cstdio>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

constexpr std::string_view kUntitled = "untitled-";

std::filesystem::path Folder()
{
    return CUserFolders::State() / "recovery";
}

// What every copy of the ledger's name starts with, whichever run wrote it.
std::string PrefixOf(const std::filesystem::path& ledger)
{
    return ledger.empty() ? std::string(kUntitled) : CUserFolders::KeyOf(ledger) + "-";
}

std::filesystem::path BasePathOf(std::filesystem::path copy)
{
    return copy.replace_extension(".base");
}

bool WriteBase(const std::filesystem::path& copy, const CFileStamp& base)
{
    char text[128];
    const int length = std::snprintf(text, sizeof text, "%llu %llu %lld %lld %lld %llu\n",
                                     static_cast<unsigned long long>(base.m_device),
                                     static_cast<unsigned long long>(base.m_inode),
                                     static_cast<long long>(base.m_size), static_cast<long long>(base.m_mtimeSec),
                                     static_cast<long long>(base.m_mtimeNsec),
                                     static_cast<unsigned long long>(base.m_digest));
    CSaveOptions options;
    options.m_bPrivate = true;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text);
    return CFileAccess::WriteAtomically(BasePathOf(copy), {bytes, static_cast<std::size_t>(length)}, nullptr, options)
               .error
           == EFileError::none;
}

} // namespace

std::filesystem::path CRecoveryCopy::PathOf(const std::filesystem::path& ledger)
{
    return Folder() / (PrefixOf(ledger) + std::to_string(::getpid()) + ".fvn");
}

std::optional<std::filesystem::path> CRecoveryCopy::Find(const std::filesystem::path& ledger)
{
    std::error_code ec;
    const std::string prefix = PrefixOf(ledger);
    // The newest an ended run left; a living run's is marked.
    std::optional<std::filesystem::path> found;
    std::filesystem::file_time_type newest;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
        if (!entry.path().filename().string().starts_with(prefix) || entry.path().extension() != ".fvn"
            || !entry.is_regular_file(ec)
            || CChangeLock().IsHeldElsewhere(entry.path()))
            continue;
        const auto written = entry.last_write_time(ec);
        if (!found || written > newest) {
            found = entry.path();
            newest = written;
        }
    }
    return found;
}

std::optional<CFileStamp> CRecoveryCopy::BaseOf(const std::filesystem::path& copy)
{
    std::vector<std::uint8_t> bytes;
    if (CFileAccess::ReadAll(BasePathOf(copy), bytes) != EFileError::none || bytes.size() > 127)
        return std::nullopt;
    const std::string text(bytes.begin(), bytes.end());
    unsigned long long device = 0, inode = 0, digest = 0;
    long long size = 0, seconds = 0, nanoseconds = 0;
    if (std::sscanf(text.c_str(), "%llu %llu %lld %lld %lld %llu", &device, &inode, &size, &seconds, &nanoseconds,
                    &digest)
        != 6)
        return std::nullopt;
    return CFileStamp{device, inode, size, seconds, nanoseconds, digest};
}

void CRecoveryCopy::Remove(const std::filesystem::path& copy)
{
    ::unlink(copy.c_str());
    ::unlink(BasePathOf(copy).c_str());
}

void CRecoveryCopy::Hold(const std::filesystem::path& copy)
{
    if (m_path != copy)
        Discard();
    m_path = copy;
    if (!m_mark.IsHeld())
        m_mark.Take(copy);
}

bool CRecoveryCopy::Write(const std::filesystem::path& ledger, std::span<const std::uint8_t> bytes,
                          const std::optional<CFileStamp>& base)
{
    const std::filesystem::path copy = PathOf(ledger);
    if (!CUserFolders::Make(copy.parent_path()))
        return false;
    if (m_path == copy)
        return WriteHere(bytes, base);
    // The copy written or recovered before holds the changes until this one
    // is in place: a full disk must not leave none.
    CRecoveryCopy next;
    next.Hold(copy);
    if (!next.WriteHere(bytes, base))
        return false;
    Hold(copy);
    m_writtenBase = next.m_writtenBase;
    next.m_path.clear();
    return true;
}

bool CRecoveryCopy::WriteHere(std::span<const std::uint8_t> bytes, const std::optional<CFileStamp>& base)
{
    const std::filesystem::path& copy = m_path;
    // Before the copy, so that a copy is never found beside the base of
    // another version; one that cannot be written is not left to mislead.
    if (base != m_writtenBase) {
        if (!base || !WriteBase(copy, *base)) {
            ::unlink(BasePathOf(copy).c_str());
            m_writtenBase.reset();
        } else {
            m_writtenBase = base;
        }
    }
    CSaveOptions options;
    options.m_bPrivate = true;
    return CFileAccess::WriteAtomically(copy, bytes, nullptr, options).error == EFileError::none;
}

void CRecoveryCopy::Adopt(const std::filesystem::path& copy)
{
    Hold(copy);
    m_writtenBase = BaseOf(copy);
}

void CRecoveryCopy::Discard()
{
    if (!m_path.empty())
        Remove(m_path);
    m_mark.Release();
    // The copy's own lock file, not a ledger's: no writer waits on it, and a
    // run that looks at it finds the copy gone first.
    if (!m_path.empty())
        ::unlink(CLockFile::PathOf(m_path).c_str());
    m_path.clear();
    m_writtenBase.reset();
}
