#include "model/CEntryLine.h"

#include "model/CItem.h"

std::string CEntryLine::Build(CItem& item)
{
    // Signed, with the symbol a new amount gets, as the total shows it.
    const std::string amount = AMoney::FormatHundredths(item.GetSignedAmount(), AMoney().GetSymbol());
    return item.m_strCode + '\t' + item.m_date.Format() + '\t' + item.m_strMemo + '\t' + amount;
}
