#pragma once

#include "model/ADate.h"

#include <cstdint>
#include <string_view>

// An entry's fields as a line of text is written from them, given alike by an
// entry (CItem) and by a record read in place from a ledger file
// (CLedgerRecord): the texts stay where they are, in Windows-1252.
struct CEntryView {
    std::string_view m_code;
    std::string_view m_memo;
    std::uint16_t m_nYear;
    std::uint8_t m_nMonth;
    std::uint8_t m_nDay;
    std::int32_t m_lAmount;
    bool m_bDebit;

    // What an entry adds to a total: a credit its amount, a debit the amount
    // negated. Wider than an amount, as a debit of the most negative amount
    // adds one past the largest.
    static std::int64_t SignedAmount(std::int32_t amount, bool debit)
    {
        const std::int64_t wide = amount;
        return debit ? -wide : wide;
    }
    std::int64_t GetSignedAmount() const { return SignedAmount(m_lAmount, m_bDebit); }
    // The date in one number that orders as the dates do.
    std::uint32_t GetDateOrder() const { return ADate::Order(m_nYear, m_nMonth, m_nDay); }
};
