#pragma once

#include <string>
#include <string_view>

class CItem;
class CLedgerTotal;

// The lines of `folvane-cli show`: one per entry (code, date, memo and the
// signed amount, separated by tabs, and the running balance when asked for)
// and the total line. A line break, tab or
// other control character in a text is written escaped, so that no text can
// break a line or forge one, nor reach a terminal as a command: "\\" for a
// backslash, "\t", "\n", "\r", and "\xHH" (two upper-case hex digits, the
// Windows-1252 byte) for the other control codes. Text stays Windows-1252.
class CShowLine {
public:
    // The entry's line, with the balance after the amount when there is one.
    static void AppendEntry(std::string& out, CItem& item, const CLedgerTotal* balance);
    static void AppendTotal(std::string& out, const CLedgerTotal& total);
    static void AppendEscaped(std::string& out, std::string_view text);
};
