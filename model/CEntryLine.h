#pragma once

#include <string>

class CItem;

// An entry as one line of plain text: code, date, memo and the signed amount
// (debits negative) separated by tabs, in the regional formats of the moment.
class CEntryLine {
public:
    static std::string Build(CItem& item);
    // The same line added to the end of out, so that many lines share one buffer.
    static void Append(std::string& out, CItem& item);
};
