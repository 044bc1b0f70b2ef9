#pragma once

#include "interchange/values/CDay.h"
#include "model/CEntryView.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a reader made of an interchange file: the entries in file order, or the
// reasons, line by line, why the file cannot be taken. Each entry's texts are
// copied into the batch's own blocks, so that nothing it holds depends on the
// text it was read from.
class CImportBatch {
public:
    // The currency symbol the new entries carry, as a typed entry would.
    explicit CImportBatch(std::string symbol);
    CImportBatch(CImportBatch&&) = default;
    CImportBatch& operator=(CImportBatch&&) = default;

    // Inline: a reader adds thousands in a row.
    void AddEntry(std::string_view code, std::string_view memo, CDay day, std::int32_t amount, bool debit)
    {
        m_entries.emplace_back(
            CEntryView{Copy(code), Copy(memo), day.GetYear(), day.GetMonth(), day.GetDay(), amount, debit});
    }
    // Reasons are kept in the order of their lines, however they are found.
    void AddError(std::size_t line, const std::string& reason);
    // A reason for a place that is no line ("Transaction 3"), kept in order
    // among the others by where it stands.
    void AddError(const std::string& place, std::size_t order, const std::string& reason);
    // A reason found for a row finished before the whole file is read, which
    // stands only if nothing refuses the file as a whole: held, in the order
    // given, until the reader releases them as AddError would add them.
    void HoldError(std::size_t line, std::string reason) { m_held.emplace_back(line, std::move(reason)); }
    void ReleaseHeldErrors();

    // A record of an account's opening balance, which is no entry of the
    // ledger: counted, so that the user is told it was passed over.
    void PassOverOpeningBalance() { ++m_nOpeningBalances; }
    std::size_t OpeningBalancesPassedOver() const { return m_nOpeningBalances; }

    bool IsGood() const { return m_errors.empty(); }
    // The entries in file order; their texts live as long as the batch. A
    // refused file yields none, whatever was read before a reason was found.
    std::span<const CEntryView> Entries() const
    {
        return IsGood() ? std::span<const CEntryView>(m_entries) : std::span<const CEntryView>();
    }
    const std::string& GetSymbol() const { return m_strSymbol; }
    // Takes out the entries pass says to, keeping the others in order, and
    // says how many went.
    template <typename Pass>
    std::size_t Remove(Pass pass)
    {
        return std::erase_if(m_entries, pass);
    }
    // Hands over the entries and leaves the batch without any; their texts
    // still live as long as the batch.
    std::vector<CEntryView> TakeEntries() { return IsGood() ? std::move(m_entries) : std::vector<CEntryView>(); }
    const std::vector<std::string>& Errors() const { return m_errors; }

    // What a refusal leaves for the user to choose, beside its reason: the
    // accounts of a file that holds several when none was chosen, and
    // whether the dates leave their order open. The tool's reasons name its
    // options; the window asks instead.
    void OfferAccounts(std::vector<std::string> names) { m_offeredAccounts = std::move(names); }
    const std::vector<std::string>& OfferedAccounts() const { return m_offeredAccounts; }
    void OfferDateOrders() { m_bOffersDateOrders = true; }
    bool OffersDateOrders() const { return m_bOffersDateOrders; }

private:
    // The text in a block, as far as a ledger file stores it.
    std::string_view Copy(std::string_view text);
    void NewBlock(std::size_t size);

    std::string m_strSymbol;
    // Copied texts fill blocks that are never moved, so that an entry views
    // its texts from the moment it is added. Left as allocated: each byte is
    // written once, by its text.
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_pFree = nullptr;
    std::size_t m_nFree = 0;
    std::vector<CEntryView> m_entries;
    std::vector<std::string> m_errors;
    std::vector<std::size_t> m_errorLines;
    std::vector<std::pair<std::size_t, std::string>> m_held;
    std::vector<std::string> m_offeredAccounts;
    bool m_bOffersDateOrders = false;
    std::size_t m_nOpeningBalances = 0;
};
