#include "interchange/csv/CCsvReader.h"

#include "interchange/csv/CCsvColumns.h"
#include "interchange/csv/CCsvRecord.h"
#include "interchange/csv/CCsvWriter.h"
#include "interchange/import/CImportBatch.h"
#include "interchange/values/CDateOrder.h"
#include "interchange/values/CImportText.h"
#include "interchange/values/CInterchangeDate.h"
#include "interchange/values/CPlainAmount.h"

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

// A row as the first pass reads it, kept until the order of the file's dates
// is known: its entry's fields, its date as written, and what is wrong with
// it, if anything.
struct Row {
    std::size_t m_nLine = 0;
    std::int32_t m_lAmount = 0;
    bool m_bAfterDate = false; // its reason comes after the date's own
    bool m_bDebit = false;
    std::string m_strDate;
    std::string m_strCode;
    std::string m_strMemo;
    std::string m_strReason;
};

// The texts of the row being read: views of the file's text, or of the rooms
// where a text had to be converted, kept from one row to the next.
struct RowTexts {
    std::string_view m_code;
    std::string_view m_memo;
    std::string m_codeRoom;
    std::string m_memoRoom;
};

const char* TakeText(std::string_view field, bool own, std::string& room, std::string_view& text)
{
    return CImportText::ToProgramText(own ? CCsvWriter::UnescapeFormula(field) : field, room, text);
}

// The memo columns joined, each text once.
const char* TakeMemo(std::span<const std::string_view> f, const CCsvColumns& columns, std::string& room,
                     std::string_view& memo)
{
    if (columns.Memo().size() == 1)
        return TakeText(f[columns.Memo().front()], columns.IsOwn(), room, memo);
    std::string joined;
    for (std::size_t column : columns.Memo()) {
        const std::string_view text = CImportText::Trim(f[column]);
        if (text.empty() || joined.find(text) != std::string::npos)
            continue;
        if (!joined.empty())
            joined += " - ";
        joined += text;
    }
    // Into the room, as the joined text goes with this call.
    const char* error = CImportText::ToProgramText(columns.IsOwn() ? CCsvWriter::UnescapeFormula(joined) : joined, room);
    memo = room;
    return error;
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
    if (delimiter == ',')
        return CPlainAmount::Parse(text);
    std::string scratch;
    return CPlainAmount::Parse(DecimalComma(text, delimiter, scratch));
}

bool IsZero(std::string_view text, char delimiter)
{
    const CPlainAmount::Result amount = ParseAmount(text, delimiter);
    return !amount.error && amount.hundredths == 0;
}

// The code and the memo of a row of the width the header gives.
void TakeTexts(CCsvRecord& record, const CCsvColumns& columns, RowTexts& texts, std::string& reason)
{
    if (!record.HasColumns(columns.Count())) {
        reason = "The row has " + std::to_string(record.Fields().size()) + " fields where "
                         + std::to_string(columns.Count()) + " are expected.";
        return;
    }
    const std::span<const std::string_view> f = record.Fields();
    if (columns.Code() != CCsvColumns::kNone) {
        if (const char* error = TakeText(f[columns.Code()], columns.IsOwn(), texts.m_codeRoom, texts.m_code)) {
            reason = std::string("Code ") + error + ".";
            return;
        }
    }
    if (const char* error = TakeMemo(f, columns, texts.m_memoRoom, texts.m_memo))
        reason = std::string("Memo ") + error + ".";
}

