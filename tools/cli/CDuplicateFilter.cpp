/*
 * Takes out of a batch the entries that the ledger already holds, matched by date, signed amount,
 * code and memo. The ledger's entries are counted first, and each match uses one up: with two
 * alike in the ledger and three in the batch, one stays.
 */
#include "tools/cli/CDuplicateFilter.h"

#include "model/CLedgerDoc.h"
#include "tools/cli/CImportBatch.h"

#include <map>
#include <string_view>
#include <tuple>

namespace {

// Views into the entries, which outlive the filter's work.
using Key = std::tuple<std::uint32_t, std::int64_t, std::string_view, std::string_view>;

Key KeyOf(const CItem& item)
{
    // The sign carries the side, so a debit of 500 and a credit of -500 match.
    const std::int64_t amount = item.m_amount.GetAmount();
    return {item.m_date.GetPacked(), item.m_bDebit ? -amount : amount, item.m_strCode, item.m_strMemo};
}

} // namespace

std::size_t CDuplicateFilter::Remove(const CLedgerDoc& ledger, CImportBatch& batch)
{
    std::map<Key, std::size_t> held;
    for (int i = 0; i < ledger.GetItemCount(); ++i)
        ++held[KeyOf(*ledger.GetItem(i))];
    auto& items = batch.Items();
    const std::size_t before = items.size();
    std::erase_if(items, [&](const std::unique_ptr<CItem>& item) {
        const auto found = held.find(KeyOf(*item));
        if (found == held.end() || found->second == 0)
            return false;
        --found->second;
        return true;
    });
    return before - items.size();
}
