#include "model/CEntryLine.h"

#include "model/CItem.h"

std::string CEntryLine::Build(CItem& item)
{
    AMoney signedAmount;
    signedAmount.SetAmount(0);
    if (item.m_bDebit)
        signedAmount -= item.m_amount;
    else
        signedAmount += item.m_amount;
    return item.m_strCode + '\t' + item.m_date.Format() + '\t' + item.m_strMemo + '\t' + signedAmount.Format();
}
