#pragma once

#include "model/ADate.h"
#include "model/AMoney.h"

#include <cstdint>
#include <string>

// One line of the ledger. A new entry is a debit of 0 dated today.
class CItem : public CObject {
    FOLVANE_DECLARE_DYNCREATE(CItem)

public:
    CItem() = default;
    CItem(const ADate& date, const AMoney& amount);
    CItem(const CItem&) = delete;
    CItem& operator=(const CItem&) = delete;

    void Serialize(CArchive& ar) override;

    // What the entry adds to a total: a credit its amount, a debit the
    // amount negated. Wider than an amount, as a debit of the most negative
    // amount adds one past the largest.
    std::int64_t GetSignedAmount() const;

    std::string m_strCode;
    std::string m_strMemo;
    ADate m_date;
    AMoney m_amount;
    std::uint8_t m_bDebit = 1;
};
