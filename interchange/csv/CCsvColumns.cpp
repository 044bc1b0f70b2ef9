/*
 * Turns the header row of a CSV file into a map from meaning to column index. FromHeader copies
 * the trimmed names, matches each one against fixed lists of spellings, and returns the map only
 * when it has a date column and at least one amount column. Otherwise the batch gets one error for
 * the header line and the caller gets nothing.
 */
#include "interchange/csv/CCsvColumns.h"

#include "interchange/import/CImportBatch.h"
#include "interchange/values/CImportText.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool IsOneOf(std::string_view name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return CImportText::SameName(name, n); });
}

// The leftmost match wins: in "Date,Posting Date" the date is column 0, and column 1 goes unused.
void TakeFirst(std::size_t& slot, std::size_t column)
{
    if (slot == CCsvColumns::kNone)
        slot = column;
}

} // namespace

std::optional<CCsvColumns> CCsvColumns::FromHeader(std::span<const std::string_view> names, std::size_t line,
                                                   CImportBatch& batch)
{
    CCsvColumns columns;
    for (std::string_view name : names)
        columns.m_names.emplace_back(CImportText::Trim(name));
    // Only names at the end are dropped. An empty name between others stays, as the indexes must
    // match the fields of the rows.
    while (!columns.m_names.empty() && columns.m_names.back().empty())
        columns.m_names.pop_back();
    columns.m_nCount = columns.m_names.size();
    for (std::size_t i = 0; i < columns.m_nCount; ++i) {
        const std::string& name = columns.m_names[i];
        if (IsOneOf(name, {"Date", "Transaction Date", "Posted Date", "Posting Date", "Booking Date"}))
            TakeFirst(columns.m_nDate, i);
        else if (IsOneOf(name, {"Code", "Number", "Num", "No.", "Check", "Check Number", "Check #", "Cheque",
                                "Cheque Number"}))
            TakeFirst(columns.m_nCode, i);
        else if (IsOneOf(name, {"Memo", "Description", "Payee", "Name", "Notes", "Comment"}))
            columns.m_memo.push_back(i);
        else if (IsOneOf(name, {"Amount", "Amount Num."}))
            TakeFirst(columns.m_nAmount, i);
        else if (IsOneOf(name, {"Debit", "Debits", "Withdrawal", "Withdrawals"}))
            TakeFirst(columns.m_nDebit, i);
        else if (IsOneOf(name, {"Credit", "Credits", "Deposit", "Deposits"}))
            TakeFirst(columns.m_nCredit, i);
        else if (IsOneOf(name, {"Account", "Account Name", "Full Account Name"}))
            TakeFirst(columns.m_nAccount, i);
    }
    static constexpr const char* kOwn[] = {"Code", "Date", "Memo", "Debit", "Credit"};
    // The lengths are compared too, so a sixth named column or another order makes the file count
    // as foreign.
    columns.m_bOwn = std::equal(columns.m_names.begin(), columns.m_names.end(), std::begin(kOwn), std::end(kOwn),
                                [](const std::string& a, const char* b) { return CImportText::SameName(a, b); });

    const bool noDate = columns.m_nDate == kNone;
    // Debit or Credit alone is enough.
    const bool noAmount = columns.m_nAmount == kNone && columns.m_nDebit == kNone && columns.m_nCredit == kNone;
    if (!noDate && !noAmount)
        return columns;
    // A header of delimiters alone, such as ",,", has lost all its names by now and is reported
    // with "none".
    std::string found;
    for (const std::string& name : columns.m_names)
        found += (found.empty() ? "" : ", ") + CImportText::Quoted(name);
    batch.AddError(line, std::string("The header names no ") + (noDate ? "date column (Date)" : "")
                             + (noDate && noAmount ? " and no " : "")
                             + (noAmount ? "amount column (Amount, or Debit and Credit)" : "")
                             + "; the columns found are " + (found.empty() ? "none" : found) + ".");
    return std::nullopt;
}
