#include "tools/cli/CCsvReader.h"

#include "tools/cli/CCsvColumns.h"
#include "tools/cli/CCsvRecord.h"
#include "tools/cli/CCsvWriter.h"
#include "tools/cli/CDateOrder.h"
#include "tools/cli/CImportBatch.h"
#include "tools/cli/CImportText.h"
#include "tools/cli/CInterchangeDate.h"
#include "tools/cli/CPlainAmount.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

// Where a file's rows start, after its header.
struct Body {
    std::size_t m_nAt = 0;
    std::size_t m_nLine = 1;
    std::size_t m_nHeaderLine = 1;
};

bool TakeText(std::string_view field, const char* name, bool own, std::size_t line, std::string& out,
              CImportBatch& batch)
{
    if (const char* error = CImportText::ToProgramText(own ? CCsvWriter::UnescapeFormula(field) : field, out)) {
        batch.AddError(line, std::string(name) + " " + error + ".");
        return false;
    }
    return true;
}

// The memo columns joined, each text once.
bool TakeMemo(std::span<const std::string> f, const CCsvColumns& columns, std::size_t line, std::string& memo,
              CImportBatch& batch)
{
    if (columns.Memo().size() == 1)
        return TakeText(f[columns.Memo().front()], "Memo", columns.IsOwn(), line, memo, batch);
    std::string joined;
    for (std::size_t column : columns.Memo()) {
        const std::string_view text = CImportText::Trim(f[column]);
        if (text.empty() || joined.find(text) != std::string::npos)
            continue;
        if (!joined.empty())
            joined += " - ";
        joined += text;
    }
    return TakeText(joined, "Memo", columns.IsOwn(), line, memo, batch);
}

// Files written with ";" or tabs between fields mostly come from regions
// that write "1.234,50": there a comma after the last point is the decimal
// separator and the points group thousands. "1,005" is then refused for its
// three decimals rather than read as a thousand and five.
std::string DecimalComma(std::string_view text, char delimiter)
{
    const std::size_t comma = text.rfind(',');
    const std::size_t point = text.rfind('.');
    if (delimiter == ',' || comma == std::string_view::npos || (point != std::string_view::npos && point > comma))
        return std::string(text);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '.')
            out += i == comma ? '.' : text[i];
    return out;
}

bool IsZero(std::string_view text, char delimiter)
{
    const CPlainAmount::Result amount = CPlainAmount::Parse(DecimalComma(text, delimiter));
    return !amount.error && amount.hundredths == 0;
}

void ReadRow(CCsvRecord& record, const CCsvColumns& columns, EDateOrder order, char delimiter, CImportBatch& batch)
{
    const std::size_t line = record.Line();
    if (!record.HasColumns(columns.Count())) {
        batch.AddError(line, "The row has " + std::to_string(record.Fields().size()) + " fields where "
                                 + std::to_string(columns.Count()) + " are expected.");
        return;
    }
    const std::span<const std::string> f = record.Fields();
    std::string code;
    std::string memo;
    if (columns.Code() != CCsvColumns::kNone && !TakeText(f[columns.Code()], "Code", columns.IsOwn(), line, code, batch))
        return;
    if (!TakeMemo(f, columns, line, memo, batch))
        return;
    const std::string& dateText = f[columns.Date()];
    const std::optional<ADate> date = CInterchangeDate::Parse(dateText, order);
    if (!date) {
        batch.AddError(line, "Date " + CImportText::Quoted(dateText) + " is not a date of the form "
                                 + CDateOrder::Form(order) + ".");
        return;
    }

    if (columns.Amount() != CCsvColumns::kNone) {
        const std::string& text = f[columns.Amount()];
        if (CImportText::Trim(text).empty()) {
            batch.AddError(line, "The row has no amount in " + columns.Name(columns.Amount()) + ".");
            return;
        }
        const CPlainAmount::Result amount = CPlainAmount::Parse(DecimalComma(text, delimiter));
        const std::int64_t magnitude = amount.negative ? -amount.hundredths : amount.hundredths;
        if (amount.error || magnitude > std::numeric_limits<std::int32_t>::max()) {
            batch.AddError(line, columns.Name(columns.Amount()) + " " + CImportText::Quoted(text) + " "
                                     + (amount.error ? amount.error : "is too large for an amount") + ".");
            return;
        }
        batch.AddEntry(std::move(code), std::move(memo), *date, static_cast<std::int32_t>(magnitude), amount.negative);
        return;
    }

    bool hasDebit = columns.Debit() != CCsvColumns::kNone && !CImportText::Trim(f[columns.Debit()]).empty();
    bool hasCredit = columns.Credit() != CCsvColumns::kNone && !CImportText::Trim(f[columns.Credit()]).empty();
    // Some programs fill the other column with 0.00; ours leaves it empty.
    if (hasDebit && hasCredit && !columns.IsOwn()) {
        if (IsZero(f[columns.Credit()], delimiter))
            hasCredit = false;
        else if (IsZero(f[columns.Debit()], delimiter))
            hasDebit = false;
    }
    if (hasDebit == hasCredit) {
        batch.AddError(line, hasDebit ? "The row has amounts in both Debit and Credit."
                                      : "The row has no amount in Debit or Credit.");
        return;
    }
    const std::size_t column = hasDebit ? columns.Debit() : columns.Credit();
    const std::string& text = f[column];
    const CPlainAmount::Result amount = CPlainAmount::Parse(DecimalComma(text, delimiter));
    if (amount.error) {
        batch.AddError(line, columns.Name(column) + " " + CImportText::Quoted(text) + " " + amount.error + ".");
        return;
    }
    batch.AddEntry(std::move(code), std::move(memo), *date, static_cast<std::int32_t>(amount.hundredths), hasDebit);
}

