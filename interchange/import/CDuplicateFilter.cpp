#include "interchange/import/CDuplicateFilter.h"

#include "interchange/import/CImportBatch.h"

#include <map>
#include <string_view>
#include <tuple>

namespace {

// Views into the records' bytes, which outlive the filter's work.
using Key = std::tuple<std::uint32_t, std::int64_t, std::string_view, std::string_view>;

// Of a ledger's record or an incoming entry alike.
template <typename Entry>
Key KeyOf(const Entry& entry)
{
    return {entry.GetDateOrder(), entry.GetView().GetSignedAmount(), entry.GetCode(), entry.GetMemo()};
}

Key KeyOf(const CEntryView& entry)
{
    return {entry.GetDateOrder(), entry.GetSignedAmount(), entry.m_code, entry.m_memo};
}

template <typename Ledger>
std::size_t RemoveHeld(const Ledger& ledger, CImportBatch& batch)
{
    std::map<Key, std::size_t> held;
    for (const auto& entry : ledger)
        ++held[KeyOf(entry)];
    return batch.Remove([&](const CPackedEntry& entry) {
        const auto found = held.find(KeyOf(entry));
        if (found == held.end() || found->second == 0)
            return false;
        --found->second;
        return true;
    });
}

} // namespace

std::size_t CDuplicateFilter::Remove(std::span<const CLedgerRecord> ledger, CImportBatch& batch)
{
    return RemoveHeld(ledger, batch);
}

std::size_t CDuplicateFilter::Remove(std::span<const CEntryView> ledger, CImportBatch& batch)
{
    return RemoveHeld(ledger, batch);
}
