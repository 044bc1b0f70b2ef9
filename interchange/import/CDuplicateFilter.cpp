#include "interchange/import/CDuplicateFilter.h"

#include "interchange/import/CImportBatch.h"
#include "platform/core/CWindows1252.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using Key = std::tuple<std::uint32_t, std::int64_t, std::string>;

// A ledger entry not yet answering for an incoming one, by its code: a view
// into the ledger's texts, which outlive the filter's work.
struct Held {
    std::string_view m_code;
    bool m_bTaken = false;
};

std::string MemoKey(std::string_view memo)
{
    const std::size_t first = memo.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    memo = memo.substr(first, memo.find_last_not_of(" \t") - first + 1);
    std::string key(memo);
    std::transform(key.begin(), key.end(), key.begin(), CWindows1252::ToUpper);
    return key;
}

// Of a ledger's entry or an incoming one alike.
Key KeyOf(const CEntryView& entry)
{
    return {entry.GetDateOrder(), entry.GetSignedAmount(), MemoKey(entry.m_memo)};
}

CEntryView ViewOf(const CLedgerRecord& record)
{
    return record.GetView();
}

const CEntryView& ViewOf(const CEntryView& entry)
{
    return entry;
}

template <typename Ledger>
std::size_t RemoveHeld(const Ledger& ledger, CImportBatch& batch)
{
    std::map<Key, std::vector<Held>> held;
    for (const auto& entry : ledger)
        held[KeyOf(ViewOf(entry))].push_back({ViewOf(entry).m_code, false});
    return batch.Remove([&](const CEntryView& entry) {
        const auto found = held.find(KeyOf(entry));
        if (found == held.end())
            return false;
        std::vector<Held>& candidates = found->second;
        const std::string_view code = entry.m_code;
        // The same code first, so that an entry without one takes what is left.
        auto match = std::find_if(candidates.begin(), candidates.end(),
                                  [&](const Held& h) { return !h.m_bTaken && h.m_code == code; });
        if (match == candidates.end())
            match = std::find_if(candidates.begin(), candidates.end(), [&](const Held& h) {
                return !h.m_bTaken && (h.m_code.empty() || code.empty());
            });
        if (match == candidates.end())
            return false;
        match->m_bTaken = true;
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
