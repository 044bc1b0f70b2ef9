#pragma once

#include <cstdint>
#include <string>

class CItem;

// A sum of entries, credits added and debits subtracted, in 64 bits: no order
// of the entries can push a partial sum past the ends, and a sum past the
// range of one amount is shown exactly as it is, never as the nearest end.
class CLedgerTotal {
public:
    // Zero, with the currency symbol a new amount gets.
    CLedgerTotal();

    void Clear() { m_llAmount = 0; }
    // An entry's signed amount (CEntryView::SignedAmount).
    void Add(std::int64_t signedAmount) { m_llAmount += signedAmount; }
    void Add(const CItem& item);
    std::int64_t GetAmount() const { return m_llAmount; }
    const std::string& GetSymbol() const { return m_strSymbol; }
    // In the regional money form, as an amount is shown.
    std::string Format() const;

private:
    std::int64_t m_llAmount = 0;
    std::string m_strSymbol;
};
