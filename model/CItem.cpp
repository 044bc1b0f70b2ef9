#include "model/CItem.h"

#include "platform/core/CArchive.h"

FOLVANE_IMPLEMENT_DYNCREATE(CItem, CObject, 1)

CItem::CItem(const ADate& date, const AMoney& amount)
    : m_date(date)
    , m_amount(amount)
{
}

void CItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteString(m_strCode);
        ar.WriteString(m_strMemo);
        m_date.Serialize(ar);
        m_amount.Serialize(ar);
        ar << m_bDebit;
        return;
    }
    m_strCode = ar.ReadString();
    m_strMemo = ar.ReadString();
    m_date.Serialize(ar);
    m_amount.Serialize(ar);
    std::uint8_t flag = 0;
    ar >> flag;
    m_bDebit = flag ? 1 : 0;
}

std::int64_t CItem::GetSignedAmount() const
{
    const std::int64_t amount = m_amount.GetAmount();
    return m_bDebit ? -amount : amount;
}
