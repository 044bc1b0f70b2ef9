/*
 * Gathers the lines of one entry by field letter, then checks them together. Take stores values
 * while the file is read. At the closing ^ the reader asks IsOpeningBalanceOf whether to drop the
 * entry, and otherwise passes its date on through AddDate. Only when the order of the dates is
 * decided for the whole file do Date and Finish turn the stored text into a ledger entry. A line
 * number of 0 stands for "not met" throughout, so lines must be counted from 1.
 */
#include "interchange/qif/CQifEntry.h"

#include "interchange/import/CImportBatch.h"
#include "interchange/values/CDateOrder.h"
#include "interchange/values/CImportText.h"
#include "interchange/values/CPlainAmount.h"

bool CQifEntry::Take(char field, std::string_view value, std::size_t line, CImportBatch& batch)
{
    // Set before the letter is looked at, so an entry made only of passed-over fields is not empty
    // either, and Finish reports it as having no date.
    if (m_nFirstLine == 0)
        m_nFirstLine = line;
    EField index = fieldCount;
    switch (field) {
    case 'D': index = date; break;
    case 'T': index = amount; break;
    case 'U': index = otherAmount; break;
    case 'N': index = entryCode; break;
    case 'M': index = entryMemo; break;
    case 'P': index = payee; break;
    case 'L':
        // Only the first category counts, and only to know an opening balance.
        if (!Has(category)) {
            m_values[category] = value;
            m_nLines[category] = line;
        }
        return true;
    default: return true;
    }
    // The first value stays when a field comes twice. The false returned makes the reader skip the
    // rest of the entry, so one faulty entry gives one such error.
    if (Has(index)) {
        batch.AddError(line, std::string("The entry has a second ") + field + " line.");
        return false;
    }
    m_values[index] = value;
    m_nLines[index] = line;
    return true;
}

bool CQifEntry::IsOpeningBalanceOf(std::string_view account) const
{
    // An entry with neither T nor U is not taken for an opening balance. It goes on to Finish,
    // which reports the missing amount instead of dropping the entry silently.
    if (account.empty() || !Has(category) || (!Has(amount) && !Has(otherAmount)))
        return false;
    const std::string_view named = CImportText::Trim(m_values[category]);
    // The length is compared first, which makes front, back and substr valid: for the account Cash
    // the category must have 4 + 2 = 6 characters, as [Cash] has.
    if (named.size() != account.size() + 2 || named.front() != '[' || named.back() != ']'
        || !CImportText::SameName(named.substr(1, account.size()), account))
        return false;
    // T goes before U here as in Finish, so both judge the same amount. One that cannot be read is
    // no opening balance, and Finish then reports it.
    const CPlainAmount::SignedResult value = CPlainAmount::ParseSigned(m_values[Has(amount) ? amount : otherAmount]);
    return !value.error && value.amount == 0;
}

void CQifEntry::AddDate(CDateOrder& order) const
{
    if (Has(date))
        order.Add(m_values[date], CInterchangeDate::Split(m_values[date]), m_nLines[date]);
}

std::optional<CDay> CQifEntry::Date(EDateOrder order) const
{
    const std::optional<CInterchangeDate::Written> written
        = Has(date) ? CInterchangeDate::Split(m_values[date]) : std::nullopt;
    return written ? CInterchangeDate::Parse(*written, order) : std::nullopt;
}

void CQifEntry::Finish(EDateOrder order, const std::optional<CDay>& day, CImportBatch& batch, std::string& code,
                       std::string& memo) const
{
    // The checks run in a fixed order and the first that fails ends the call, so an entry yields
    // one held error or one batch entry. A missing field has no line of its own and is reported at
    // the entry's first line.
    if (!Has(date)) {
        batch.HoldError(m_nFirstLine, "The entry has no date (D).");
        return;
    }
    if (!day) {
        batch.HoldError(m_nLines[date],
                       CImportText::Quoted(m_values[date]) + " is not a date of the form " + CDateOrder::Form(order) + ".");
        return;
    }
    if (!Has(amount) && !Has(otherAmount)) {
        batch.HoldError(m_nFirstLine, "The entry has no amount (T).");
        return;
    }
    const EField amountField = Has(amount) ? amount : otherAmount;
    const CPlainAmount::SignedResult value = CPlainAmount::ParseSigned(m_values[amountField]);
    if (value.error) {
        batch.HoldError(m_nLines[amountField], CImportText::Quoted(m_values[amountField]) + " " + value.error + ".");
        return;
    }
    std::string_view codeText;
    std::string_view memoText;
    if (Has(entryCode) && !Convert(m_values[entryCode], "Code", m_nLines[entryCode], code, codeText, batch))
        return;
    // Peers write the payee and a memo of their own; both are kept, as the
    // CSV reader keeps several memo columns. A memo contained in the payee adds nothing.
    const std::string_view payeeText = Has(payee) ? CImportText::Trim(m_values[payee]) : std::string_view();
    const std::string_view ownMemo = Has(entryMemo) ? CImportText::Trim(m_values[entryMemo]) : std::string_view();
    // Payee "Shop" with memo "Rent" becomes "Shop - Rent". With payee "Shop Rent" the same memo is
    // found inside it, and the payee alone is written.
    if (!payeeText.empty() && !ownMemo.empty() && payeeText.find(ownMemo) == std::string_view::npos) {
        const std::string joined = std::string(payeeText) + " - " + std::string(ownMemo);
        // The joined text can fail because of either half. The error goes to the payee's line when
        // the payee is not UTF-8, else to the memo's.
        const EField named = CImportText::IsUtf8(payeeText) ? entryMemo : payee;
        // Into the room, as the joined text goes with this call.
        if (const char* error = CImportText::ToProgramText(joined, memo)) {
            batch.HoldError(m_nLines[named], std::string("Memo ") + error + ".");
            return;
        }
        memoText = memo;
    } else {
        // The payee when it is written, whole, as a memo left blank or one it
        // holds adds nothing to it.
        const EField memoField = Has(entryMemo) && payeeText.empty() ? entryMemo : payee;
        // With neither field present memoField is payee, Has is false, and the memo stays empty
        // without an error.
        if (Has(memoField) && !Convert(m_values[memoField], "Memo", m_nLines[memoField], memo, memoText, batch))
            return;
    }
    batch.AddEntry(codeText, memoText, *day, value.amount, value.debit);
}

bool CQifEntry::Convert(std::string_view utf8, const char* name, std::size_t line, std::string& room,
                        std::string_view& text, CImportBatch& batch)
{
    if (const char* error = CImportText::ToProgramText(utf8, room, text)) {
        batch.HoldError(line, std::string(name) + " " + error + ".");
        return false;
    }
    return true;
}
