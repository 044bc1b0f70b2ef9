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

// A row as the first pass reads it: its entry's fields but for the texts,
// and its date as written until the order of the file's dates is known.
struct Row {
    std::size_t m_nAt = 0; // where its record starts
    std::size_t m_nLine = 0;
    std::int32_t m_lAmount = 0;
    bool m_bAfterDate = false; // its reason comes after the date's own
    bool m_bDebit = false;
    std::optional<CInterchangeDate::Written> m_date;
};

// The texts of the row being read and what is wrong with it, if anything:
// room kept from one row to the next.
struct RowTexts {
    // Views of the file's text, or of the rooms where a text had to be converted.
    std::string_view m_code;
    std::string_view m_memo;
    std::string m_codeRoom;
    std::string m_memoRoom;
    std::string m_reason;
};

// The rows read before the order of the dates is known, with their texts
// and reasons kept aside, each kind in one place: they then cost a few large
// blocks, not a few small ones each. In most files the first date already
// settles the order, and no row waits.
class Waiting {
public:
    Waiting(std::size_t rows, std::size_t bytes) : m_nRoomRows(rows), m_nRoomBytes(bytes) {}

    void Add(Row row, const RowTexts& texts)
    {
        if (m_rows.empty()) {
            m_rows.reserve(m_nRoomRows);
            m_texts.reserve(m_nRoomBytes);
        }
        Kept& kept = m_rows.emplace_back(Kept{row, m_texts.size(), texts.m_code.size(), texts.m_memo.size(), 0});
        m_texts += texts.m_code;
        m_texts += texts.m_memo;
        if (!texts.m_reason.empty()) {
            m_reasons.push_back(texts.m_reason);
            kept.m_nReason = m_reasons.size();
        }
    }
    // Each row finished in order now that the order of the dates is known.
    template <typename FinishRow>
    void Finish(EDateOrder order, FinishRow finish)
    {
        static const std::string kNone;
        for (const Kept& kept : m_rows) {
            const std::string_view texts = std::string_view(m_texts).substr(kept.m_nText);
            const std::optional<CDay> date
                = kept.m_row.m_date ? CInterchangeDate::Parse(*kept.m_row.m_date, order) : std::nullopt;
            finish(kept.m_row, texts.substr(0, kept.m_nCode), texts.substr(kept.m_nCode, kept.m_nMemo),
                   kept.m_nReason ? m_reasons[kept.m_nReason - 1] : kNone, date);
        }
        m_rows.clear();
        m_texts.clear();
        m_reasons.clear();
    }

private:
    struct Kept {
        Row m_row;
        std::size_t m_nText;   // where its code is among the texts, its memo right after
        std::size_t m_nCode;
        std::size_t m_nMemo;
        std::size_t m_nReason; // 1 + where its reason is among the reasons, 0 for none
    };

    std::size_t m_nRoomRows;
    std::size_t m_nRoomBytes;
    std::vector<Kept> m_rows;
    std::string m_texts;
    std::vector<std::string> m_reasons;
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
void TakeTexts(CCsvRecord& record, const CCsvColumns& columns, RowTexts& texts)
{
    if (!record.HasColumns(columns.Count())) {
        texts.m_reason = "The row has " + std::to_string(record.Fields().size()) + " fields where "
                         + std::to_string(columns.Count()) + " are expected.";
        return;
    }
    const std::span<const std::string_view> f = record.Fields();
    if (columns.Code() != CCsvColumns::kNone) {
        if (const char* error = TakeText(f[columns.Code()], columns.IsOwn(), texts.m_codeRoom, texts.m_code)) {
            texts.m_reason = std::string("Code ") + error + ".";
            return;
        }
    }
    if (const char* error = TakeMemo(f, columns, texts.m_memoRoom, texts.m_memo))
        texts.m_reason = std::string("Memo ") + error + ".";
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
void Finish(const Row& row, std::string_view code, std::string_view memo, const std::string& reason,
            const std::optional<CDay>& date, std::string_view text, const CCsvColumns& columns, EDateOrder order,
            char delimiter, CImportBatch& batch)
{
    if (!reason.empty() && !row.m_bAfterDate) {
        batch.HoldError(row.m_nLine, reason);
        return;
    }
    if (!date) {
        // Read again for the date as written, which the first pass keeps no copy of.
        CCsvRecord record;
        record.SetDelimiter(delimiter);
        std::size_t at = row.m_nAt;
        std::size_t line = row.m_nLine;
        record.Read(text, at, line);
        batch.HoldError(row.m_nLine, "Date " + CImportText::Quoted(record.Fields()[columns.Date()])
                                         + " is not a date of the form " + CDateOrder::Form(order) + ".");
        return;
    }
    if (!reason.empty()) {
        batch.HoldError(row.m_nLine, reason);
        return;
    }
    batch.AddEntry(code, memo, *date, row.m_lAmount, row.m_bDebit);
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

    // One pass reads the rows, and the dates for the order they are written
    // in; a row is finished as soon as that order is settled, and waits for
    // it until then.
    const std::string_view rest = text.substr(body.m_nAt);
    // The shortest row of an entry: a date of five characters, a delimiter,
    // a digit and a line feed.
    const std::size_t rows = CImportText::EntriesToReserve(rest, 8);
    batch.Reserve(rows);
    // The texts of the rows are no longer than the rows, but for the few
    // bytes that join several memo columns.
    Waiting waiting(rows, rest.size());
    CDateOrder witness(options.m_dates);
    std::optional<EDateOrder> settled = witness.Settled();
    RowTexts texts;
    const auto finish = [&](const Row& row, std::string_view code, std::string_view memo, const std::string& reason,
                            const std::optional<CDay>& date) {
        Finish(row, code, memo, reason, date, text, *columns, *settled, delimiter, batch);
    };
    for (Body at = body; at.m_nAt < text.size();) {
        Row row;
        row.m_nAt = at.m_nAt;
        record.Read(text, at.m_nAt, at.m_nLine);
        row.m_nLine = record.Line();
        if (hasAccounts)
            accounts.Add(record, columns->Account());
        // The views of the last row's texts may be of buffers this read reused.
        texts.m_code = {};
        texts.m_memo = {};
        texts.m_reason.clear();
        std::optional<CDay> date;
        if (record.Error()) {
            texts.m_reason = record.Error();
        } else {
            const bool isChosen = chosen(record);
            if (isChosen && record.Fields().size() > columns->Date()) {
                date = witness.Read(
                    record.Fields()[columns->Date()], row.m_nLine,
                    [&](EDateOrder order) {
                        settled = order;
                        waiting.Finish(order, finish);
                    },
                    row.m_date);
                // After a conflict, which refuses the file, nothing more is finished.
                settled = witness.Settled();
            }
            if (record.IsBlank() || !isChosen)
                continue;
            TakeTexts(record, *columns, texts);
            if (texts.m_reason.empty())
                TakeAmount(record.Fields(), *columns, delimiter, row, texts.m_reason);
        }
        if (settled)
            finish(row, texts.m_code, texts.m_memo, texts.m_reason, date);
        else
            waiting.Add(row, texts);
    }
    // A file refused for its accounts is refused for that alone.
    if (hasAccounts && !accounts.Allow(options, body.m_nHeaderLine, batch))
        return;
    settled = witness.Decide(batch);
    if (!settled)
        return;
    waiting.Finish(*settled, finish);
    batch.ReleaseHeldErrors();
}
