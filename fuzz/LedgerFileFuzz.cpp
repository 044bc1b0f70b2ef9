// The ledger file loaders: whatever the bytes, loading either fails with the
// archive's exception or gives a sorted ledger that stores and loads again to
// the same bytes; the read-only reader of records fails on the same bytes and
// otherwise reads every entry the ledger holds, in the same place, and writes
// them as the ledger stores them.
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzHome.h"
#include "model/CLedgerDoc.h"
#include "model/CLedgerFile.h"
#include "platform/core/CArchive.h"
#include "platform/core/CArchiveException.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace {

std::vector<std::uint8_t> Store(CLedgerDoc& doc)
{
    std::vector<std::uint8_t> bytes;
    CArchive ar(bytes);
    doc.Serialize(ar);
    return bytes;
}

// The records read, or nothing when the reader refuses the bytes.
std::optional<std::vector<CLedgerRecord>> ReadRecords(std::span<const std::uint8_t> bytes)
{
    try {
        CArchive ar(bytes);
        return CLedgerFile::Read(ar);
    } catch (const CArchiveException&) {
        return std::nullopt;
    }
}

bool Same(const CLedgerRecord& record, const CItem& item)
{
    return record.GetCode() == item.m_strCode && record.GetMemo() == item.m_strMemo
        && record.GetSymbol() == item.m_amount.GetSymbol() && record.GetYear() == item.m_date.GetYear()
        && record.GetMonth() == item.m_date.GetMonth() && record.GetDay() == item.m_date.GetDay()
        && record.GetAmount() == item.m_amount.GetAmount() && record.IsDebit() == (item.m_bDebit != 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzHome();
    const std::span<const std::uint8_t> bytes(data, size);
    const std::optional<std::vector<CLedgerRecord>> records = ReadRecords(bytes);
    CLedgerDoc doc;
    try {
        CArchive ar(bytes);
        doc.Serialize(ar);
    } catch (const CArchiveException&) {
        FuzzCheck(!records, "the record reader refuses what the ledger refuses");
        return 0;
    }
    FuzzCheck(records && records->size() == static_cast<std::size_t>(doc.GetItemCount()),
              "the record reader takes what the ledger takes, as many entries");
    for (int i = 0; i < doc.GetItemCount(); ++i)
        FuzzCheck(Same((*records)[static_cast<std::size_t>(i)], *doc.GetItem(i)), "each record is the entry in its place");
    FuzzCheck(!doc.IsModified(), "a loaded ledger is not modified");
    std::int64_t total = 0;
    for (int i = 0; i < doc.GetItemCount(); ++i) {
        const CItem* item = doc.GetItem(i);
        FuzzCheck(i == 0 || !(item->m_date < doc.GetItem(i - 1)->m_date), "entries are in date order");
        total += item->m_bDebit ? -std::int64_t{item->m_amount.GetAmount()} : item->m_amount.GetAmount();
    }
    FuzzCheck(doc.GetTotal().GetAmount() == total, "the total is the exact sum of the entries");

    const std::vector<std::uint8_t> stored = Store(doc);
    std::vector<std::uint8_t> written;
    CLedgerFile::Write(*records, written);
    FuzzCheck(written == stored, "the records are written as the ledger stores its entries");
    CLedgerDoc again;
    CArchive ar{std::span<const std::uint8_t>(stored)};
    again.Serialize(ar);
    FuzzCheck(Store(again) == stored, "a stored ledger loads to the same bytes");
    return 0;
}
