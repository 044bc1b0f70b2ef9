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
    const std::span<const CEntryView> incoming = batch.Entries();
    std::vector<std::vector<Held>*> candidates(incoming.size(), nullptr);
    for (std::size_t i = 0; i < incoming.size(); ++i)
        if (const auto found = held.find(KeyOf(incoming[i])); found != held.end())
            candidates[i] = &found->second;

    // Pairs are taken in passes, so that as many incoming entries as can be
    // answered for are, and an entry is paired with its exact copy where
    // that costs no other pair: one code with the same code; then an entry
    // without a code with one that has a code, which nothing else can use;
    // then two without; last a code with an entry that has none.
    std::vector<bool> duplicate(incoming.size(), false);
    const auto pair = [&](bool bIncomingCode, auto fits) {
        for (std::size_t i = 0; i < incoming.size(); ++i) {
            const std::string_view code = incoming[i].m_code;
            if (duplicate[i] || !candidates[i] || code.empty() == bIncomingCode)
                continue;
            const auto match = std::find_if(candidates[i]->begin(), candidates[i]->end(),
                                            [&](const Held& h) { return !h.m_bTaken && fits(h.m_code, code); });
            if (match != candidates[i]->end()) {
                match->m_bTaken = true;
                duplicate[i] = true;
            }
        }
    };
    pair(true, [](std::string_view held, std::string_view code) { return held == code; });
    pair(false, [](std::string_view held, std::string_view) { return !held.empty(); });
    pair(false, [](std::string_view held, std::string_view) { return held.empty(); });
    pair(true, [](std::string_view held, std::string_view) { return held.empty(); });

    // The batch's entries go by in order, once each.
    std::size_t next = 0;
    return batch.Remove([&](const CEntryView&) { return duplicate[next++]; });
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