// The amount of a row whose texts are read.
void TakeAmount(std::span<const std::string_view> f, const CCsvColumns& columns, char delimiter, Row& row,
                std::string& reason)
{
    row.m_bAfterDate = true;
    if (columns.Amount() != CCsvColumns::kNone) {
        const std::string_view text = f[columns.Amount()];
        if (CImportText::Trim(text).empty()) {
            reason = "The row has no amount in " + columns.Name(columns.Amount()) + ".";
            return;
        }
        const CPlainAmount::Result amount = ParseAmount(text, delimiter);
        const std::int64_t magnitude = amount.negative ? -amount.hundredths : amount.hundredths;
        if (amount.error || magnitude > std::numeric_limits<std::int32_t>::max()) {
            reason = columns.Name(columns.Amount()) + " " + CImportText::Quoted(text) + " "
                                 + (amount.error ? amount.error : "is too large for an amount") + ".";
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
        reason = hasDebit ? "The row has amounts in both Debit and Credit."
                                  : "The row has no amount in Debit or Credit.";
        return;
    }
    const std::size_t column = hasDebit ? columns.Debit() : columns.Credit();
    const std::string_view text = f[column];
    const CPlainAmount::Result amount = ParseAmount(text, delimiter);
    if (amount.error) {
        reason = columns.Name(column) + " " + CImportText::Quoted(text) + " " + amount.error + ".";
        return;
    }
    row.m_lAmount = static_cast<std::int32_t>(amount.hundredths);
    row.m_bDebit = hasDebit;
}

// The row into the batch, or why it cannot be taken, once the order of the
// dates is known: the reasons are held until the whole file is read, as a
// file whose dates fit no single order is refused for that alone.
void Finish(const Row& row, EDateOrder order, CImportBatch& batch)
{
    if (!row.m_strReason.empty() && !row.m_bAfterDate) {
        batch.HoldError(row.m_nLine, row.m_strReason);
        return;
    }
    const std::optional<CInterchangeDate::Written> written = CInterchangeDate::Split(row.m_strDate);
    const std::optional<CDay> date = written ? CInterchangeDate::Parse(*written, order) : std::nullopt;
    if (!date) {
        batch.HoldError(row.m_nLine, "Date " + CImportText::Quoted(row.m_strDate) + " is not a date of the form "
                                         + CDateOrder::Form(order) + ".");
        return;
    }
    if (!row.m_strReason.empty()) {
        batch.HoldError(row.m_nLine, row.m_strReason);
        return;
    }
    batch.AddEntry(row.m_strCode, row.m_strMemo, *date, row.m_lAmount, row.m_bDebit);
}

// The accounts a file with an account column names, each with the line it
// first stands on, gathered as its rows are read: their entries go into one
// ledger only when one account is chosen.
class Accounts {
public:
    void Add(const CCsvRecord& record, std::size_t column)
    {
        if (record.Error() || record.IsBlank() || record.Fields().size() <= column)
            return;
        const std::string_view name = CImportText::Trim(record.Fields()[column]);
        if (std::none_of(m_accounts.begin(), m_accounts.end(),
                         [&](const auto& a) { return CImportText::SameName(a.first, name); }))
            m_accounts.emplace_back(name, record.Line());
    }

    // Whether the file can be taken: the account chosen is among those it
    // names, or it names one or none; the reason given to the batch if not.
    bool Allow(const CImportOptions& options, std::size_t headerLine, CImportBatch& batch) const
    {
        std::string names;
        for (const auto& a : m_accounts)
            names += (names.empty() ? "" : ", ") + CImportText::Quoted(a.first);
        if (options.m_strAccount) {
            const std::string_view wanted = CImportText::Trim(*options.m_strAccount);
            if (std::any_of(m_accounts.begin(), m_accounts.end(),
                            [&](const auto& a) { return CImportText::SameName(a.first, wanted); }))
                return true;
            batch.AddError(headerLine, "The file holds no entries of the account " + CImportText::Quoted(wanted)
                                           + "; it holds those of " + (names.empty() ? "none" : names) + ".");
            return false;
        }
        if (m_accounts.size() > 1) {
            batch.AddError(m_accounts[1].second, "The file holds the entries of several accounts: " + names
                                                     + ". Choose one with --account NAME.");
            std::vector<std::string> offered;
            for (const auto& a : m_accounts)
                offered.push_back(a.first);
            batch.OfferAccounts(std::move(offered));
            return false;
        }
        return true;
    }

private:
    std::vector<std::pair<std::string, std::size_t>> m_accounts;
};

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

    // The account chosen, whose rows alone are taken; whether the file names
    // it is known once its rows are read.
    const bool hasAccounts = columns->Account() != CCsvColumns::kNone;
    if (options.m_strAccount && !hasAccounts) {
        batch.AddError(body.m_nHeaderLine, "The header names no account column (Account), which --account chooses by.");
        return;
    }
    const std::optional<std::string> account
        = options.m_strAccount ? std::optional<std::string>(CImportText::Trim(*options.m_strAccount)) : std::nullopt;
    Accounts accounts;
    // A row too short to name its account is no one's, and is refused as such.
    const auto chosen = [&](const CCsvRecord& row) {
        const std::size_t column = columns->Account();
        return !account || row.Fields().size() <= column
            || CImportText::SameName(CImportText::Trim(row.Fields()[column]), *account);
    };

    // The first pass reads the rows, and the dates for the order they are
    // written in; the second, once that order is known, makes the entries.
    CDateOrder witness(options.m_dates);
    std::vector<Row> rows;
    // The shortest row of an entry: a date of five characters, a delimiter,
    // a digit and a line feed.
    rows.reserve(CImportText::EntriesToReserve(text.substr(body.m_nAt), 8));
    RowTexts texts;
    for (Body at = body; at.m_nAt < text.size();) {
        record.Read(text, at.m_nAt, at.m_nLine);
        if (hasAccounts)
            accounts.Add(record, columns->Account());
        Row row;
        row.m_nLine = record.Line();
        if (record.Error()) {
            row.m_strReason = record.Error();
        } else {
            const bool isChosen = chosen(record);
            if (isChosen && record.Fields().size() > columns->Date()) {
                row.m_strDate = record.Fields()[columns->Date()];
                witness.Add(row.m_strDate, CInterchangeDate::Split(row.m_strDate), row.m_nLine);
            }
            if (record.IsBlank() || !isChosen)
                continue;
            TakeTexts(record, *columns, texts, row.m_strReason);
            if (row.m_strReason.empty()) {
                row.m_strCode = texts.m_code;
                row.m_strMemo = texts.m_memo;
                TakeAmount(record.Fields(), *columns, delimiter, row, row.m_strReason);
            }
        }
        rows.push_back(std::move(row));
    }
    // A file refused for its accounts is refused for that alone.
    if (hasAccounts && !accounts.Allow(options, body.m_nHeaderLine, batch))
        return;
    const std::optional<EDateOrder> order = witness.Decide(batch);
    if (!order)
        return;
    for (const Row& row : rows)
        Finish(row, *order, batch);
    batch.ReleaseHeldErrors();
}
