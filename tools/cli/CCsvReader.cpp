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

// A row as the first pass reads it: its entry's fields but for the date,
// which waits for the order the whole file's dates are written in.
struct Row {
    std::size_t m_nAt = 0; // where its record starts
    std::size_t m_nLine = 0;
    std::size_t m_nError = 0; // 1 + where its reason is among the rows' reasons, 0 for none
    std::size_t m_nText = 0;  // where its code is among the rows' texts, its memo right after
    std::size_t m_nCode = 0;
    std::size_t m_nMemo = 0;
    std::int32_t m_lAmount = 0;
    bool m_bAfterDate = false; // its reason comes after the date's own
    bool m_bDebit = false;
    std::optional<CInterchangeDate::Written> m_date;
};

// The first pass's rows, with their texts and reasons kept aside, each kind
// in one place: a file's rows then cost a few large blocks, not a few small
// ones each.
struct Rows {
    std::vector<Row> m_rows;
    std::string m_texts;
    std::vector<std::string> m_reasons;
    std::string m_scratch; // a text on its way into m_texts

    void Refuse(Row& row, std::string reason)
    {
        m_reasons.push_back(std::move(reason));
        row.m_nError = m_reasons.size();
    }
    const std::string& Reason(const Row& row) const { return m_reasons[row.m_nError - 1]; }
    // The text just taken into m_scratch, added to the row's texts.
    std::size_t Keep()
    {
        m_texts += m_scratch;
        return m_scratch.size();
    }
    std::string_view Code(const Row& row) const { return std::string_view(m_texts).substr(row.m_nText, row.m_nCode); }
    std::string_view Memo(const Row& row) const
    {
        return std::string_view(m_texts).substr(row.m_nText + row.m_nCode, row.m_nMemo);
    }
};

const char* TakeText(std::string_view field, bool own, std::string& out)
{
    return CImportText::ToProgramText(own ? CCsvWriter::UnescapeFormula(field) : field, out);
}

// The memo columns joined, each text once.
const char* TakeMemo(std::span<const std::string_view> f, const CCsvColumns& columns, std::string& memo)
{
    if (columns.Memo().size() == 1)
        return TakeText(f[columns.Memo().front()], columns.IsOwn(), memo);
    std::string joined;
    for (std::size_t column : columns.Memo()) {
        const std::string_view text = CImportText::Trim(f[column]);
        if (text.empty() || joined.find(text) != std::string::npos)
            continue;
        if (!joined.empty())
            joined += " - ";
        joined += text;
    }
    return TakeText(joined, columns.IsOwn(), memo);
}

// Files written with ";" or tabs between fields mostly come from regions
// that write "1.234,50": there a comma after the last point is the decimal
// separator and the points group thousands. "1,005" is then refused for its
// three decimals rather than read as a thousand and five.
std::string_view DecimalComma(std::string_view text, char delimiter, std::string& scratch)
{
    if (delimiter == ',')
        return text;
    const std::size_t comma = text.rfind(',');
    const std::size_t point = text.rfind('.');
    if (comma == std::string_view::npos || (point != std::string_view::npos && point > comma))
        return text;
    scratch.clear();
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '.')
            scratch += i == comma ? '.' : text[i];
    return scratch;
}

CPlainAmount::Result ParseAmount(std::string_view text, char delimiter)
{
    std::string scratch;
    return CPlainAmount::Parse(DecimalComma(text, delimiter, scratch));
}

bool IsZero(std::string_view text, char delimiter)
{
    const CPlainAmount::Result amount = ParseAmount(text, delimiter);
    return !amount.error && amount.hundredths == 0;
}

// The code and the memo of a row of the width the header gives.
void TakeTexts(CCsvRecord& record, const CCsvColumns& columns, Row& row, Rows& rows)
{
    if (!record.HasColumns(columns.Count())) {
        rows.Refuse(row, "The row has " + std::to_string(record.Fields().size()) + " fields where "
                             + std::to_string(columns.Count()) + " are expected.");
        return;
    }
    const std::span<const std::string_view> f = record.Fields();
    row.m_nText = rows.m_texts.size();
    if (columns.Code() != CCsvColumns::kNone) {
        if (const char* error = TakeText(f[columns.Code()], columns.IsOwn(), rows.m_scratch)) {
            rows.Refuse(row, std::string("Code ") + error + ".");
            return;
        }
        row.m_nCode = rows.Keep();
    }
    if (const char* error = TakeMemo(f, columns, rows.m_scratch)) {
        rows.Refuse(row, std::string("Memo ") + error + ".");
        return;
    }
    row.m_nMemo = rows.Keep();
}

