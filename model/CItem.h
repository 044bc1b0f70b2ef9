#pragma once

#include "model/ADate.h"
#include "model/AMoney.h"
#include "model/CEntryView.h"

#include <cstdint>
#include <string>

class CLedgerRecord;

// One line of the ledger. A new entry is a debit of 0 dated today.
class CItem : public CObject {
public:
    CItem() = default;
    CItem(const ADate& date, const AMoney& amount);
    // An entry read from its stored record, as Serialize reads one: the texts
    // go straight into place, and none of the defaults of a new entry is read
    // from the settings.
    explicit CItem(CArchive& ar);
    explicit CItem(const CLedgerRecord& record);
    CItem(const CItem&) = delete;
    CItem& operator=(const CItem&) = delete;

    void Serialize(CArchive& ar) override;

    // What the entry adds to a total (see CEntryView).
    std::int64_t GetSignedAmount() const { return CEntryView::SignedAmount(m_amount.GetAmount(), m_bDebit != 0); }
    CEntryView GetView() const
    {
        return {m_strCode, m_strMemo, m_date.GetYear(), m_date.GetMonth(), m_date.GetDay(), m_amount.GetAmount(), m_bDebit != 0};
    }

    std::string m_strCode;
    std::string m_strMemo;
    ADate m_date;
    AMoney m_amount;
    std::uint8_t m_bDebit = 1;
};
