/*
 * Collects the fields of one QIF entry and turns them into an entry of the batch or an error. Take
 * keeps views, not copies, so the text must live until Finish is done. AddDate passes the date to
 * a CDateOrder, and Finish reads it in the order its caller gives. Finish stops at the first
 * problem and adds the entry only when all is well.
 */
#include "tools/cli/CQifEntry.h"

#include "tools/cli/CDateOrder.h"
#include "tools/cli/CImportBatch.h"
#include "tools/cli/CImportText.h"
#include "tools/cli/CPlainAmount.h"

bool CQifEntry::Take(char field, std::string_view value, std::size_t line, CImportBatch& batch)
{
    // Zero means that no line was taken yet, so line numbers must start at 1. Fields that are
    // otherwise ignored count too.
    if (m_nFirstLine == 0)
        m_nFirstLine = line;
    std::optional<std::string_view>* slot = nullptr;
    std::size_t index = 0; // of the field in m_nLines
    switch (field) {
    case 'D': slot = &m_date, index = 0; break;
    case 'T': slot = &m_amount, index = 1; break;
    case 'U': slot = &m_otherAmount, index = 2; break;
    case 'N': slot = &m_code, index = 3; break;
    case 'M': slot = &m_memo, index = 4; break;
    case 'P': slot = &m_payee, index = 5; break;
    default: return true;
    }
    // An empty value fills its slot as well, so a second line is refused even after an empty first
    // one.
    if (*slot) {
        batch.AddError(line, std::string("The entry has a second ") + field + " line.");
        return false;
    }
    *slot = value;
    m_nLines[index] = line;
    // Cutting the date needs no order, so it is done once here for both AddDate and Finish.
    if (field == 'D')
        m_written = CInterchangeDate::Split(value);
    return true;
}

void CQifEntry::AddDate(CDateOrder& order) const
{
    if (m_date)
        order.Add(*m_date, m_written, m_nLines[0]);
}

void CQifEntry::Finish(EDateOrder order, CImportBatch& batch) const
{
    if (!m_date) {
        batch.AddError(m_nFirstLine, "The entry has no date (D).");
        return;
    }
    const std::optional<ADate> date = m_written ? CInterchangeDate::Parse(*m_written, order) : std::nullopt;
    if (!date) {
        batch.AddError(m_nLines[0], CImportText::Quoted(*m_date) + " is not a date of the form " + CDateOrder::Form(order) + ".");
        return;
    }
    // U counts only when there is no T line; an empty T still wins and is then refused as an
    // amount.
    const std::optional<std::string_view>& amountText = m_amount ? m_amount : m_otherAmount;
    if (!amountText) {
        batch.AddError(m_nFirstLine, "The entry has no amount (T).");
        return;
    }
    const std::size_t amountLine = m_nLines[m_amount ? 1 : 2];
    const CPlainAmount::SignedResult amount = CPlainAmount::ParseSigned(*amountText);
    if (amount.error) {
        batch.AddError(amountLine, CImportText::Quoted(*amountText) + " " + amount.error + ".");
        return;
    }
    std::string code;
    std::string memo;
    if (m_code && !Convert(*m_code, "Code", m_nLines[3], code, batch))
        return;
    // The payee stands in only when there is no M line, even an empty one.
    const std::optional<std::string_view>& memoText = m_memo ? m_memo : m_payee;
    if (memoText && !Convert(*memoText, "Memo", m_nLines[m_memo ? 4 : 5], memo, batch))
        return;
    batch.AddEntry(code, memo, *date, amount.amount, amount.debit);
}

bool CQifEntry::Convert(std::string_view utf8, const char* name, std::size_t line, std::string& out,
                        CImportBatch& batch)
{
    // The error completes the sentence, as in "Memo is not UTF-8 text."
    if (const char* error = CImportText::ToProgramText(utf8, out)) {
        batch.AddError(line, std::string(name) + " " + error + ".");
        return false;
    }
    return true;
}