// The amount of a row whose texts are read.
void TakeAmount(std::span<const std::string_view> f, const CCsvColumns& columns, char delimiter, Row& row, Rows& rows)
{
    row.m_bAfterDate = true;
    if (columns.Amount() != CCsvColumns::kNone) {
        const std::string_view text = f[columns.Amount()];
        if (CImportText::Trim(text).empty()) {
            rows.Refuse(row, "The row has no amount in " + columns.Name(columns.Amount()) + ".");
            return;
        }
        const CPlainAmount::Result amount = ParseAmount(text, delimiter);
        const std::int64_t magnitude = amount.negative ? -amount.hundredths : amount.hundredths;
        if (amount.error || magnitude > std::numeric_limits<std::int32_t>::max()) {
            rows.Refuse(row, columns.Name(columns.Amount()) + " " + CImportText::Quoted(text) + " "
                                 + (amount.error ? amount.error : "is too large for an amount") + ".");
            return;
        }
        row.m_lAmount = static_cast<std::int32_t>(magnitude);
        row.m_bDebit = amount.negative;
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
        rows.Refuse(row, hasDebit ? "The row has amounts in both Debit and Credit."
                                  : "The row has no amount in Debit or Credit.");
        return;
    }
    const std::size_t column = hasDebit ? columns.Debit() : columns.Credit();
    const std::string_view text = f[column];
    const CPlainAmount::Result amount = ParseAmount(text, delimiter);
    if (amount.error) {
        rows.Refuse(row, columns.Name(column) + " " + CImportText::Quoted(text) + " " + amount.error + ".");
        return;
    }
    row.m_lAmount = static_cast<std::int32_t>(amount.hundredths);
    row.m_bDebit = hasDebit;
}

// The row into the batch, or why it cannot be taken, now that the order of
// the dates is known.
void Finish(const Row& row, const Rows& rows, std::string_view text, const CCsvColumns& columns, EDateOrder order,
            char delimiter, CImportBatch& batch)
{
    if (row.m_nError && !row.m_bAfterDate) {
        batch.AddError(row.m_nLine, rows.Reason(row));
        return;
    }
    const std::optional<ADate> date = row.m_date ? CInterchangeDate::Parse(*row.m_date, order) : std::nullopt;
    if (!date) {
        // Read again for the date as written, which the first pass keeps no copy of.
        CCsvRecord record;
        record.SetDelimiter(delimiter);
        std::size_t at = row.m_nAt;
        std::size_t line = row.m_nLine;
        record.Read(text, at, line);
        batch.AddError(row.m_nLine, "Date " + CImportText::Quoted(record.Fields()[columns.Date()])
                                        + " is not a date of the form " + CDateOrder::Form(order) + ".");
        return;
    }
    if (row.m_nError) {
        batch.AddError(row.m_nLine, rows.Reason(row));
        return;
    }
    batch.AddEntry(rows.Code(row), rows.Memo(row), *date, row.m_lAmount, row.m_bDebit);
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

    // One pass reads the rows but for their dates, and the dates for the
    // order they are written in; the rows are finished once it is known.
    Rows rows;
    rows.m_rows.reserve(CImportText::EntriesToReserve(text.substr(body.m_nAt), '\n', 1));
    // The texts of the rows are no longer than the rows, but for the few
    // bytes that join several memo columns.
    rows.m_texts.reserve(text.size() - body.m_nAt);
    CDateOrder witness(options.m_dates);
    for (Body at = body; at.m_nAt < text.size();) {
        const std::size_t start = at.m_nAt;
        record.Read(text, at.m_nAt, at.m_nLine);
        if (record.Error()) {
            Row& row = rows.m_rows.emplace_back();
            row.m_nLine = record.Line();
            rows.Refuse(row, record.Error());
            continue;
        }
        const bool isChosen = chosen(record);
        std::optional<CInterchangeDate::Written> date;
        if (isChosen && record.Fields().size() > columns->Date()) {
            date = CInterchangeDate::Split(record.Fields()[columns->Date()]);
            witness.Add(record.Fields()[columns->Date()], date, record.Line());
        }
        if (record.IsBlank() || !isChosen)
            continue;
        Row& row = rows.m_rows.emplace_back();
        row.m_nAt = start;
        row.m_nLine = record.Line();
        TakeTexts(record, *columns, row, rows);
        if (row.m_nError)
            continue;
        row.m_date = date;
        TakeAmount(record.Fields(), *columns, delimiter, row, rows);
    }
    const std::optional<EDateOrder> order = witness.Decide(batch);
    if (!order)
        return;
    batch.Reserve(rows.m_rows.size());
    for (const Row& row : rows.m_rows)
        Finish(row, rows, text, *columns, *order, delimiter, batch);
}
