/*
 * Builds an entry from a ledger record and moves it through an archive: storing goes through
 * CLedgerRecord, while Serialize loads the fields one by one.
 */
#include "model/CItem.h"

#include "model/CLedgerRecord.h"
#include "platform/core/CArchive.h"

CItem::CItem(const ADate& date, const AMoney& amount)
    : m_date(date)
    , m_amount(amount)
{
}

CItem::CItem(CArchive& ar)
    : CItem(CLedgerRecord::Read(ar))
{
}

CItem::CItem(const CLedgerRecord& record)
    : m_strCode(record.GetCode())
    , m_strMemo(record.GetMemo())
    , m_date(record.GetYear(), record.GetMonth(), record.GetDay())
    , m_amount(record.GetAmount(), std::string(record.GetSymbol()))
    , m_bDebit(record.IsDebit() ? 1 : 0)
{
}

void CItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CLedgerRecord::Write(ar, GetView(), m_amount.GetSymbol());
        return;
    }
    // The order of the reads is the stored order: code, memo, date, currency symbol, amount, flag;
    // AMoney reads its symbol before its amount.
    m_strCode = ar.ReadString();
    m_strMemo = ar.ReadString();
    m_date.Serialize(ar);
    m_amount.Serialize(ar);
    std::uint8_t flag = 0;
    ar >> flag;
    m_bDebit = flag ? 1 : 0;
}
