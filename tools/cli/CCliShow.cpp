/*
 * Prints a ledger in one pass over its records: an entry that passes the date range and the text
 * filter is added to the total and written as a line, and the total follows at the end. Entries
 * filtered out are left out of the total as well.
 */
#include "tools/cli/CCliShow.h"

#include "interchange/output/CChunkedOutput.h"
#include "model/CLedgerFile.h"
#include "model/CLedgerTotal.h"
#include "platform/core/CProfileMoment.h"
#include "platform/core/CWindows1252.h"
#include "tools/cli/CCliDateRange.h"
#include "tools/cli/CShowLine.h"

#include <algorithm>
#include <ostream>
#include <string_view>

namespace {

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return CWindows1252::ToUpper(c); });
    return text;
}

// Whether the text holds upper, letter case aside; upper is in capitals.
bool Holds(std::string_view text, std::string_view upper)
{
    // Adding to at, rather than subtracting the sizes, keeps a text shorter than upper from
    // wrapping the unsigned difference.
    for (std::size_t at = 0; at + upper.size() <= text.size(); ++at) {
        std::size_t i = 0;
        while (i < upper.size() && CWindows1252::ToUpper(text[at + i]) == upper[i])
            ++i;
        if (i == upper.size())
            return true;
    }
    return false;
}

// Whether the code or the memo holds the text, letter case aside.
bool Matches(const CEntryView& entry, std::string_view upper)
{
    return Holds(entry.m_code, upper) || Holds(entry.m_memo, upper);
}

} // namespace

int CCliShow::Run(const Request& request, std::ostream& out, std::ostream& err)
{
    const CProfileMoment moment;
    CLedgerFile file;
    const CDocument::Outcome outcome = file.Open(request.m_file);
    if (!outcome.ok) {
        err << outcome.message << '\n';
        return 1;
    }
    const CCliDateRange range(request.m_strFrom, request.m_strTo);
    // Converted and put in capitals once, since Holds raises only the entry's side for each
    // comparison. An empty match turns the text filter off.
    const std::string match = Upper(CWindows1252::FromUtf8(request.m_strMatch.value_or("")));
    CLedgerTotal total;
    const CShowLine line(total);
    CChunkedOutput text(out);
    for (const CLedgerRecord& record : file.GetRecords()) {
        const CEntryView entry = record.GetView();
        if (!range.Holds(entry.GetDateOrder()) || (!match.empty() && !Matches(entry, match)))
            continue;
        // Added before the line is written, so that a running balance taken from the total
        // includes this entry.
        total.Add(entry.GetSignedAmount());
        line.AppendEntry(text, entry, request.m_bBalance);
    }
    line.AppendTotal(text);
    return text.Finish() ? 0 : 1;
}
