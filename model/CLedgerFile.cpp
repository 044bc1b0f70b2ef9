/*
 * Loads a ledger's bytes into memory, parses them into date-ordered records that point into those
 * bytes, and saves records back through CLedgerWriter. Both public ways to open meet in the
 * private Open, which fills m_bytes first and then m_records from it, so the records hold only
 * until the next open. A file error, a bad format or memory running out while parsing comes back
 * as a failed Outcome with a message.
 */
#include "model/CLedgerFile.h"

#include "model/CLedgerWriter.h"
#include "platform/core/CArchive.h"
#include "platform/core/CArchiveException.h"
#include "platform/core/CFileAccess.h"
#include "platform/core/CFileMessages.h"
#include "platform/core/CSaveTemporary.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

// The least a record takes: three texts of one length byte and nine bytes of
// numbers.
constexpr std::size_t kLeastRecord = 12;

} // namespace

int CLedgerFile::ReadCount(CArchive& ar)
{
    char signature[sizeof kSignature] = {};
    if (ar.Read(signature, sizeof signature) != sizeof signature || std::memcmp(signature, kSignature, sizeof kSignature) != 0)
        throw CArchiveException(CArchiveException::badFormat);
    std::int16_t count = 0;
    // A file that ends inside the two count bytes is refused here as badFormat, just as a wrong
    // signature is.
    if (ar.RemainingBytes() < sizeof count)
        throw CArchiveException(CArchiveException::badFormat);
    ar >> count;
    return std::max<int>(count, 0);
}

std::size_t CLedgerFile::RoomFor(int count, const CArchive& ar)
{
    // With 120 bytes left, a claimed count of 32,767 makes room for 120 / 12 = 10 records, so a
    // false count cannot force a large allocation.
    return std::min<std::size_t>(static_cast<std::size_t>(count), ar.RemainingBytes() / kLeastRecord);
}

std::vector<CLedgerRecord> CLedgerFile::Read(CArchive& ar)
{
    const int count = ReadCount(ar);
    std::vector<CLedgerRecord> records;
    records.reserve(RoomFor(count, ar));
    for (int i = 0; i < count; ++i)
        records.push_back(CLedgerRecord::Read(ar));
    // Stable, so records of one date keep the order they have in the file.
    std::stable_sort(records.begin(), records.end(), [](const CLedgerRecord& a, const CLedgerRecord& b) {
        return a.GetDateOrder() < b.GetDateOrder();
    });
    return records;
}

CDocument::Outcome CLedgerFile::Open(const std::filesystem::path& path)
{
    return Open(path, false);
}

CDocument::Outcome CLedgerFile::OpenForSave(const std::filesystem::path& path)
{
    return Open(path, true);
}

CDocument::Outcome CLedgerFile::Open(const std::filesystem::path& path, bool sweep)
{
    // The old records view m_bytes, which the read below replaces, so they go first; a failed open
    // then leaves none behind.
    m_records.clear();
    if (const EFileError error = CFileAccess::ReadAll(path, m_bytes, sweep ? &m_stamp : nullptr);
        error != EFileError::none)
        return {false, CFileMessages::ForLoad(error, path)};
    // Comes before parsing, so the leftovers go even when the format is then refused.
    if (sweep)
        CSaveTemporary::RemoveStale(path);
    try {
        CArchive ar{std::span<const std::uint8_t>(m_bytes)};
        m_records = Read(ar);
    } catch (const CArchiveException&) {
        return {false, CFileMessages::kUnexpectedFormat};
    } catch (const std::bad_alloc&) {
        return {false, CFileMessages::kFailedToOpen};
    }
    return {};
}

void CLedgerFile::Write(std::span<const CLedgerRecord> records, std::vector<std::uint8_t>& out,
                        std::span<const CEntryView> added, std::string_view symbol)
{
    CLedgerWriter writer(records, added, symbol);
    // Appends after what out already holds. Size is exact, so one Fill writes everything. The
    // records must not view out itself, as growing it may move its bytes.
    const std::size_t at = out.size();
    out.resize(at + writer.Size());
    writer.Fill(std::span(out).subspan(at));
}

CDocument::Outcome CLedgerFile::Save(const std::filesystem::path& path, std::span<const CLedgerRecord> records,
                                     std::span<const CEntryView> added, std::string_view symbol,
                                     const CSaveOptions& options)
{
    // Through a buffer that stays in the processor's caches, not a copy of
    // the whole file in fresh memory.
    constexpr std::size_t kPiece = 256 * 1024;
    CLedgerWriter writer(records, added, symbol);
    // A record larger than the whole buffer would make Fill return 0, the same as at the end. The
    // largest takes 3 * 65,538 + 9 = 196,623 bytes, within the 262,144 here.
    static_assert(kPiece >= CLedgerWriter::kLargestPiece);
    // Left as allocated: each piece is written before it is sent.
    const auto piece = std::make_unique_for_overwrite<std::uint8_t[]>(kPiece);
    // Each call refills the one buffer, so a span holds only until the next call; an empty one
    // marks the end.
    const auto result = CFileAccess::WriteAtomically(path, [&] {
        return std::span<const std::uint8_t>(piece.get(), writer.Fill(std::span(piece.get(), kPiece)));
    }, options);
    if (result.error != EFileError::none)
        return {false, CFileMessages::ForSave(result.error, result.whileCreating, path)};
    return {};
}