// A file with an account column may hold several accounts' entries, which
// go into one ledger only when one account is chosen. Sets account to the
// one chosen, or leaves it empty when the file names one account or none.
bool ChooseAccount(std::string_view text, const Body& body, const CCsvColumns& columns, const CImportOptions& options,
                   CCsvRecord& record, CImportBatch& batch, std::optional<std::string>& account)
{
    if (columns.Account() == CCsvColumns::kNone) {
        if (!options.m_strAccount)
            return true;
        batch.AddError(body.m_nHeaderLine, "The header names no account column (Account), which --account chooses by.");
        return false;
    }
    std::vector<std::pair<std::string, std::size_t>> accounts; // each name and the line it first stands on
    for (Body at = body; at.m_nAt < text.size();) {
        record.Read(text, at.m_nAt, at.m_nLine);
        if (record.Error() || record.IsBlank() || record.Fields().size() <= columns.Account())
            continue;
        const std::string_view name = CImportText::Trim(record.Fields()[columns.Account()]);
        if (std::none_of(accounts.begin(), accounts.end(), [&](const auto& a) { return CImportText::SameName(a.first, name); }))
            accounts.emplace_back(name, record.Line());
    }
    std::string names;
    for (const auto& a : accounts)
        names += (names.empty() ? "" : ", ") + CImportText::Quoted(a.first);
    if (options.m_strAccount) {
        const std::string_view wanted = CImportText::Trim(*options.m_strAccount);
        if (std::none_of(accounts.begin(), accounts.end(),
                         [&](const auto& a) { return CImportText::SameName(a.first, wanted); })) {
            batch.AddError(body.m_nHeaderLine, "The file holds no entries of the account " + CImportText::Quoted(wanted)
                                             + "; it holds those of " + (names.empty() ? "none" : names) + ".");
            return false;
        }
        account = std::string(wanted);
        return true;
    }
    if (accounts.size() > 1) {
        batch.AddError(accounts[1].second, "The file holds the entries of several accounts: " + names
                                               + ". Choose one with --account NAME.");
        return false;
    }
    return true;
}

} // namespace

void CCsvReader::Read(std::string_view text, CImportBatch& batch, const CImportOptions& options)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    const char delimiter = CCsvRecord::DetectDelimiter(text);
    CCsvRecord record;
    record.SetDelimiter(delimiter);

    Body body;
    std::optional<CCsvColumns> columns;
    while (!columns) {
        if (body.m_nAt >= text.size()) {
            batch.AddError(1, "The header Code,Date,Memo,Debit,Credit is missing.");
            return;
        }
        record.Read(text, body.m_nAt, body.m_nLine);
        if (record.Error()) {
            batch.AddError(record.Line(), record.Error());
            return;
        }
        if (record.IsBlank())
            continue;
        body.m_nHeaderLine = record.Line();
        columns = CCsvColumns::FromHeader(record.Fields(), record.Line(), batch);
        if (!columns)
            return;
    }

    std::optional<std::string> account;
    if (!ChooseAccount(text, body, *columns, options, record, batch, account))
        return;
    // A row too short to name its account is no one's, and is refused as such.
    const auto chosen = [&](const CCsvRecord& row) {
        const std::size_t column = columns->Account();
        return !account || row.Fields().size() <= column
            || CImportText::SameName(CImportText::Trim(row.Fields()[column]), *account);
    };

    // The dates first, for the order they are written in.
    CDateOrder witness(options.m_dates);
    for (Body at = body; at.m_nAt < text.size();) {
        record.Read(text, at.m_nAt, at.m_nLine);
        if (!record.Error() && record.Fields().size() > columns->Date() && chosen(record))
            witness.Add(record.Fields()[columns->Date()], record.Line());
    }
    const std::optional<EDateOrder> order = witness.Decide(batch);
    if (!order)
        return;

    for (Body at = body; at.m_nAt < text.size();) {
        record.Read(text, at.m_nAt, at.m_nLine);
        if (record.Error())
            batch.AddError(record.Line(), record.Error());
        else if (!record.IsBlank() && chosen(record))
            ReadRow(record, *columns, *order, delimiter, batch);
    }
}
