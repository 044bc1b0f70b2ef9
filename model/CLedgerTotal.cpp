/*
 * Links the total to entries and money text; its symbol comes from a default AMoney and survives
 * Clear.
 */
#include "model/CLedgerTotal.h"

#include "model/AMoney.h"
#include "model/CItem.h"

CLedgerTotal::CLedgerTotal()
    : m_strSymbol(AMoney().GetSymbol())
{
}

void CLedgerTotal::Add(const CItem& item)
{
    Add(item.GetSignedAmount());
}

std::string CLedgerTotal::Format() const
{
    return AMoney::FormatHundredths(m_llAmount, m_strSymbol);
}
