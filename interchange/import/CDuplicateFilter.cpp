#include "interchange/import/CDuplicateFilter.h"

#include "interchange/import/CImportBatch.h"

#include <map>
#include <string_view>
#include <tuple>

namespace {

// Views into the records' bytes, which outlive the filter's work.
using Key = std::tuple<std::uint32_t, std::int64_t, std::string_view, std::string_view>;

// Of a ledger's record or an incoming entry alike.
Key KeyOf(const CEntryView& entry)
{
    return {entry.GetDateOrder(), entry.GetSignedAmount(), entry.m_code, entry.m_memo};
}

} // namespace

std::size_t CDuplicateFilter::Remove(std::span<const CLedgerRecord> ledger, CImportBatch& batch)
{
    std::map<Key, std::size_t> held;
    for (const CLedgerRecord& record : ledger)
        ++held[KeyOf(record.GetView())];
    return batch.Remove([&](const CEntryView& entry) {
        const auto found = held.find(KeyOf(entry));
        if (found == held.end() || found->second == 0)
            return false;
        --found->second;
        return true;
    });
}
