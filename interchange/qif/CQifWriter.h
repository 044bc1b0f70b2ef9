#pragma once

#include <span>
#include <string>

class CChunkedOutput;
class CItem;
class CLedgerRecord;

// Entries in the Quicken interchange format, UTF-8 with CRLF line ends: the
// header !Type:Bank, then per entry D with the date as MM/DD/YYYY, T with the
// signed amount (debits negative, also a debit of 0.00), N with the code and M
// with the memo when they are not empty, and ^. The format has no way to
// quote a line break, so one in a text is written as a blank.
class CQifWriter {
public:
    static void Write(CChunkedOutput& out, std::span<const CItem* const> items);
    static void Write(CChunkedOutput& out, std::span<const CLedgerRecord> records);
    // The same as one text.
    static std::string Write(std::span<const CItem* const> items);
};
