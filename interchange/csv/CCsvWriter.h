#pragma once

#include <span>
#include <string>
#include <string_view>

class CChunkedOutput;
class CItem;
class CLedgerRecord;

// Entries as RFC 4180 CSV in UTF-8: the header Code,Date,Memo,Debit,Credit,
// then one row per entry with its ISO date and its amount, as a plain decimal,
// in the Debit or the Credit column. Rows end in CRLF.
class CCsvWriter {
public:
    // A text that starts like a formula gets a leading "'" so that a
    // spreadsheet shows it instead of running it; so does one that starts
    // with "'" itself, so that the reader can take exactly one away. Without
    // the formula guard the texts are written as they are, for finance
    // programs that would keep the guard's "'" as part of the text.
    static void Write(CChunkedOutput& out, std::span<const CItem* const> items, bool formulaGuard = true);
    static void Write(CChunkedOutput& out, std::span<const CLedgerRecord> records, bool formulaGuard = true);
    // The same as one text.
    static std::string Write(std::span<const CItem* const> items, bool formulaGuard = true);

    // A field's text without the "'" the guard put before it.
    static std::string_view UnescapeFormula(std::string_view utf8);
};
