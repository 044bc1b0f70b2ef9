#include "platform/core/CRecoveryCopy.h"

#include "platform/core/CFileAccess.h"
#include "platform/core/CUserFolders.h"

#include <string>
#include <unistd.h>

namespace {

constexpr std::string_view kUntitled = "untitled-";

std::filesystem::path Folder()
{
    return CUserFolders::State() / "recovery";
}

bool IsUntitled(const std::filesystem::path& copy)
{
    return copy.filename().string().starts_with(kUntitled);
}

} // namespace

std::filesystem::path CRecoveryCopy::PathOf(const std::filesystem::path& ledger)
{
    if (ledger.empty())
        return Folder() / (std::string(kUntitled) + std::to_string(::getpid()) + ".fvn");
    return Folder() / (CUserFolders::KeyOf(ledger) + ".fvn");
}

std::optional<std::filesystem::path> CRecoveryCopy::Find(const std::filesystem::path& ledger)
{
    std::error_code ec;
    if (!ledger.empty()) {
        const std::filesystem::path copy = PathOf(ledger);
        return std::filesystem::is_regular_file(copy, ec) ? std::optional(copy) : std::nullopt;
    }
    // The newest an ended run left; a living run's is marked.
    std::optional<std::filesystem::path> found;
    std::filesystem::file_time_type newest;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
        if (!IsUntitled(entry.path()) || entry.path().extension() != ".fvn" || !entry.is_regular_file(ec)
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

void CRecoveryCopy::Hold(const std::filesystem::path& copy)
{
    if (m_path != copy)
        Discard();
    m_path = copy;
    if (IsUntitled(copy) && !m_untitledMark.IsHeld())
        m_untitledMark.Take(copy);
}

bool CRecoveryCopy::Write(const std::filesystem::path& ledger, std::span<const std::uint8_t> bytes)
{
    const std::filesystem::path copy = PathOf(ledger);
    if (!CUserFolders::Make(copy.parent_path()))
        return false;
    Hold(copy);
    CSaveOptions options;
    options.m_bPrivate = true;
    return CFileAccess::WriteAtomically(copy, bytes, nullptr, options).error == EFileError::none;
}

void CRecoveryCopy::Adopt(const std::filesystem::path& copy)
{
    Hold(copy);
}

void CRecoveryCopy::Discard()
{
    if (!m_path.empty())
        ::unlink(m_path.c_str());
    m_path.clear();
    m_untitledMark.Release();
}
