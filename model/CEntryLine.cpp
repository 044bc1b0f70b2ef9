/*
 * Joins an entry's fields with tabs, taking the sign from the debit flag.
 */
#include "model/CEntryLine.h"

#include "model/CItem.h"

std::string CEntryLine::Build(CItem& item)
{
    std::string line;
    Append(line, item);
    return line;
}

void CEntryLine::Append(std::string& out, CItem& item)
{
    // Starts with the current regional symbol; += and -= change only the amount, never the symbol.
    AMoney signedAmount;
    signedAmount.SetAmount(0);
    if (item.m_bDebit)
        signedAmount -= item.m_amount;
    else
        signedAmount += item.m_amount;
    out += item.m_strCode;
    out += '\t';
    out += item.m_date.Format();
    out += '\t';
    out += item.m_strMemo;
    out += '\t';
    out += signedAmount.Format();
}
