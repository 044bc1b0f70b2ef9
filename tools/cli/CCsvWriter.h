#pragma once

#include <span>
#include <string>
#include <string_view>

class CItem;

// Entries as RFC 4180 CSV in UTF-8: the header Code,Date,Memo,Debit,Credit,
// then one row per entry with its ISO date and its amount, as a plain decimal,
// in the Debit or the Credit column. Rows end in CRLF.
class CCsvWriter {
public:
    // Without the formula guard the texts are written as they are, for finance
    // programs that would keep the guard's "'" as part of the text.
    static std::string Write(std::span<const CItem* const> items, bool formulaGuard = true);

    // A text that starts like a formula gets a leading "'" so that a
    // spreadsheet shows it instead of running it; so does one that starts
    // with "'" itself, so that the reader can take exactly one away.
    static std::string EscapeFormula(std::string_view utf8);
    static std::string_view UnescapeFormula(std::string_view utf8);
};
