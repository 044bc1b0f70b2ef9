#pragma once

#include "interchange/values/CTextRecoder.h"
#include "model/CDatePicture.h"
#include "model/CMoneyPicture.h"

#include <cstdint>
#include <string_view>

class CChunkedOutput;
class CLedgerTotal;
struct CEntryView;

// The lines of `folvane-cli show`: one per entry (code, date, memo and the
// signed amount, separated by tabs, and the running balance when asked for)
// and the total line. A line break, tab or
// other control character in a text is written escaped, so that no text can
// break a line or forge one, nor reach a terminal as a command: "\\" for a
// backslash, "\t", "\n", "\r", and "\xHH" (two upper-case hex digits, the
// Windows-1252 byte) for the other control codes. The lines go out as UTF-8.
//
// The regional settings are taken when the object is made, for all its
// lines: one command makes one within its moment.
class CShowLine {
public:
    // The lines of the entries that go into total, which the balance and the
    // total line show.
    explicit CShowLine(const CLedgerTotal& total);

    // The entry's line, with the balance after the amount when asked for.
    void AppendEntry(CChunkedOutput& out, const CEntryView& entry, bool balance) const;
    void AppendTotal(CChunkedOutput& out) const;

private:
    char* WriteDate(char* out, const CEntryView& entry) const;
    // The balance or the total, in the total's symbol.
    char* WriteTotal(char* out) const;
    char* WriteEscapedMoney(char* out, std::int64_t amount, std::string_view symbol) const;

    const CLedgerTotal& m_total;
    CTextRecoder m_text;
    CDatePicture m_date;
    CMoneyPicture m_money;
    // Whether a date's or an amount's own characters are all written as they
    // are: then its text goes straight into the line, its digits needing no
    // escape either.
    bool m_bPlainDate;
    bool m_bPlainMoney;
    bool m_bPlainBalance;
    // Whether the total's symbol is the one the settings give, whose place
    // the money picture has worked out.
    bool m_bOwnSymbolBalance;
};
