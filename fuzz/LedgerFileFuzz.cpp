// The ledger file loader: whatever the bytes, loading either fails with the
// archive's exception or gives a sorted ledger that stores and loads again to
// the same bytes.
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzHome.h"
#include "model/CLedgerDoc.h"
#include "platform/core/CArchive.h"
#include "platform/core/CArchiveException.h"

#include <cstdint>
#include <vector>

namespace {

std::vector<std::uint8_t> Store(CLedgerDoc& doc)
{
    std::vector<std::uint8_t> bytes;
    CArchive ar(bytes);
    doc.Serialize(ar);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzHome();
    CLedgerDoc doc;
    try {
        CArchive ar{std::span<const std::uint8_t>(data, size)};
        doc.Serialize(ar);
    } catch (const CArchiveException&) {
        return 0;
    }
    FuzzCheck(!doc.IsModified(), "a loaded ledger is not modified");
    std::int64_t total = 0;
    for (int i = 0; i < doc.GetItemCount(); ++i) {
        const CItem* item = doc.GetItem(i);
        FuzzCheck(i == 0 || !(item->m_date < doc.GetItem(i - 1)->m_date), "entries are in date order");
        total += item->m_bDebit ? -std::int64_t{item->m_amount.GetAmount()} : item->m_amount.GetAmount();
    }
    FuzzCheck(doc.GetTotal().GetAmount() == total, "the total is the exact sum of the entries");

    const std::vector<std::uint8_t> stored = Store(doc);
    CLedgerDoc again;
    CArchive ar{std::span<const std::uint8_t>(stored)};
    again.Serialize(ar);
    FuzzCheck(Store(again) == stored, "a stored ledger loads to the same bytes");
    return 0;
}
